// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

namespace tarnwick {

/// The main window's six screens, named as the game names them. ShowScreen shows one; a value
/// outside these leaves every screen hidden.
enum class Screen {
    Intro,
    Player1,
    Player2,
    Loading,
    Play,
    Over,
};

} // namespace tarnwick
