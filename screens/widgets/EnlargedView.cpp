// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/widgets/EnlargedView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tarnwick {

// Covers a window with a child widget that shows the window's picture and its other children at
// the largest whole-number scale that fits, centred on black. The real widgets stay below at their
// unscaled places: painting renders them into an image and enlarges that. Mouse input takes the
// opposite path, from view point to window point to the widget there, which is sent a translated
// copy of the event. Both paths rely on factor() and pictureRect(), so drawing and clicking stay
// in step.
EnlargedView::EnlargedView(const QImage &base, QWidget *window)
    : QWidget(window), basePicture(base), picture(base.size(), QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("enlargedView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Keyboard focus stays with the real widgets below.
    setFocusPolicy(Qt::NoFocus);
    // Moves are needed with no button held too, for the cursor shape.
    setMouseTracking(true);
    setGeometry(window->rect());
    window->installEventFilter(this);
    raise();
}

// Whole-number division rounds down: a 640 x 480 picture in a 1920 x 1080 view gives min(3, 2) =
// 2. A view smaller than the picture would give 0, hence the floor of 1.
int EnlargedView::factor() const
{
    if (basePicture.isNull())
        return 1;
    return std::max(1, std::min(width() / basePicture.width(), height() / basePicture.height()));
}

// In that example the picture is 1280 x 960 and starts at (320, 60). If the view is smaller than
// the picture, the offsets turn negative and the edges are cut off evenly.
QRect EnlargedView::pictureRect() const
{
    const QSize size = basePicture.size() * factor();
    return {QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

QPoint EnlargedView::windowPoint(QPointF viewPoint) const
{
    // Rounds down rather than towards zero, so a point just outside the left or top edge becomes
    // -1 and not 0, which would hit the picture. With factor 2 and origin (320, 60), view point
    // (325, 63) becomes (2, 1).
    const QPointF inPicture = (viewPoint - pictureRect().topLeft()) / factor();
    return {
        static_cast<int>(std::floor(inPicture.x())), static_cast<int>(std::floor(inPicture.y()))};
}

bool EnlargedView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void EnlargedView::paintEvent(QPaintEvent *event)
{
    // A child below repainted part of the window: that part lies elsewhere once enlarged, so
    // the whole view follows.
    if (!(event->region() - asked).isEmpty()) {
        // Remembers the full repaint requested here. When it arrives, its region lies within
        // asked, so the other branch runs and no further update is requested; without this,
        // painting would never settle.
        asked = rect();
        update();
    } else {
        asked = QRegion();
    }
    QWidget *window = parentWidget();
    {
        QPainter into(&picture);
        into.drawImage(0, 0, basePicture);
        // Children are listed from back to front, so later ones paint over earlier ones. This view
        // is skipped, or it would render itself.
        for (QObject *object : window->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child == nullptr || child == this || child->isWindow() || child->isHidden())
                continue;
            child->render(&into, child->pos(), QRegion(),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
    }
    QPainter painter(this);
    const QRect target = pictureRect();
    painter.fillRect(rect(), Qt::black);
    // No smoothing: each pixel becomes a factor x factor block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, picture);
}

// Searches from front to back, the reverse of the painting order, so the widget seen on top gets
// the mouse. Where no child matches, black margins included, the window itself is returned.
QWidget *EnlargedView::widgetAt(QPoint windowPoint) const
{
    QWidget *window = parentWidget();
    const QObjectList &children = window->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto *child = qobject_cast<QWidget *>(*it);
        if (child == nullptr || child == this || child->isWindow() || child->isHidden()
            || child->testAttribute(Qt::WA_TransparentForMouseEvents)
            || !child->geometry().contains(windowPoint))
            continue;
        QWidget *inner = child->childAt(windowPoint - child->pos());
        return inner ? inner : child;
    }
    return window;
}

void EnlargedView::forward(QMouseEvent *event, QWidget *target)
{
    if (target == nullptr)
        return;
    const QPoint at = windowPoint(event->position());
    const QPointF local = target->mapFrom(parentWidget(), at);
    QMouseEvent moved(event->type(), local, QPointF(at), event->globalPosition(), event->button(),
        event->buttons(), event->modifiers(), event->pointingDevice());
    QApplication::sendEvent(target, &moved);
    // Passes the target's answer back, so an ignored event stays ignored for Qt.
    event->setAccepted(moved.isAccepted());
}

void EnlargedView::mousePressEvent(QMouseEvent *event)
{
    QWidget *target = widgetAt(windowPoint(event->position()));
    // Kept until the last button is up, so that a drag and its release reach the widget that was
    // pressed, even outside its bounds.
    mouseTarget = target;
    // A click gives the focus as it would on the window itself (to a name box, say).
    for (QWidget *w = target; w != nullptr && w != parentWidget(); w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            break;
        }
    }
    forward(event, target);
}

void EnlargedView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget *target = mouseTarget ? mouseTarget.data() : widgetAt(windowPoint(event->position()));
    // In a release event buttons() holds those still down, so with two pressed the target survives
    // the first release.
    if (event->buttons() == Qt::NoButton)
        mouseTarget = nullptr;
    forward(event, target);
}

// Qt delivers the second press of a double click as this event, so the target has to be set again
// for the release that follows.
void EnlargedView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget *target = widgetAt(windowPoint(event->position()));
    mouseTarget = target;
    forward(event, target);
}

void EnlargedView::mouseMoveEvent(QMouseEvent *event)
{
    if (mouseTarget) {
        forward(event, mouseTarget);
        return;
    }
    // The pointer takes the shape that the widget under it asks for.
    QWidget *under = widgetAt(windowPoint(event->position()));
    // With no pressed target, a move only changes the cursor and is not forwarded.
    setCursor(under->cursor());
}

} // namespace tarnwick
