// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "pads/SdlLibrary.h"

#include "dynload/DynamicLibrary.h"

namespace tarnwick {

// Fills the table with the functions of the SDL library file and hands out the shared table.
bool SdlLibrary::bind(const char *file, std::string &error)
{
    bool complete = true;
// bindFunction stands first, so after one failure the remaining names are still tried.
#define TARNWICK_SDL_BIND(name) complete = bindFunction(name, #name, file, error) && complete;
    TARNWICK_SDL_FUNCTIONS(TARNWICK_SDL_BIND)
#undef TARNWICK_SDL_BIND
    return complete;
}

const SdlLibrary *SdlLibrary::shared(std::string &error)
{
    return sharedLibraryTable<SdlLibrary>(fileName, error);
}

} // namespace tarnwick
