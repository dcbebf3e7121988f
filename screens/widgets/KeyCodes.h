// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

namespace tarnwick {

/// Code of the key table (the Windows virtual-key numbering, 0-255) for a key of the toolkit,
/// or -1 for a key that has no code there. Shift is ignored: a shifted digit of the main
/// keyboard still gives its digit's code. Digits of the number pad have codes of their own.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

/// Code of the key table for a key of the main keyboard's number row, given by its X11 key
/// code (the native scan code under X11 and Wayland: the evdev code + 8), whatever character
/// the layout puts on it: the key left of Backspace is 0, the one right of the first key 1.
/// -1 for any other key.
int numberRowKeyCode(quint32 xkbKeyCode);

} // namespace tarnwick
