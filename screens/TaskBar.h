// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace tarnwick {

/// Asks the window manager to leave a top-level window out of the task bar. Call it before
/// the window is first shown. On X11 this is the _NET_WM_STATE_SKIP_TASKBAR hint (Qt offers
/// no call for it); elsewhere the tool-window type is all there is to say.
void keepOutOfTaskBar(QWidget &window);

} // namespace tarnwick
