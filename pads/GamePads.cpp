// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "pads/GamePads.h"

#include "pads/SdlLibrary.h"

#include <QCoreApplication>

#include <array>
#include <cstdio>
#include <string>
#include <utility>

namespace tarnwick {

namespace {
constexpr std::array<std::pair<SDL_GameControllerButton, PadButton>, 7> buttons{{
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::dPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::dPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::dPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::dPadRight},
    {SDL_CONTROLLER_BUTTON_A, PadButton::south},
    {SDL_CONTROLLER_BUTTON_START, PadButton::start},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::back},
}};
constexpr std::array<std::pair<SDL_GameControllerAxis, PadAxis>, 3> axes{{
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::leftX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::leftY},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadAxis::rightTrigger},
}};

template <typename From, typename To, std::size_t N>
const To *lookUp(const std::array<std::pair<From, To>, N> &table, int value)
{
    for (const auto &[from, to] : table) {
        if (from == value)
            return &to;
    }
    return nullptr;
}

/// Names a pad across plugging: its model (the controller GUID) and, where the device has
/// one, its serial number.
std::string identityOf(const SdlLibrary &sdl, SDL_Joystick *joystick)
{
    std::array<char, 33> guid{};
    sdl.SDL_JoystickGetGUIDString(sdl.SDL_JoystickGetGUID(joystick), guid.data(), int(guid.size()));
    std::string identity(guid.data());
    if (const char *serial = sdl.SDL_JoystickGetSerial(joystick))
        identity += std::string("/") + serial;
    return identity;
}
/// The one line on standard error when the pads cannot be used; the game goes on without them.
void padsOff(const char *why)
{
    std::fprintf(stderr, "Tarnwick: %s\n",
        QCoreApplication::translate("tarnwick::GamePads", "game pads are off: %1")
            .arg(QString::fromLocal8Bit(why))
            .toLocal8Bit()
            .constData());
}

} // namespace

GamePads::GamePads(MatchVars &v, QObject *parent) : QObject(parent), padSlots(v)
{
    std::string error;
    sdl = SdlLibrary::shared(error);
    if (sdl == nullptr) {
        padsOff(error.c_str());
        return;
    }
    // The game's window belongs to another toolkit, so SDL never sees it focused.
    sdl->SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Ctrl+C and the session's end stay with the game, as without pads.
    sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // South is the bottom face button on every pad, whatever its label says.
    sdl->SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (sdl->SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        padsOff(sdl->SDL_GetError());
        return;
    }
    sdlRunning = true;
    // Pads already there when SDL started earlier in this process post no new arrival.
    for (int i = 0; i < sdl->SDL_NumJoysticks(); ++i)
        open(i);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &GamePads::poll);
    adjustInterval();
    timer.start();
}

GamePads::~GamePads()
{
    if (!sdlRunning)
        return;
    for (const auto &[id, controller] : controllers)
        sdl->SDL_GameControllerClose(controller);
    sdl->SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamePads::poll()
{
    if (!sdlRunning)
        return;
    SDL_Event event;
    while (sdl->SDL_PollEvent(&event) == 1) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            close(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const PadButton *button = lookUp(buttons, event.cbutton.button)) {
                const bool down = event.cbutton.state == SDL_PRESSED;
                padSlots.setButton(event.cbutton.which, *button, down);
                if (*button == PadButton::south && down && seatOf(event.cbutton.which) != 0)
                    emit mainButtonPressed();
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const PadAxis *axis = lookUp(axes, event.caxis.axis))
                padSlots.setAxis(event.caxis.which, *axis, event.caxis.value);
            break;
        default:
            break;
        }
    }
}

void GamePads::open(int deviceIndex)
{
    const SDL_JoystickID id = sdl->SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || controllers.count(id) != 0 || !sdl->SDL_IsGameController(deviceIndex))
        return;
    SDL_GameController *controller = sdl->SDL_GameControllerOpen(deviceIndex);
    if (!controller)
        return;
    controllers.emplace(id, controller);
    padSlots.connect(id, identityOf(*sdl, sdl->SDL_GameControllerGetJoystick(controller)));
    // A control already held as the pad arrives counts from now.
    for (const auto &[sdlButton, button] : buttons) {
        if (sdl->SDL_GameControllerGetButton(controller, sdlButton) == SDL_PRESSED)
            padSlots.setButton(id, button, true);
    }
    for (const auto &[sdlAxis, axis] : axes)
        padSlots.setAxis(id, axis, sdl->SDL_GameControllerGetAxis(controller, sdlAxis));
    adjustInterval();
}

void GamePads::close(int instanceId)
{
    const auto found = controllers.find(instanceId);
    if (found == controllers.end())
        return;
    sdl->SDL_GameControllerClose(found->second);
    controllers.erase(found);
    padSlots.disconnect(instanceId);
    adjustInterval();
}

void GamePads::adjustInterval()
{
    timer.setInterval(controllers.empty() ? idlePollInterval : pollInterval);
}

} // namespace tarnwick
