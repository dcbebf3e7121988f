// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

namespace tarnwick {

/// Code of the key table (the Windows virtual-key numbering, 0-255) for a key of the toolkit,
/// or -1 for a key that has no code there. Shift is ignored: a shifted digit of the main
/// keyboard still gives its digit's code. Digits of the number pad have codes of their own.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace tarnwick
