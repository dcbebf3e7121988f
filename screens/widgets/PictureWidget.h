// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

class QPainter;
class QRegion;

namespace tarnwick {

/// Paints `picture` pixel for pixel at the widget's origin, over `background` where that is
/// valid, into `region` (a paint event's) one rectangle at a time: what child controls leave
/// of a widget is a region of several rectangles, and Qt spreads a drawing clipped to such a
/// region over its thread pool, whose threads then idle on for the rest of the game. Clipped
/// to one rectangle the drawing is a copy on the painting thread.
void paintPicture(
    QPainter &painter, const QRegion &region, const QImage &picture, const QColor &background = {});

/// A picture at its own top-left corner, pixel for pixel (never smoothed when the window is
/// scaled). Without a background colour the parent shows through its transparent pixels and
/// wherever the widget is larger than the picture.
class PictureWidget : public QWidget
{
    Q_OBJECT
public:
    PictureWidget(const QImage &image, QWidget *parent = nullptr);

    void setBackground(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture;
    QColor background;
};

} // namespace tarnwick
