// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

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
struct SdlLibrary
{
#define TARNWICK_SDL_POINTER(name) decltype(&::name) name = nullptr;
    TARNWICK_SDL_FUNCTIONS(TARNWICK_SDL_POINTER)
#undef TARNWICK_SDL_POINTER

    static constexpr const char *fileName = "libSDL2-2.0.so.0";

    /// Binds every function; false, and why in error, when one is missing.
    bool bind(const char *file, std::string &error);

    /// SDL2 of this machine, loaded at the first call; nullptr, and why in error, when it
    /// cannot be (the same answer on every later call).
    static const SdlLibrary *shared(std::string &error);
};

} // namespace tarnwick
