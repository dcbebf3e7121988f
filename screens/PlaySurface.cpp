#include "PlaySurface.h"

#include "KeyCodes.h"
#include "SystemColors.h"

#include <QKeyEvent>
#include <QPainter>

namespace tarnwick {

PlaySurface::PlaySurface(QWidget *parent)
    : QWidget(parent), drawing(drawingWidth, drawingHeight, QImage::Format_RGB32)
{
    drawing.fill(SystemColor::menuText);
    resize(drawingWidth + 2 * borderWidth, drawingHeight + 2 * borderWidth);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
}

void PlaySurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    // Sunken: shadow above and left, light below and right, two lines each.
    painter.setPen(SystemColor::buttonShadow);
    painter.drawLine(0, 0, right - 1, 0);
    painter.drawLine(0, 0, 0, bottom - 1);
    painter.setPen(SystemColor::windowText);
    painter.drawLine(1, 1, right - 2, 1);
    painter.drawLine(1, 1, 1, bottom - 2);
    painter.setPen(SystemColor::windowBackground);
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
    painter.setPen(SystemColor::activeBorder);
    painter.drawLine(1, bottom - 1, right - 1, bottom - 1);
    painter.drawLine(right - 1, 1, right - 1, bottom - 1);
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
