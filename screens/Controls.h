// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "screens/widgets/ShapeWidget.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QRect>
#include <QString>
#include <initializer_list>

class QTimer;

namespace tarnwick {

class PictureWidget;

// Builders for the controls of the screens and windows: each sets the object name that tests
// and the layout use, and the settings every control of its kind shares.

/// A picture of the compiled-in art by its file name without the extension (compiledArt).
QImage art(const char *name);

/// Reads the named pictures of the compiled-in art ahead of their use; art() then hands out
/// these same images, and reads any other picture at each call. Called once, before the
/// first window, from any one thread.
void preloadArt(std::initializer_list<const char *> names);

/// Shape borders of the layout, pixels: an outline, the game-over buttons, a chosen option.
inline constexpr int thinBorder = 1;
inline constexpr int buttonBorder = 2;
inline constexpr int chosenBorder = 3;
/// The one plain colour of the layout, behind the Next buttons.
inline const QColor plainGrey{128, 128, 128};

/// Sets up a label made by the caller: plain text (players' names are never read as markup),
/// the font, the text colour and the alignment, kept to the top.
void styleLabel(QLabel *label, const QString &name, const QString &text, const QFont &font,
    const QColor &color, Qt::Alignment alignment = Qt::AlignLeft);

template <typename Label = QLabel>
Label *makeLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font,
    const QColor &color, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *label = new Label(parent);
    styleLabel(label, name, text, font, color, alignment);
    return label;
}

/// Places a label by its top-left corner and sizes it to its text.
void sizeToText(QLabel *label, int left, int top);

ShapeWidget *makeShape(QWidget *parent, const QString &name, ShapeWidget::Kind kind,
    const QRect &place, const QColor &fill, bool opaque, const QColor &border, int borderWidth);

PictureWidget *makePicture(
    QWidget *parent, const QString &name, const char *artName, int left, int top);

/// Centres a top-level window on the primary screen's free area.
void centreOnScreen(QWidget &window);

/// A modal message box with the product's title and an OK button; returns when it is closed.
void showMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &text);

/// A precise timer, stopped, with the given interval in milliseconds.
QTimer *makeTimer(QObject *parent, const char *name, int interval);

} // namespace tarnwick
