// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QWidget>

namespace tarnwick {

/// The play surface picPlay: a thin sunken border around an off-screen image that the field
/// drawing paints, and the keyboard of the match. Key presses and releases come out as codes
/// of the key table; the releases that X11 sends while a key is held are dropped. The number
/// row's keys are read by their place on the keyboard, whatever the layout prints on them.
/// When the window loses the focus, every key still held is let go: its release would reach
/// another window.
class PlaySurface : public QWidget
{
    Q_OBJECT
public:
    static constexpr int borderWidth = 2;
    static constexpr int drawingWidth = 453;
    static constexpr int drawingHeight = 237;

    explicit PlaySurface(QWidget *parent = nullptr);

    /// The drawing area; paint into it, then call updateDrawing().
    QImage &surface() { return drawing; }
    /// Where the drawing area lies in the widget.
    static QRect drawingRect() { return {borderWidth, borderWidth, drawingWidth, drawingHeight}; }
    /// Asks for a repaint of the drawing area alone: the border around it never changes.
    void updateDrawing() { update(drawingRect()); }

signals:
    void keyCodeDown(int code);
    void keyCodeUp(int code);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void releaseHeldKeys();

    QImage drawing;
    QImage frame;
    QImage scaledDrawing; ///< the drawing at the device's whole-number pixel ratio
    // The code each physical key went down with: its release then clears that code even when
    // Shift changed what the key reads as in between.
    QHash<quint32, int> codeByScanCode;
    QSet<int> heldCodes;
    /// Whether the platform's native scan codes are X11 key codes (X11 and Wayland).
    bool xkbScanCodes;
};

} // namespace tarnwick
