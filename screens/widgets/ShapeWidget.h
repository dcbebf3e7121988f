// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>

namespace tarnwick {

/// A rectangle or rounded rectangle with a border 1 to 3 pixels wide drawn inside its bounds,
/// filled or see-through. It takes no clicks: the label in front of it does.
class ShapeWidget : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { rectangle, roundedRectangle };

    ShapeWidget(Kind kind, QWidget *parent = nullptr);

    int borderWidth() const { return border; }
    void setBorderWidth(int width);
    /// Opaque shows the fill colour inside the border; otherwise only the border is drawn.
    bool isOpaque() const { return opaque; }
    void setOpaque(bool value);
    void setFillColor(const QColor &color);
    void setBorderColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind kind;
    int border = 1;
    bool opaque = false;
    QColor fill;
    QColor line;
};

} // namespace tarnwick
