// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>

namespace tarnwick {

/// One screen of the main window: a borderless frame with a plain background, hidden until
/// the switcher shows it, always at the same place inside the drawn border.
class ScreenFrame : public QWidget
{
    Q_OBJECT
public:
    static constexpr int frameLeft = 8;
    static constexpr int frameTop = 8;
    static constexpr int frameWidth = 473;
    static constexpr int frameHeight = 293;

    ScreenFrame(const char *name, const QColor &background, QWidget *parent);

    /// Puts the frame back at its place and size, then shows it.
    void placeAndShow();
    /// South on a pad: what a click on the screen's main button does. A screen without one
    /// does nothing.
    virtual void pressMainButton() { }
};

} // namespace tarnwick
