// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace tarnwick {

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
