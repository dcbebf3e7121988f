// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/window/UninstallWindow.h"

#include "uninstall/FileChecks.h"
#include "uninstall/RemovalRun.h"
#include "uninstall/SelfRemoval.h"
#include "uninstall/UninstallError.h"
#include "uninstall/window/ErrorReport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>

namespace tarnwick {

namespace {

constexpr int twipsPerPixel = 15;
constexpr int clientWidthTwips = 5220;
constexpr int clientHeightTwips = 2670;
constexpr double titlePointSize = 14.25;
constexpr int buttonPointSize = 9;
constexpr int labelPointSize = 8;
// Stand-in for the dialog font of the era's desktops; Arial resolves to Liberation Sans.
constexpr const char *labelFamily = "DejaVu Sans";
constexpr const char *buttonFamily = "Arial";
constexpr QRgb lineGrey = qRgb(128, 128, 128);
constexpr QRgb lineWhite = qRgb(255, 255, 255);
constexpr QRgb windowBackground = qRgb(255, 255, 255);

int px(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

QRect twipRect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

QFrame *makeLine(
    QWidget *parent, const char *name, QRgb colour, int yTwips, int x1Twips, int x2Twips)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, QColor(colour));
    line->setPalette(palette);
    line->setGeometry(px(x1Twips), px(yTwips), px(x2Twips) - px(x1Twips), 1);
    return line;
}

QString local(const std::string &text)
{
    // Texts are bytes in the system's 8-bit encoding, as the trailer and the record hold them.
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

std::string keptText(const KeptEntry &entry, const RunTexts &texts)
{
    return entry.path + " (" + texts.translated(entry.reason.c_str()) + ")";
}

} // namespace

UninstallWindow::UninstallWindow(const UninstallVars &vars, QWidget *parent)
    : QWidget(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint),
      state(vars), banner(QStringLiteral(":/uninstall/banner.png")), lblProgTitle(new QLabel(this)),
      L1(nullptr), L2(nullptr), lblConfirm(new QLabel(this)),
      cmdYes(new QPushButton(tr(" Yes"), this)), cmdNo(new QPushButton(tr("No"), this)),
      cmdDetails(new QPushButton(tr("Details..."), this))
{
    setObjectName(QStringLiteral("frmMain"));
    setFixedSize(px(clientWidthTwips), px(clientHeightTwips));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(windowBackground));
    setPalette(palette);
    setAutoFillBackground(true);
    // A missing icon or banner leaves the window plain rather than stopping the uninstaller.
    const QPixmap icon(QStringLiteral(":/uninstall/icon.png"));
    if (!icon.isNull())
        setWindowIcon(icon);

    lblProgTitle->setObjectName(QStringLiteral("lblProgTitle"));
    lblProgTitle->setGeometry(twipRect(120, 120, 5055, 975));
    lblProgTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Titles and paths are shown as they are, never read as markup.
    lblProgTitle->setTextFormat(Qt::PlainText);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(titlePointSize);
    titleFont.setBold(true);
    lblProgTitle->setFont(titleFont);

    L1 = makeLine(this, "L1", lineGrey, 1120, 1320, 1680);
    L2 = makeLine(this, "L2", lineWhite, 1140, 1320, 2040);

    lblConfirm->setObjectName(QStringLiteral("lblConfirm"));
    lblConfirm->setGeometry(twipRect(120, 1320, 4935, 495));
    lblConfirm->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblConfirm->setTextFormat(Qt::PlainText);
    lblConfirm->setWordWrap(true);
    lblConfirm->setFont(QFont(QString::fromLatin1(labelFamily), labelPointSize));

    QFont buttonFont(QString::fromLatin1(buttonFamily), buttonPointSize);
    buttonFont.setBold(true);
    cmdYes->setObjectName(QStringLiteral("cmdYes"));
    cmdYes->setGeometry(twipRect(2280, 2040, 1335, 495));
    cmdYes->setFont(buttonFont);
    cmdNo->setObjectName(QStringLiteral("cmdNo"));
    cmdNo->setGeometry(twipRect(3720, 2040, 1335, 495));
    cmdNo->setFont(buttonFont);
    // In the place of " Yes", shown only when something could not be removed.
    cmdDetails->setObjectName(QStringLiteral("cmdDetails"));
    cmdDetails->setGeometry(cmdYes->geometry());
    cmdDetails->setFont(buttonFont);
    cmdDetails->hide();
    // Reading order: Details stands where " Yes" stood.
    setTabOrder(cmdYes, cmdDetails);
    setTabOrder(cmdDetails, cmdNo);
    connect(cmdDetails, &QPushButton::clicked, this, &UninstallWindow::showStayed);
    connect(cmdYes, &QPushButton::clicked, this, &UninstallWindow::cmdYesClick);
    connect(cmdNo, &QPushButton::clicked, this, &UninstallWindow::cmdNoClick);

