// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/PlaySurface.h"

#include "media/SystemColors.h"
#include "screens/KeyCodes.h"

#include <QKeyEvent>
#include <QPainter>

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
      frame(sunkenFrame(drawingWidth + 2 * borderWidth, drawingHeight + 2 * borderWidth))
{
    drawing.fill(SystemColor::menuText);
    resize(frame.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
}

void PlaySurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), frame);
    painter.drawImage(QPoint(borderWidth, borderWidth), drawing);
}

void PlaySurface::keyPressEvent(QKeyEvent *event)
{
    int code = virtualKeyCode(event->key(), event->modifiers());
    const quint32 scan = event->nativeScanCode();
    if (scan != 0) {
        // A held key repeats with the code it went down with.
        const auto known = codeByScanCode.constFind(scan);
        if (known != codeByScanCode.constEnd())
            code = known.value();
        else if (code >= 0)
            codeByScanCode.insert(scan, code);
    }
    event->accept();
    if (code >= 0)
        emit keyCodeDown(code);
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
    if (code >= 0)
        emit keyCodeUp(code);
}

bool PlaySurface::focusNextPrevChild(bool)
{
    // Tab is a key like any other here; it must not move the focus off the field.
    return false;
}

} // namespace tarnwick
