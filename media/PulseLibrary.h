// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "dynload/DynamicLibrary.h"

#include <pulse/pulseaudio.h>
#include <string>

namespace tarnwick {

// The functions of PulseAudio's client library that the sound output calls.
#define TARNWICK_PULSE_FUNCTIONS(X)                                                                \
    X(pa_context_connect)                                                                          \
    X(pa_context_disconnect)                                                                       \
    X(pa_context_get_state)                                                                        \
    X(pa_context_new)                                                                              \
    X(pa_context_set_state_callback)                                                               \
    X(pa_context_unref)                                                                            \
    X(pa_frame_size)                                                                               \
    X(pa_operation_unref)                                                                          \
    X(pa_proplist_free)                                                                            \
    X(pa_proplist_new)                                                                             \
    X(pa_proplist_sets)                                                                            \
    X(pa_sample_spec_valid)                                                                        \
    X(pa_stream_connect_playback)                                                                  \
    X(pa_stream_disconnect)                                                                        \
    X(pa_stream_flush)                                                                             \
    X(pa_stream_get_state)                                                                         \
    X(pa_stream_new_with_proplist)                                                                 \
    X(pa_stream_set_state_callback)                                                                \
    X(pa_stream_unref)                                                                             \
    X(pa_stream_write)                                                                             \
    X(pa_threaded_mainloop_free)                                                                   \
    X(pa_threaded_mainloop_get_api)                                                                \
    X(pa_threaded_mainloop_lock)                                                                   \
    X(pa_threaded_mainloop_new)                                                                    \
    X(pa_threaded_mainloop_start)                                                                  \
    X(pa_threaded_mainloop_stop)                                                                   \
    X(pa_threaded_mainloop_unlock)                                                                 \
    X(pa_usec_to_bytes)

/// PulseAudio's client library, opened with the sound output rather than with the program
/// (see dynload/).
struct PulseLibrary : LibraryTable<PulseLibrary>
{
    // The list above makes both the members here and the lookups in bind(), so a function added
    // there is declared and bound together, under its own name. Callers go through the table, as
    // in pa.pa_stream_write(...): a bare pa_stream_write(...) would compile from the PulseAudio
    // header but need the library at link time, which opening it at run time avoids.
    // PA_CONTEXT_IS_GOOD and PA_STREAM_IS_GOOD need no entry, as the header defines them inline.
    // One listed name that cannot be found makes bind() return false for the whole table.
    // SoundOutput keeps a reference to the table, which must therefore outlive it.
    TARNWICK_FUNCTION_TABLE(TARNWICK_PULSE_FUNCTIONS)
    static constexpr const char *fileName = "libpulse.so.0";
};

} // namespace tarnwick
