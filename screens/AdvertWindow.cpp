// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/AdvertWindow.h"

#include "media/SystemColors.h"
#include "screens/Controls.h"
#include "screens/Fonts.h"
#include "screens/Product.h"
#include "screens/TaskBar.h"
#include "screens/WebOpener.h"
#include "screens/widgets/ClickLabel.h"
#include "screens/widgets/PictureWidget.h"
#include "screens/widgets/ShapeWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPointer>

namespace tarnwick {

namespace {
// Shows a borderless window whose art is painted straight onto the widget, with the labels as
// children above it. A click on a site label joins an address to the site root and passes it
// through OpenWebsite to the opener. The opener's numeric answer comes back by callback to
// reportResult, which either stays quiet or shows a message box. The Close Window label and a
// close request both end in endProgram, which setProgramEnd can replace.
constexpr int boxBorder = 3;

ClickLabel *advertLabel(QWidget *parent, const char *name, const QString &text, double points,
    Qt::Alignment alignment = Qt::AlignLeft)
{
    return makeLabel<ClickLabel>(parent, QString::fromLatin1(name), text,
        layoutFont(arial, points, true), SystemColor::buttonText, alignment);
}
} // namespace

// Keeps a reference to the opener, so the opener must outlive the window. The picture is fetched
// here once and reused for each repaint.
AdvertWindow::AdvertWindow(WebOpener &webOpener, QString siteRoot)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), opener(webOpener),
      strSiteRoot(std::move(siteRoot)), background(art("advert")),
      endProgram([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("frmAddIn"));
    setWindowTitle(productTitle());
    // The size must be fixed before centreOnScreen, which works from the window's current
    // rectangle.
    setFixedSize(clientWidth, clientHeight);
    keepOutOfTaskBar(*this);
    centreOnScreen(*this);

    // Created back to front, so the first row of the layout ends up frontmost.
    shpBox = makeShape(this, QStringLiteral("shpBox"), ShapeWidget::Kind::rectangle,
        {0, 0, clientWidth, clientHeight}, SystemColor::windowBackground, false,
        SystemColor::windowText, boxBorder);
    lblClose = advertLabel(this, "lblClose", QStringLiteral("Close Window"), 11.25);
    sizeToText(lblClose, 8, 176);
    lblWebSite
        = advertLabel(this, "lblWebSite", QStringLiteral("WebSite"), 15.75, Qt::AlignHCenter);
    lblWebSite->setGeometry(216, 100, 129, 25);
    lblFeedBack
        = advertLabel(this, "lblFeedBack", QStringLiteral("Feedback"), 15.75, Qt::AlignHCenter);
    lblFeedBack->setGeometry(216, 133, 129, 25);

    // The page is appended as plain text, so a site root ending in a slash would give a double
    // slash.
    connect(lblWebSite, &ClickLabel::clicked, this,
        [this] { OpenWebsite(strSiteRoot + QStringLiteral("/index.asp?from=TarnwickAd")); });
    connect(lblFeedBack, &ClickLabel::clicked, this,
        [this] { OpenWebsite(strSiteRoot + QStringLiteral("/feedback.asp?from=TarnwickAd")); });
    // Calls the member through this at click time, so a function set later by setProgramEnd takes
    // effect without reconnecting.
    connect(lblClose, &ClickLabel::clicked, this, [this] { endProgram(); });
}

// Pass a callable function: an empty one would throw std::bad_function_call at the next close.
void AdvertWindow::setProgramEnd(std::function<void()> end)
{
    endProgram = std::move(end);
}

void AdvertWindow::OpenWebsite(const QString &address)
{
    // The answer may come after the window is gone; the guarded pointer is then null and the
    // answer is dropped. The address is captured by value because the caller's string may be gone
    // too.
    QPointer<AdvertWindow> self(this);
    opener.open(address, [self, address](int result) {
        if (self)
            self->reportResult(result, address);
    });
}

void AdvertWindow::reportResult(int result, const QString &address)
{
    if (result > ShellResult::successAbove || result == 0)
        return;
    QMessageBox::Icon icon = QMessageBox::Critical;
    QString text;
    // Known causes get a warning with their own text; other codes fall through to the critical
    // message, which quotes the number.
    if (result == ShellResult::noAssociation) {
        icon = QMessageBox::Warning;
        text = QStringLiteral("No Association Found for HTTP Addresses. ")
            + QStringLiteral("A Web Browser Should be Installed or Reinstalled.");
    } else if (result == ShellResult::notFound || result == ShellResult::pathNotFound) {
        icon = QMessageBox::Warning;
        text = QStringLiteral("The '") + address + QStringLiteral("' File or Path was Not Found.");
    } else {
        text = QStringLiteral("An error occurred attempting to open '") + address
            + QStringLiteral("' (ShellExecute code ") + QString::number(result)
            + QStringLiteral(").");
    }
    showMessageBox(this, icon, text);
}

void AdvertWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintPicture(painter, event->region(), background);
}

void AdvertWindow::closeEvent(QCloseEvent *event)
{
    // The window has no close box; a close from the window manager (Alt+F4) can only mean
    // the same as Close Window, or the program would run on with no window at all.
    event->ignore();
    endProgram();
}

} // namespace tarnwick
