// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace tarnwick {

/// The full-screen look of a fixed-size window: a child that covers the whole window and
/// shows the window's own picture (its base image and the children below this one, at their
/// size) enlarged by the largest whole number that fits, centred on black, every pixel a sharp
/// block. The children stay where they are, unscaled, under it: they keep the focus and the
/// keys, and the mouse is passed on to them at the point under the enlarged picture.
class EnlargedView : public QWidget
{
    Q_OBJECT
public:
    /// `base` is what the window itself paints under its children; it must outlive the view.
    EnlargedView(const QImage &base, QWidget *window);

    /// The whole-number factor, at least 1, and where the enlarged picture lies in the view.
    int factor() const;
    QRect pictureRect() const;
    /// The window point under a point of the view; outside the picture, a point outside the
    /// window's picture.
    QPoint windowPoint(QPointF viewPoint) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// The widget under a window point: the topmost visible child that takes the mouse, or
    /// the window itself.
    QWidget *widgetAt(QPoint windowPoint) const;
    void forward(QMouseEvent *event, QWidget *target);

    const QImage &basePicture;
    QImage picture; ///< the window's picture, drawn afresh for each repaint
    QRegion asked; ///< what this view asked to repaint itself, as against its children's
    QPointer<QWidget> mouseTarget; ///< where a press went; its moves and release follow it
};

} // namespace tarnwick
