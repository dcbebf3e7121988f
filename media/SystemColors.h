// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

namespace tarnwick {

// clang-format off
/// The desktop's system colours, as the standard scheme of the game's era gives them.
namespace SystemColor {
inline const QColor windowBackground{255, 255, 255}; // 5
inline const QColor menuText{0, 0, 0};               // 7
inline const QColor windowText{0, 0, 0};             // 8
inline const QColor captionText{255, 255, 255};      // 9
inline const QColor activeBorder{212, 208, 200};     // 10
inline const QColor inactiveBorder{212, 208, 200};   // 11
inline const QColor appWorkspace{128, 128, 128};     // 12
inline const QColor highlight{10, 36, 106};          // 13
inline const QColor highlightText{255, 255, 255};    // 14
inline const QColor buttonShadow{128, 128, 128};     // 16
inline const QColor buttonText{0, 0, 0};             // 18
} // namespace SystemColor
// clang-format on

} // namespace tarnwick
