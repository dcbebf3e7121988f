// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "dynload/DynamicLibrary.h"

#include <SDL.h>
#include <string>

namespace tarnwick {

// The SDL2 functions the pads call.
#define TARNWICK_SDL_FUNCTIONS(X)                                                                  \
    X(SDL_SetHint)                                                                                 \
    X(SDL_InitSubSystem)                                                                           \
    X(SDL_QuitSubSystem)                                                                           \
    X(SDL_GetError)                                                                                \
    X(SDL_NumJoysticks)                                                                            \
    X(SDL_PollEvent)                                                                               \
    X(SDL_JoystickGetDeviceInstanceID)                                                             \
    X(SDL_IsGameController)                                                                        \
    X(SDL_GameControllerOpen)                                                                      \
    X(SDL_GameControllerClose)                                                                     \
    X(SDL_GameControllerGetJoystick)                                                               \
    X(SDL_GameControllerGetButton)                                                                 \
    X(SDL_GameControllerGetAxis)                                                                   \
    X(SDL_JoystickGetGUID)                                                                         \
    X(SDL_JoystickGetGUIDString)                                                                   \
    X(SDL_JoystickGetSerial)

/// SDL2, opened when the pads start rather than with the program (see dynload/).
struct SdlLibrary : LibraryTable<SdlLibrary>
{
    // The list of names is the single source for this table: it is expanded here for the members
    // and again in bind, which looks each one up under its own spelling. SDL_SetHint, for one, is
    // bound with its name as text and called as sdl->SDL_SetHint. A call to a further SDL function
    // therefore needs its name in the list first, and every name there is required, since bind
    // returns false when a single one fails. The declarations come from SDL.h at build time but
    // the functions from the file named below, so none may be called before shared has returned a
    // table.
    TARNWICK_FUNCTION_TABLE(TARNWICK_SDL_FUNCTIONS)
    static constexpr const char *fileName = "libSDL2-2.0.so.0";
};

} // namespace tarnwick
