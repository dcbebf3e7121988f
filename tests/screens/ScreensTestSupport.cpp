// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tests/screens/ScreensTestSupport.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace tarnwick::test {

namespace {
// Helpers for tests that drive real windows: they click, find what is shown, slow down timers and
// dismiss message boxes. The box closer polls from a timer because the code that opened a modal
// box is blocked until the box closes. Clicks go to a window's native handle, so the window has to
// be shown first.
constexpr int pollInterval = 10;
constexpr int pollLimit = 500; // 5 s
} // namespace

MessageBoxCloser::MessageBoxCloser() : timer(std::make_unique<QTimer>())
{
    timer->setInterval(pollInterval);
    // The callback captures this; the timer is a member, so the connection ends with the object.
    QObject::connect(timer.get(), &QTimer::timeout, [this] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible())
                continue;
            seen.seen = true;
            seen.icon = box->icon();
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.buttons = box->standardButtons();
            // Ends the box's event loop, so everything is read from the box beforehand.
            box->done(QMessageBox::Ok);
            timer->stop();
            return;
        }
        // Only polls that found no visible box count; the 501st stops the watch.
        if (++polls > pollLimit)
            timer->stop();
    });
    timer->start();
}

MessageBoxCloser::~MessageBoxCloser() = default;

void clickWindowAt(QWidget *window, QPoint point)
{
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
}

void clickAt(QWidget *control)
{
    QWidget *window = control->window();
    clickWindowAt(window, control->mapTo(window, control->rect().center()));
}

QString shownFrame(const MainWindow &window)
{
    QString shown;
    for (const char *name : {"fraIntro", "fraP1", "fraP2", "fraLoading", "fraPlay", "fraOver"}) {
        const auto *frame = window.findChild<QWidget *>(QString::fromLatin1(name));
        // Tests the frame's own hidden flag, so the answer does not depend on the window being
        // shown. Two frames at once give "fraP1+fraP2", which matches no single name.
        if (frame && !frame->isHidden())
            shown += shown.isEmpty() ? QString::fromLatin1(name) : QStringLiteral("+") + name;
    }
    return shown;
}

bool showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

QWidget *topLevel(const char *name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name))
            return widget;
    }
    return nullptr;
}

} // namespace tarnwick::test

namespace tarnwick::test {
void holdTimer(QObject *window, const char *name)
{
    constexpr int anHour = 3600 * 1000;
    // Setting the interval of a running timer starts its wait anew, so the next event is an hour
    // away.
    child<QTimer>(window, name)->setInterval(anHour);
}
} // namespace tarnwick::test
