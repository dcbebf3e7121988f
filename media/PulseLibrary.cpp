// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "media/PulseLibrary.h"

#include "dynload/DynamicLibrary.h"

namespace tarnwick {

// Binds the listed PulseAudio functions into the table by name, and gives the sound output a
// shared table, or null with the reason in error.
bool PulseLibrary::bind(const char *file, std::string &error)
{
    bool complete = true;
// The lookup stands left of &&, so it runs for every name even after one has failed; a single
// failure keeps complete false to the end.
#define TARNWICK_PULSE_BIND(name) complete = bindFunction(name, #name, file, error) && complete;
    TARNWICK_PULSE_FUNCTIONS(TARNWICK_PULSE_BIND)
#undef TARNWICK_PULSE_BIND
    return complete;
}

const PulseLibrary *PulseLibrary::shared(std::string &error)
{
    return sharedLibraryTable<PulseLibrary>(fileName, error);
}

} // namespace tarnwick
