// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/widgets/PlaySurface.h"

#include "media/SystemColors.h"
#include "screens/widgets/KeyCodes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cstring>
#include <utility>

namespace tarnwick {

namespace {
/// The thin sunken border around the drawing area: shadow above and left, light below and
/// right, two lines each. Drawn once; a repaint only copies it.
QImage sunkenFrame(int w, int h)
{
    QImage frame(w, h, QImage::Format_RGB32);
    frame.fill(SystemColor::menuText);
    QPainter painter(&frame);
    painter.fillRect(0, 0, w - 1, 1, SystemColor::buttonShadow);
    painter.fillRect(0, 0, 1, h - 1, SystemColor::buttonShadow);
    painter.fillRect(1, 1, w - 3, 1, SystemColor::windowText);
    painter.fillRect(1, 1, 1, h - 3, SystemColor::windowText);
    painter.fillRect(0, h - 1, w, 1, SystemColor::windowBackground);
    painter.fillRect(w - 1, 0, 1, h, SystemColor::windowBackground);
    painter.fillRect(1, h - 2, w - 2, 1, SystemColor::activeBorder);
    painter.fillRect(w - 2, 1, 1, h - 2, SystemColor::activeBorder);
    return frame;
}
} // namespace

PlaySurface::PlaySurface(QWidget *parent)
    : QWidget(parent), drawing(drawingWidth, drawingHeight, QImage::Format_RGB32),
      frame(sunkenFrame(drawingWidth + 2 * borderWidth, drawingHeight + 2 * borderWidth)),
      xkbScanCodes(QGuiApplication::platformName() == QLatin1String("xcb")
          || QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
{
    drawing.fill(SystemColor::menuText);
    resize(frame.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
}

namespace {
// Every pixel of `from` as an n x n block of `to`: what the painter makes of the picture at a
// whole-number scale without smoothing, without its general scaling path (ten times slower).
void blowUp(const QImage &from, QImage &to, int n)
{
    const int w = from.width();
    const qsizetype rowBytes = qsizetype(w) * n * 4;
    for (int y = 0; y < from.height(); ++y) {
        const auto *in = reinterpret_cast<const quint32 *>(from.constScanLine(y));
        auto *out = reinterpret_cast<quint32 *>(to.scanLine(y * n));
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < n; ++k)
                out[x * n + k] = in[x];
        for (int r = 1; r < n; ++r)
            std::memcpy(to.scanLine(y * n + r), out, static_cast<size_t>(rowBytes));
    }
}
} // namespace

void PlaySurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // A tick repaints the drawing alone; the border only comes with a whole repaint.
    if (!drawingRect().contains(event->rect()))
        painter.drawImage(QPoint(0, 0), frame);
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int n = qRound(ratio);
    if (n <= 1 || ratio != n || painter.worldTransform().isScaling()) {
        painter.drawImage(drawingRect().topLeft(), drawing);
        return;
    }
    if (scaledDrawing.size() != drawing.size() * n)
        scaledDrawing = QImage(drawing.size() * n, QImage::Format_RGB32);
    blowUp(drawing, scaledDrawing, n);
    // In device pixels: under any scale the painter takes its general scaling path, even for
    // a picture that already has the device's pixel ratio.
    painter.setWorldTransform(QTransform::fromScale(1.0 / n, 1.0 / n));
    painter.drawImage(drawingRect().topLeft() * n, scaledDrawing);
}

void PlaySurface::keyPressEvent(QKeyEvent *event)
{
    int code = virtualKeyCode(event->key(), event->modifiers());
    const quint32 scan = event->nativeScanCode();
    // On a layout whose number row carries other characters unshifted (AZERTY's & and à),
    // 0 and 1 are still the keys where a US keyboard has them.
    if (xkbScanCodes && scan != 0 && !event->modifiers().testFlag(Qt::KeypadModifier)) {
        if (const int rowCode = numberRowKeyCode(scan); rowCode >= 0)
            code = rowCode;
    }
    if (scan != 0) {
        // A held key repeats with the code it went down with.
        const auto known = codeByScanCode.constFind(scan);
        if (known != codeByScanCode.constEnd())
            code = known.value();
        else if (code >= 0)
            codeByScanCode.insert(scan, code);
    }
    event->accept();
    if (code >= 0) {
        heldCodes.insert(code);
        emit keyCodeDown(code);
    }
}

void PlaySurface::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    if (event->isAutoRepeat())
        return;
    int code = -1;
    const quint32 scan = event->nativeScanCode();
    if (scan != 0 && codeByScanCode.contains(scan))
        code = codeByScanCode.take(scan);
    else
        code = virtualKeyCode(event->key(), event->modifiers());
    if (code >= 0) {
        heldCodes.remove(code);
        emit keyCodeUp(code);
    }
}

bool PlaySurface::event(QEvent *event)
{
    // The window passes its deactivation on to its visible children. A window that takes no
    // focus (the Commands window) leaves the keys coming here, whatever a platform without a
    // window manager makes of its showing.
    if (event->type() == QEvent::WindowDeactivate) {
        const QWidget *active = QApplication::activeWindow();
        if (!active || !active->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
            releaseHeldKeys();
    }
    return QWidget::event(event);
}

void PlaySurface::releaseHeldKeys()
{
    // Let go as if released here; a pad's hold on the same slot stays (see the main window).
    const QSet<int> released = std::exchange(heldCodes, {});
    codeByScanCode.clear();
    for (const int code : released)
        emit keyCodeUp(code);
}

bool PlaySurface::focusNextPrevChild(bool)
{
    // Tab is a key like any other here; it must not move the focus off the field.
    return false;
}

} // namespace tarnwick
