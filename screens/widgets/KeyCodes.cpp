// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/widgets/KeyCodes.h"

#include "match/MatchRules.h"

#include <array>
#include <utility>

namespace tarnwick {

namespace {
constexpr int vkNumpad0 = 96;
constexpr int functionKeys = 12;
// The X11 key codes of the number row, 1 to 9 then 0 (the evdev codes 2 to 11).
constexpr quint32 xkbKey1 = 10;
constexpr quint32 xkbKey0 = 19;

// Keys without a run of their own in either numbering.
constexpr std::array<std::pair<int, int>, 18> namedKeys{{
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Delete, 46},
}};

// What Shift makes of the digits 0-9 on a US keyboard, so that a shifted fire key still fires.
constexpr std::array<int, 10> shiftedDigits{
    Qt::Key_ParenRight,
    Qt::Key_Exclam,
    Qt::Key_At,
    Qt::Key_NumberSign,
    Qt::Key_Dollar,
    Qt::Key_Percent,
    Qt::Key_AsciiCircum,
    Qt::Key_Ampersand,
    Qt::Key_Asterisk,
    Qt::Key_ParenLeft,
};
} // namespace

int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        const int base = modifiers.testFlag(Qt::KeypadModifier) ? vkNumpad0 : vk0;
        return base + (qtKey - Qt::Key_0);
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return vkA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + functionKeys)
        return vkF1 + (qtKey - Qt::Key_F1);
    for (int digit = 0; digit < static_cast<int>(shiftedDigits.size()); ++digit) {
        if (shiftedDigits[digit] == qtKey && !modifiers.testFlag(Qt::KeypadModifier))
            return vk0 + digit;
    }
    for (const auto &[key, code] : namedKeys) {
        if (key == qtKey)
            return code;
    }
    return -1;
}

int numberRowKeyCode(quint32 xkbKeyCode)
{
    if (xkbKeyCode < xkbKey1 || xkbKeyCode > xkbKey0)
        return -1;
    return xkbKeyCode == xkbKey0 ? vk0 : vk0 + static_cast<int>(xkbKeyCode - xkbKey1) + 1;
}

} // namespace tarnwick
