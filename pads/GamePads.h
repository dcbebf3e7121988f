// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchVars.h"
#include "pads/PadSlots.h"

#include <QObject>
#include <QTimer>
#include <map>

struct _SDL_GameController;

namespace tarnwick {

struct SdlLibrary;

/// Game pads through SDL's game-controller interface (no SDL window, no SDL video), read
/// from a Qt timer and fed to PadSlots. Without pads, or when SDL cannot start, it does
/// nothing; a failed start says so in one line on standard error. One instance at a time
/// per process: SDL's event queue is shared.
class GamePads : public QObject
{
    Q_OBJECT
public:
    /// Often enough that the key table is at most this late behind a pad, an eighth of a
    /// play tick; slower while no pad is connected, when only plugging one in is watched for.
    static constexpr int pollInterval = 10;
    static constexpr int idlePollInterval = 250;

    explicit GamePads(MatchVars &v, QObject *parent = nullptr);
    ~GamePads() override;

    bool running() const { return sdlRunning; }
    PadSlots &keySlots() { return padSlots; }
    /// The seat of the pad with SDL's joystick instance id, or 0.
    int seatOf(int instanceId) const { return padSlots.seatOf(instanceId); }

    /// Reads every event SDL has gathered; the timer calls it, a test may too.
    void poll();

signals:
    /// South went down on a seated pad: the screens take it as a click on their main button.
    void mainButtonPressed();

private:
    void open(int deviceIndex);
    void close(int instanceId);
    void adjustInterval();

    PadSlots padSlots;
    QTimer timer;
    const SdlLibrary *sdl = nullptr;
    bool sdlRunning = false;
    std::map<int, _SDL_GameController *> controllers; ///< by joystick instance id
};

} // namespace tarnwick
