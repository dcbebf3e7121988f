// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>
#include <cstdint>

namespace tarnwick::test {

/// SDL's joystick subsystem held open for a test's whole run, so that virtual pads outlive
/// the game's own use of SDL between windows.
class SdlSession
{
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession &) = delete;
    SdlSession &operator=(const SdlSession &) = delete;
    bool ok() const { return started; }

private:
    bool started = false;
};

/// The vendor of the tests' virtual pads, one no real device has.
inline constexpr std::uint16_t virtualVendor = 0x7457;

/// A virtual game controller of SDL's (SDL_JoystickAttachVirtualEx, controller type), with
/// every standard button and axis in SDL's own numbering. Two pads made with the same product
/// are the same model to the game; a pad made again with the same product is the same pad
/// plugged back in.
class VirtualPad
{
public:
    explicit VirtualPad(std::uint16_t product);
    ~VirtualPad();
    VirtualPad(const VirtualPad &) = delete;
    VirtualPad &operator=(const VirtualPad &) = delete;

    bool attached() const { return joystick != nullptr; }
    int instanceId() const { return id; }
    void press(SDL_GameControllerButton button) { setButton(button, true); }
    void release(SDL_GameControllerButton button) { setButton(button, false); }
    void setButton(SDL_GameControllerButton button, bool down);
    /// A stick -32768 to 32767, a trigger 0 (at rest) to 32767, as the controller reads them.
    void setAxis(SDL_GameControllerAxis axis, int value);
    /// Pulls the pad out; the destructor does it too.
    void detach();

private:
    SDL_Joystick *joystick = nullptr;
    SDL_JoystickID id = -1;
};

} // namespace tarnwick::test
