// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/Controls.h"

#include "media/PackedPicture.h"
#include "screens/Product.h"
#include "screens/widgets/PictureWidget.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QTimer>

namespace tarnwick {

namespace {
// Filled once, before the first window, by preloadArt; read-only after that.
QHash<QString, QImage> &decodedArt()
{
    // Built at the first call and shared by art and preloadArt.
    static QHash<QString, QImage> pictures;
    return pictures;
}
} // namespace

// Each name goes through art, which finds nothing stored yet and reads the compiled-in picture. A
// repeated name finds the stored image and puts the same one back.
void preloadArt(std::initializer_list<const char *> names)
{
    for (const char *name : names)
        decodedArt().insert(QLatin1String(name), art(name));
}

QImage art(const char *name)
{
    const QString key = QLatin1String(name);
    const auto decoded = decodedArt().constFind(key);
    if (decoded != decodedArt().constEnd())
        return decoded.value();
    // A picture that was not preloaded is returned without being stored, so calls to art leave the
    // hash unchanged.
    return compiledArt(key);
}

void styleLabel(QLabel *label, const QString &name, const QString &text, const QFont &font,
    const QColor &color, Qt::Alignment alignment)
{
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    // Top is added to the caller's flag, so pass horizontal alignments: AlignHCenter becomes
    // centred at the top.
    label->setAlignment(alignment | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// Call this after the text and font are set, since adjustSize measures them as they are now.
void sizeToText(QLabel *label, int left, int top)
{
    label->move(left, top);
    label->adjustSize();
}

ShapeWidget *makeShape(QWidget *parent, const QString &name, ShapeWidget::Kind kind,
    const QRect &place, const QColor &fill, bool opaque, const QColor &border, int borderWidth)
{
    auto *shape = new ShapeWidget(kind, parent);
    shape->setObjectName(name);
    shape->setGeometry(place);
    shape->setFillColor(fill);
    shape->setOpaque(opaque);
    shape->setBorderColor(border);
    shape->setBorderWidth(borderWidth);
    return shape;
}

PictureWidget *makePicture(
    QWidget *parent, const QString &name, const char *artName, int left, int top)
{
    auto *picture = new PictureWidget(art(artName), parent);
    picture->setObjectName(name);
    picture->move(left, top);
    return picture;
}

// For a 350 by 199 window on a free area of 1920 by 1040 at the origin, the centres are (959, 519)
// and (174, 99), so it moves to (785, 420). Without a primary screen it stays put.
void centreOnScreen(QWidget &window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

void showMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, productTitle(), text, QMessageBox::Ok, parent);
    // Runs a nested event loop, so timers and other events still arrive while the box is open.
    box.exec();
}

QTimer *makeTimer(QObject *parent, const char *name, int interval)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    // Qt's default coarse timers may be off by about 5 percent, or 2.5 ms on a 50 ms step.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(interval);
    return timer;
}

} // namespace tarnwick