    setWindowTitle(tr("Uninstall %1").arg(local(state.strTitle)));
    lblProgTitle->setText(local(state.strTitle));
    lblConfirm->setText(tr("Are you sure you want to fully remove %1 and all of it's components?")
                            .arg(local(state.strTitle)));
    // Stretched across the whole window, just under the banner.
    for (QFrame *line : {L1, L2})
        line->setGeometry(0, line->y(), frameGeometry().width(), line->height());

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void UninstallWindow::setWindowEnabled(bool enabled)
{
    setEnabled(enabled);
}

void UninstallWindow::setBusyPointer(bool busy)
{
    if (busy && !busyPointerSet)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!busy && busyPointerSet)
        QApplication::restoreOverrideCursor();
    busyPointerSet = busy;
}

void UninstallWindow::setConfirmText(const std::string &text)
{
    lblConfirm->setText(local(text));
}

void UninstallWindow::hideYesButton()
{
    cmdYes->hide();
}

void UninstallWindow::setNoCaption(const std::string &caption)
{
    cmdNo->setText(local(caption));
}

std::string UninstallWindow::translated(const char *english) const
{
    return TranslatedTexts("RemovalRun").translated(english);
}

void UninstallWindow::processEvents()
{
    QCoreApplication::processEvents();
}

void UninstallWindow::cmdYesClick()
{
    result = RemovalRun(state, *this).run();
    finished = true;
    if (result.kind != RemovalOutcome::Kind::finished || !result.kept.empty()) {
        // Also for whoever started it from a terminal, or reads its output afterwards.
        std::string report = result.finishedText(state.strTitle, *this) + "\n";
        for (const std::string &path : result.stayed)
            report += "  " + path + "\n";
        for (const KeptEntry &entry : result.kept)
            report += "  " + keptText(entry, *this) + "\n";
        std::fputs(report.c_str(), stderr);
        std::fflush(stderr);
    }
    if (!result.stayed.empty() || !result.kept.empty()) {
        // The longer texts of a run that left something take the room from just under the
        // separator down to the buttons.
        lblConfirm->setGeometry(twipRect(120, 1200, 4935, 825));
        cmdDetails->show();
    }
    // The run took the focus with the window; Finish has it now, so Enter and Space finish.
    cmdNo->setFocus(Qt::OtherFocusReason);
}

void UninstallWindow::cmdNoClick()
{
    if (ending)
        return;
    ending = true;
    QCoreApplication::exit(finish());
}

int UninstallWindow::finish()
{
    if (!finished)
        return 0;
    if (result.keepsUninstaller())
        return result.exitStatus();
    const int status = removeOwnExecutable();
    return status != 0 ? status : result.exitStatus();
}

void UninstallWindow::showStayed()
{
    QDialog box(this);
    box.setObjectName(QStringLiteral("stayedBox"));
    box.setWindowTitle(tr("Not Removed"));
    auto *layout = new QVBoxLayout(&box);
    auto *heading = new QLabel(tr("Not removed from %1:").arg(local(state.strTitle)), &box);
    heading->setTextFormat(Qt::PlainText);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    auto *list = new QListWidget(&box);
    list->setObjectName(QStringLiteral("lstStayed"));
    list->setTextElideMode(Qt::ElideMiddle);
    list->setWordWrap(false);
    std::vector<std::string> shown = result.stayed;
    for (const KeptEntry &entry : result.kept)
        shown.push_back(keptText(entry, *this));
    for (const std::string &text : shown) {
        auto *item = new QListWidgetItem(local(text), list);
        // The whole path where the list has to cut it short.
        item->setToolTip(local(text));
    }
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    box.resize(px(clientWidthTwips) * 3 / 2, px(clientHeightTwips) * 3 / 2);
    box.exec();
}

int UninstallWindow::removeOwnExecutable()
{
    const SelfRemoval done = removeSelf(
        state.strExePath, runningProgram(state.exeIdentity), result.removeInstallFolder);
    switch (done.kind) {
    case SelfRemoval::Kind::removed:
        break;
    case SelfRemoval::Kind::notTheSameFile:
        // Someone put another file there: it is theirs and stays.
        std::fprintf(stderr, "uninstall: %s\n",
            format(RUN_TEXT("RemovalRun", "%1 is no longer this uninstaller; it stays"),
                {state.strExePath})
                .c_str());
        break;
    case SelfRemoval::Kind::failed: {
        const UninstallError error(ErrorNumber::selfNotRemoved,
            format(RUN_TEXT("RemovalRun", "cannot remove %1: %2"),
                {state.strExePath, std::strerror(done.error)}));
        reportError(error);
        return static_cast<int>(error.number());
    }
    }
    return 0;
}

void UninstallWindow::paintEvent(QPaintEvent *)
{
    if (banner.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, banner);
}

void UninstallWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the button that has the focus, as Space does; the window is no dialog,
    // so its buttons would not take Enter themselves.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *button = qobject_cast<QPushButton *>(focusWidget());
    if (!enter || event->isAutoRepeat() || !button || !button->isVisible()) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    button->click();
}

void UninstallWindow::closeEvent(QCloseEvent *event)
{
    // The run disables the window; no close may cut it short.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    if (finished) {
        // Every way out of the finished state is Finish. The window stays until the program
        // ends, so that the last window's closing cannot quit with another status first.
        event->ignore();
        cmdNoClick();
        return;
    }
    event->accept();
}

} // namespace tarnwick
