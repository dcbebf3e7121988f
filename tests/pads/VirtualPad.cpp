// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tests/pads/VirtualPad.h"

#include <algorithm>
#include <cstdio>

namespace tarnwick::test {

// Drives SDL's virtual joysticks so that tests can plug in, operate and pull out pads without
// hardware. The session has to start before a pad is made and outlive it, as attaching needs the
// joystick subsystem. A pad that failed to attach has no joystick, and its setters and detach then
// do nothing.
SdlSession::SdlSession()
{
    started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started)
        std::fprintf(stderr, "SDL did not start: %s\n", SDL_GetError());
}

SdlSession::~SdlSession()
{
    if (started)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

VirtualPad::VirtualPad(std::uint16_t product)
{
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.vendor_id = virtualVendor;
    desc.product_id = product;
    desc.name = "Tarnwick test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        std::fprintf(stderr, "no virtual pad: %s\n", SDL_GetError());
        return;
    }
    joystick = SDL_JoystickOpen(index);
    id = joystick ? SDL_JoystickInstanceID(joystick) : -1;
    // Raw 0 is the middle of a trigger's range, so both are first put at rest, raw -32768.
    setAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
}

VirtualPad::~VirtualPad()
{
    detach();
}

void VirtualPad::setButton(SDL_GameControllerButton button, bool down)
{
    if (joystick)
        SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualPad::setAxis(SDL_GameControllerAxis axis, int value)
{
    if (!joystick)
        return;
    // The controller reads a trigger's whole raw range as 0 to 32767: at rest it is at the
    // raw minimum.
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        value = 2 * value - 32768;
    // A trigger's 20000 has become 7232 here, and 32767 has become 32766. The clamp keeps any
    // other value within Sint16 before the cast.
    value = std::clamp(value, -32768, 32767);
    SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(value));
}

void VirtualPad::detach()
{
    if (!joystick)
        return;
    // SDL detaches by device index, which shifts as devices come and go, so the index is looked up
    // afresh from the instance id.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    }
    SDL_JoystickClose(joystick);
    // Makes a second call, such as the destructor's, do nothing.
    joystick = nullptr;
}

} // namespace tarnwick::test
