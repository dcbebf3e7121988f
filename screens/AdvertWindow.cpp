// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/AdvertWindow.h"

#include "media/SystemColors.h"
#include "screens/ClickLabel.h"
#include "screens/Fonts.h"
#include "screens/ShapeWidget.h"
#include "screens/WebOpener.h"

#include "screens/TaskBar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace tarnwick {

namespace {
constexpr int shellSuccessAbove = 32;
constexpr int shellNotFound = 2;
constexpr int shellPathNotFound = 3;
constexpr int shellNoAssociation = 31;
constexpr int boxBorder = 3;

ClickLabel *advertLabel(QWidget *parent, const char *name, const QString &text, double points)
{
    auto *label = new ClickLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setText(text);
    label->setFont(layoutFont(arial, points, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, SystemColor::buttonText);
    label->setPalette(palette);
    return label;
}
} // namespace

AdvertWindow::AdvertWindow(WebOpener &opener, QString siteRoot)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), opener(opener),
      strSiteRoot(std::move(siteRoot)), background(QStringLiteral(":/art/advert.png")),
      endProgram([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("frmAddIn"));
    setWindowTitle(QStringLiteral("Tarnwick"));
    setFixedSize(clientWidth, clientHeight);
    keepOutOfTaskBar(*this);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Created back to front, so the first row of the layout ends up frontmost.
    shpBox = new ShapeWidget(ShapeWidget::Kind::Rectangle, this);
    shpBox->setObjectName(QStringLiteral("shpBox"));
    shpBox->setGeometry(0, 0, clientWidth, clientHeight);
    shpBox->setBorderWidth(boxBorder);
    shpBox->setBorderColor(SystemColor::windowText);
    shpBox->setOpaque(false);

    lblClose = advertLabel(this, "lblClose", QStringLiteral("Close Window"), 11.25);
    lblClose->move(8, 176);
    lblClose->adjustSize();

    lblWebSite = advertLabel(this, "lblWebSite", QStringLiteral("WebSite"), 15.75);
    lblWebSite->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblWebSite->setGeometry(216, 100, 129, 25);

    lblFeedBack = advertLabel(this, "lblFeedBack", QStringLiteral("Feedback"), 15.75);
    lblFeedBack->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblFeedBack->setGeometry(216, 133, 129, 25);

    connect(lblWebSite, &ClickLabel::clicked, this,
        [this] { OpenWebsite(strSiteRoot + QStringLiteral("/index.asp?from=TarnwickAd")); });
    connect(lblFeedBack, &ClickLabel::clicked, this,
        [this] { OpenWebsite(strSiteRoot + QStringLiteral("/feedback.asp?from=TarnwickAd")); });
    connect(lblClose, &ClickLabel::clicked, this, [this] { endProgram(); });
}

void AdvertWindow::setProgramEnd(std::function<void()> end)
{
    endProgram = std::move(end);
}

void AdvertWindow::OpenWebsite(const QString &address)
{
    QPointer<AdvertWindow> self(this);
    opener.open(address, [self, address](int result) {
        if (self)
            self->reportResult(result, address);
    });
}

void AdvertWindow::reportResult(int result, const QString &address)
{
    if (result > shellSuccessAbove || result == 0)
        return;
    QMessageBox::Icon icon = QMessageBox::Critical;
    QString text;
    if (result == shellNoAssociation) {
        icon = QMessageBox::Warning;
        text = QStringLiteral("No Association Found for HTTP Addresses. ")
            + QStringLiteral("A Web Browser Should be Installed or Reinstalled.");
    } else if (result == shellNotFound || result == shellPathNotFound) {
        icon = QMessageBox::Warning;
        text = QStringLiteral("The '") + address + QStringLiteral("' File or Path was Not Found.");
    } else {
        text = QStringLiteral("An error occurred attempting to open '") + address
            + QStringLiteral("' (ShellExecute code ") + QString::number(result)
            + QStringLiteral(").");
    }
    QMessageBox box(icon, QStringLiteral("Tarnwick"), text, QMessageBox::Ok, this);
    box.exec();
}

void AdvertWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), background);
}

void AdvertWindow::closeEvent(QCloseEvent *event)
{
    // The window has no close box; a close from the window manager (Alt+F4) can only mean
    // the same as Close Window, or the program would run on with no window at all.
    event->ignore();
    endProgram();
}

} // namespace tarnwick
