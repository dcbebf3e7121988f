// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/MainWindow.h"

#include "match/ClockRandomSource.h"
#include "match/PlayTick.h"
#include "media/Drawing.h"
#include "media/SpriteSheet.h"
#include "media/SystemColors.h"
#include "screens/AdvertWindow.h"
#include "screens/ClickLabel.h"
#include "screens/CommandsWindow.h"
#include "screens/Fonts.h"
#include "screens/PictureWidget.h"
#include "screens/PlaySurface.h"
#include "screens/ShapeWidget.h"
#include "screens/XdgOpener.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <limits>

namespace tarnwick {

namespace {
constexpr int frameLeft = 8;
constexpr int frameTop = 8;
constexpr int frameWidth = 473;
constexpr int frameHeight = 293;

constexpr int introInterval = 50;
constexpr int loadingInterval = 2000;
constexpr int playInterval = 80;

// The intro's moving pictures, pixels (the layout's twips divided by 15).
constexpr int bannerStartLeft = -104;
constexpr int woodStartTop = 344;
constexpr int bombStartTop = 352;
constexpr int bannerStep = 8;
constexpr int woodStep = 4;
constexpr int woodRiseSteps = 30;
constexpr int bombStep = 12;
constexpr int bombShownAt = 1;
constexpr int bombHitSoundAt = 23;
constexpr int bombStopsAt = 40;
constexpr int bombCycleEnd = 43;
constexpr int bombPauseStart = -500;

constexpr int chosenBorder = 3;
constexpr int otherBorder = 1;
constexpr int overButtonBorder = 2;
constexpr float twipsPerPixel = 15;

const QColor plainGrey(128, 128, 128);
const char *const shotSound = "SND\\Shot.wav";
const char *const hitSound = "SND\\Hit.wav";
const QString arial = QStringLiteral("Arial");
const QString arialBlack = QStringLiteral("Arial Black");
const QString msSansSerif = QStringLiteral("MS Sans Serif");
const QString noticeText = QStringLiteral("Tarnwick 1.0  -  two tanks, one keyboard");

QImage art(const char *name)
{
    return QImage(QStringLiteral(":/art/%1.png").arg(QLatin1String(name)));
}

template <typename Label = QLabel>
Label *makeLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font,
    const QColor &color, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *label = new Label(parent);
    label->setObjectName(name);
    // Names typed by the players are shown as typed, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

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

QTimer *makeTimer(QObject *parent, const char *name, int interval)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(interval);
    return timer;
}

int barPixels(float twips)
{
    return static_cast<int>(std::nearbyint(std::max(0.0f, twips) / twipsPerPixel));
}
} // namespace

MainWindow::MainWindow(std::unique_ptr<WebOpener> opener, std::unique_ptr<RandomSource> random)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), opener(std::move(opener)),
      random(std::move(random))
{
    if (!this->opener)
        this->opener = std::make_unique<XdgOpener>();
    if (!this->random)
        this->random = std::make_unique<ClockRandomSource>();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tarnwick"));
    setWindowIcon(QIcon(QPixmap::fromImage(art("icon"))));
    setAttribute(Qt::WA_OpaquePaintEvent);
    sound.setErrorReporter([this](const std::string &description) { showError(description); });

    tmrIntro = makeTimer(this, "tmrIntro", introInterval);
    tmrLoading = makeTimer(this, "tmrLoading", loadingInterval);
    tmrPlay = makeTimer(this, "tmrPlay", playInterval);
    connect(tmrIntro, &QTimer::timeout, this, &MainWindow::tmrIntroTimer);
    connect(tmrLoading, &QTimer::timeout, this, &MainWindow::tmrLoadingTimer);
    connect(tmrPlay, &QTimer::timeout, this, &MainWindow::tmrPlayTimer);

    buildIntro();
    buildSetup(1);
    buildSetup(2);
    buildLoading();
    buildPlay();
    buildOver();
    load();
}

MainWindow::~MainWindow() = default;

void MainWindow::load()
{
    DrawBorder(persistentDrawing, SystemColor::menuText);
    setFixedSize(persistentDrawing.size());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ShowScreen("Intro");
}

QWidget *MainWindow::makeFrame(const char *name, const QColor &background)
{
    auto *frame = new QWidget(this);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(frameLeft, frameTop, frameWidth, frameHeight);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, background);
    frame->setPalette(palette);
    frame->hide();
    return frame;
}

// Each screen is built back to front, so that the first row of its layout ends up in front.

void MainWindow::buildIntro()
{
    fraIntro = makeFrame("fraIntro", SystemColor::windowText);
    makePicture(fraIntro, QStringLiteral("imgSideTank"), "sideTank", 40, 32);
    imgIntroWood
        = makePicture(fraIntro, QStringLiteral("imgIntroWood"), "introWood", 64, woodStartTop);
    makePicture(fraIntro, QStringLiteral("imgIntroLogo"), "logo", 16, 16);
    sizeToText(makeLabel(fraIntro, QStringLiteral("lblDisCRIntro"), noticeText,
                   layoutFont(arial, 8.25, false), SystemColor::inactiveBorder),
        168, 280);
    makeShape(fraIntro, QStringLiteral("shpPlay1"), ShapeWidget::Kind::RoundedRectangle,
        {288, 232, 169, 41}, plainGrey, true, SystemColor::captionText, otherBorder);
    imgIntroBomb
        = makePicture(fraIntro, QStringLiteral("imgIntroBomb"), "introBomb", 80, bombStartTop);
    auto *lblIntroPlay
        = makeLabel<ClickLabel>(fraIntro, QStringLiteral("lblIntroPlay"), QStringLiteral("Next"),
            layoutFont(arial, 20.25, true), SystemColor::buttonText, Qt::AlignHCenter);
    lblIntroPlay->setGeometry(288, 237, 169, 33);
    auto *lblIntroX
        = makeLabel<ClickLabel>(fraIntro, QStringLiteral("lblIntroX"), QStringLiteral("X"),
            layoutFont(arial, 9, true), SystemColor::highlightText, Qt::AlignRight);
    sizeToText(lblIntroX, 464, 0);
    picBlueScroll
        = makePicture(fraIntro, QStringLiteral("picBlueScroll"), "banner", bannerStartLeft, 24);
    picBlueScroll->resize(433, 49);
    picBlueScroll->setBackground(SystemColor::menuText);

    connect(lblIntroPlay, &ClickLabel::clicked, this, &MainWindow::lblIntroPlayClick);
    connect(lblIntroX, &ClickLabel::clicked, this, &QWidget::close);
}

void MainWindow::buildSetup(int player)
{
    const bool first = player == 1;
    const QString p = QString::number(player);
    auto name = [&p](const char *pattern) { return QString::fromLatin1(pattern).arg(p); };

    QWidget *frame = makeFrame(first ? "fraP1" : "fraP2", SystemColor::menuText);
    makePicture(frame, name("imgSideTankP%1"), "sideTank", 40, 32);
    auto *human = makeShape(frame, name("shpP%1Human"), ShapeWidget::Kind::RoundedRectangle,
        {24, 64, 161, 41}, SystemColor::highlight, true, SystemColor::captionText, chosenBorder);
    makeShape(frame, first ? QStringLiteral("shpPlay2") : QStringLiteral("shpPlay3"),
        ShapeWidget::Kind::RoundedRectangle, {288, 232, 169, 41}, plainGrey, true,
        SystemColor::captionText, otherBorder);
    auto *next = makeLabel<ClickLabel>(frame, name("lblP%1Play"), QStringLiteral("Next"),
        layoutFont(arial, 20.25, true), SystemColor::buttonText, Qt::AlignHCenter);
    next->setGeometry(288, 237, 169, 33);
    auto *humanLabel = makeLabel<ClickLabel>(frame, name("lblDisP%1Human"), QStringLiteral("Human"),
        layoutFont(arial, 18, true), SystemColor::highlightText, Qt::AlignHCenter);
    humanLabel->setGeometry(24, 68, 161, 41);
    auto *comp = makeShape(frame, name("shpP%1Comp"), ShapeWidget::Kind::RoundedRectangle,
        {240, 64, 161, 41}, SystemColor::highlight, false, SystemColor::captionText, otherBorder);
    sizeToText(makeLabel(frame, name("lblDisP%1Main"), name("Player %1:"),
                   layoutFont(arial, 20.25, true), SystemColor::inactiveBorder),
        16, 16);
    auto *close = makeLabel<ClickLabel>(frame, name("lblP%1Close"), QStringLiteral("X"),
        layoutFont(arial, 9, true), SystemColor::highlightText, Qt::AlignRight);
    sizeToText(close, 464, 0);
    sizeToText(makeLabel(frame, name("lblDisCRP%1"), noticeText, layoutFont(arial, 8.25, false),
                   SystemColor::inactiveBorder),
        168, 280);
    auto *compLabel
        = makeLabel<ClickLabel>(frame, name("lblDisP%1Comp"), QStringLiteral("Computer"),
            layoutFont(arial, 18, true), SystemColor::highlightText, Qt::AlignHCenter);
    compLabel->setGeometry(240, 68, 161, 41);
    makeLabel(frame, name("lblDisP%1Name"), QStringLiteral("Players Name:"),
        layoutFont(msSansSerif, 9.75, true), SystemColor::buttonShadow)
        ->setGeometry(16, 216, 129, 17);
    auto *text = new QLineEdit(name("Player %1"), frame);
    text->setObjectName(name("txtP%1"));
    text->setGeometry(16, 232, 249, 25);
    text->setFrame(false);
    text->setMaxLength(10);
    text->setFont(layoutFont(msSansSerif, 18, true));
    QPalette palette = text->palette();
    palette.setColor(QPalette::Base, SystemColor::windowText);
    palette.setColor(QPalette::Text, SystemColor::windowBackground);
    text->setPalette(palette);

    connect(
        humanLabel, &ClickLabel::clicked, this, [this, human, comp] { chooseOption(human, comp); });
    connect(
        compLabel, &ClickLabel::clicked, this, [this, human, comp] { chooseOption(comp, human); });
    connect(close, &ClickLabel::clicked, this, &QWidget::close);
    if (first) {
        fraP1 = frame;
        txtP1 = text;
        shpP1Human = human;
        shpP1Comp = comp;
        connect(next, &ClickLabel::clicked, this, &MainWindow::lblP1PlayClick);
    } else {
        fraP2 = frame;
        txtP2 = text;
        shpP2Human = human;
        shpP2Comp = comp;
        connect(next, &ClickLabel::clicked, this, &MainWindow::lblP2PlayClick);
    }
}

void MainWindow::buildLoading()
{
    fraLoading = makeFrame("fraLoading", SystemColor::buttonText);
    makePicture(fraLoading, QStringLiteral("imgSideTankLoading"), "sideTank", 40, 32);
    sizeToText(
        makeLabel(fraLoading, QStringLiteral("lblDisLoading"), QStringLiteral("Loading..."),
            layoutFont(msSansSerif, 24, false), SystemColor::highlightText, Qt::AlignHCenter),
        157, 104);
}

void MainWindow::buildPlay()
{
    fraPlay = makeFrame("fraPlay", SystemColor::windowText);
    picPlay = new PlaySurface(fraPlay);
    picPlay->setObjectName(QStringLiteral("picPlay"));
    picPlay->move(8, 24);
    makeShape(fraPlay, QStringLiteral("shpP1BG"), ShapeWidget::Kind::Rectangle, {4, 4, 133, 17},
        SystemColor::activeBorder, true, SystemColor::windowText, otherBorder);
    makeShape(fraPlay, QStringLiteral("shpP2BG"), ShapeWidget::Kind::Rectangle, {336, 272, 133, 17},
        SystemColor::activeBorder, true, SystemColor::windowText, otherBorder);
    shpP2TOP = makeShape(fraPlay, QStringLiteral("shpP2TOP"), ShapeWidget::Kind::Rectangle,
        {336, 272, 133, 17}, SystemColor::highlight, true, SystemColor::windowText, otherBorder);
    shpP1TOP = makeShape(fraPlay, QStringLiteral("shpP1TOP"), ShapeWidget::Kind::Rectangle,
        {4, 4, 133, 17}, SystemColor::highlight, true, SystemColor::windowText, otherBorder);
    lblDisP1 = makeLabel(fraPlay, QStringLiteral("lblDisP1"), QStringLiteral("Player 1"),
        layoutFont(arial, 9, true), SystemColor::highlightText);
    lblDisP1->setGeometry(144, 8, 134, 15);
    lblDisP2 = makeLabel(fraPlay, QStringLiteral("lblDisP2"), QStringLiteral("Player 2"),
        layoutFont(arial, 9, true), SystemColor::highlightText, Qt::AlignRight);
    lblDisP2->setGeometry(216, 272, 110, 15);

    connect(picPlay, &PlaySurface::keyCodeDown, this, [this](int code) { keyDown(myVars, code); });
    connect(picPlay, &PlaySurface::keyCodeUp, this, [this](int code) { keyUp(myVars, code); });
}

void MainWindow::buildOver()
{
    fraOver = makeFrame("fraOver", SystemColor::menuText);
    makeShape(fraOver, QStringLiteral("shpOverExit"), ShapeWidget::Kind::RoundedRectangle,
        {296, 216, 161, 41}, SystemColor::appWorkspace, true, SystemColor::activeBorder,
        overButtonBorder);
    lblDisCongrats = makeLabel(fraOver, QStringLiteral("lblDisCongrats"),
        QStringLiteral("Game Over!  The Winner Was..."), layoutFont(arial, 12, true),
        SystemColor::inactiveBorder);
    sizeToText(lblDisCongrats, 8, 8);
    lblDisWinner = makeLabel(fraOver, QStringLiteral("lblDisWinner"), QStringLiteral("Player 1"),
        layoutFont(arialBlack, 21.75, true), SystemColor::highlightText, Qt::AlignHCenter);
    sizeToText(lblDisWinner, 155, 40);
    makeShape(fraOver, QStringLiteral("shpOverNew"), ShapeWidget::Kind::RoundedRectangle,
        {296, 168, 161, 41}, SystemColor::appWorkspace, true, SystemColor::activeBorder,
        overButtonBorder);
    auto *lblOverNew
        = makeLabel<ClickLabel>(fraOver, QStringLiteral("lblOverNew"), QStringLiteral("New Game"),
            layoutFont(arial, 18, true), SystemColor::buttonText, Qt::AlignHCenter);
    lblOverNew->setGeometry(296, 173, 160, 37);
    auto *lblOverExit
        = makeLabel<ClickLabel>(fraOver, QStringLiteral("lblOverExit"), QStringLiteral("Exit Game"),
            layoutFont(arial, 18, true), SystemColor::buttonText, Qt::AlignHCenter);
    lblOverExit->setGeometry(296, 219, 160, 37);

    connect(lblOverNew, &ClickLabel::clicked, this, [this] { ShowScreen("Intro"); });
    connect(lblOverExit, &ClickLabel::clicked, this, &QWidget::close);
}

void MainWindow::placeAndShow(QWidget *frame)
{
    frame->setGeometry(frameLeft, frameTop, frameWidth, frameHeight);
    frame->show();
}

bool MainWindow::ShowScreen(const std::string &key)
{
    try {
        for (QWidget *frame : {fraIntro, fraP1, fraP2, fraLoading, fraPlay, fraOver})
            frame->hide();
        if (key == "Intro") {
            myVars.intIntroTicks = 0;
            myVars.intIntroStage = 0;
            myVars.intBombTicks = 0;
            picBlueScroll->move(bannerStartLeft, picBlueScroll->y());
            imgIntroWood->move(imgIntroWood->x(), woodStartTop);
            imgIntroBomb->move(imgIntroBomb->x(), bombStartTop);
            placeAndShow(fraIntro);
            tmrIntro->start();
        } else if (key == "Player1") {
            placeAndShow(fraP1);
        } else if (key == "Player2") {
            placeAndShow(fraP2);
        } else if (key == "Loading") {
            placeAndShow(fraLoading);
            tmrLoading->start();
        } else if (key == "Play") {
            StartMatch(myVars, *this);
            syncHealthBars();
        } else if (key == "Over") {
            placeAndShow(fraOver);
            nameWinner();
        }
        return true;
    } catch (const std::exception &error) {
        showError(error.what());
        return false;
    }
}

void MainWindow::nameWinner()
{
    const float p1 = myVars.shpP1TOPWidth;
    const float p2 = myVars.shpP2TOPWidth;
    if (p1 == p2) {
        lblDisCongrats->setText(QStringLiteral("It Was A Tie!"));
        lblDisWinner->setText(QStringLiteral("Fair Game"));
    } else {
        lblDisCongrats->setText(QStringLiteral("Game Over!  The Winner Was..."));
        lblDisWinner->setText(p1 > p2 ? lblDisP1->text() : lblDisP2->text());
    }
    lblDisCongrats->adjustSize();
    lblDisWinner->adjustSize();
}

void MainWindow::tmrIntroTimer()
{
    MatchVars &v = myVars;
    // Stage 2 counts steps without end and nothing reads them there: the counter stops at
    // its top rather than run past the 16-bit range.
    if (v.intIntroTicks < std::numeric_limits<std::int16_t>::max())
        ++v.intIntroTicks;
    switch (v.intIntroStage) {
    case 0:
        picBlueScroll->move(picBlueScroll->x() + bannerStep, picBlueScroll->y());
        if (picBlueScroll->x() >= width()) {
            v.intIntroStage = 1;
            v.intIntroTicks = 0;
        }
        break;
    case 1:
        imgIntroWood->move(imgIntroWood->x(), imgIntroWood->y() - woodStep);
        if (v.intIntroTicks == woodRiseSteps) {
            v.intIntroStage = 2;
            v.intIntroTicks = 0;
            imgIntroBomb->move(imgIntroBomb->x(), imgIntroWood->y());
        }
        break;
    case 2:
        ++v.intBombTicks;
        if (v.intBombTicks == bombShownAt) {
            imgIntroBomb->show();
            PlayWav(shotSound);
        }
        if (v.intBombTicks == bombHitSoundAt)
            PlayWav(hitSound);
        if (v.intBombTicks == bombCycleEnd) {
            v.intBombTicks = bombPauseStart;
            imgIntroBomb->hide();
            imgIntroBomb->move(imgIntroBomb->x(), imgIntroWood->y());
        }
        if (v.intBombTicks > 0 && v.intBombTicks < bombStopsAt)
            imgIntroBomb->move(imgIntroBomb->x(), imgIntroBomb->y() - bombStep);
        break;
    default:
        break;
    }
    QCoreApplication::processEvents();
}

void MainWindow::lblIntroPlayClick()
{
    tmrIntro->stop();
    PlayWav(shotSound);
    ShowScreen("Player1");
}

void MainWindow::chooseOption(ShapeWidget *chosen, ShapeWidget *other)
{
    if (chosen->borderWidth() != otherBorder)
        return;
    chosen->setBorderWidth(chosenBorder);
    chosen->setOpaque(true);
    other->setBorderWidth(otherBorder);
    other->setOpaque(false);
}

void MainWindow::lblP1PlayClick()
{
    ShowScreen("Player2");
    PlayWav(shotSound);
    myVars.strPlayers.assign(1, shpP1Comp->borderWidth() == chosenBorder ? 'C' : 'H');
}

void MainWindow::lblP2PlayClick()
{
    ShowScreen("Loading");
    PlayWav(shotSound);
    myVars.strPlayers += shpP2Comp->borderWidth() == chosenBorder ? 'C' : 'H';
}

void MainWindow::tmrLoadingTimer()
{
    tmrLoading->stop();
    ShowScreen("Play");
}

void MainWindow::tmrPlayTimer()
{
    PlayTick(myVars, *this, *random);
    syncHealthBars();
}

void MainWindow::syncHealthBars()
{
    shpP1TOP->resize(barPixels(myVars.shpP1TOPWidth), shpP1TOP->height());
    shpP2TOP->resize(barPixels(myVars.shpP2TOPWidth), shpP2TOP->height());
}

int MainWindow::pictureWidth(std::string_view name) const
{
    return SpriteSheet::frmHold().width(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

int MainWindow::pictureHeight(std::string_view name) const
{
    return SpriteSheet::frmHold().height(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

int MainWindow::surfaceWidth() const
{
    return picPlay->surface().width();
}

int MainWindow::surfaceHeight() const
{
    return picPlay->surface().height();
}

bool MainWindow::PlayWav(const std::string &fileName)
{
    return sound.PlayWav(fileName);
}

void MainWindow::showCommands()
{
    if (!frmCMD)
        frmCMD = std::make_unique<CommandsWindow>(myVars);
    if (!frmCMD->isVisible())
        frmCMD->show();
}

void MainWindow::unloadCommands()
{
    if (!frmCMD)
        return;
    frmCMD->unload();
    frmCMD.reset();
}

void MainWindow::focusPlaySurface()
{
    // The window itself may be activated; the Commands window never is, so it never takes
    // the keyboard from the field.
    if (isVisible() && !isActiveWindow())
        activateWindow();
    picPlay->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showPlayFrame()
{
    placeAndShow(fraPlay);
    syncHealthBars();
}

void MainWindow::copyPlayerNames()
{
    lblDisP1->setText(txtP1->text());
    lblDisP2->setText(txtP2->text());
}

void MainWindow::setPlayTimerEnabled(bool enabled)
{
    if (enabled)
        tmrPlay->start();
    else
        tmrPlay->stop();
}

void MainWindow::DrawField()
{
    tarnwick::DrawField(picPlay->surface(), myVars,
        [this](const std::string &description) { showError(description); });
    picPlay->update();
}

void MainWindow::processEvents()
{
    syncHealthBars();
    QCoreApplication::processEvents();
}

void MainWindow::showError(const std::string &description)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tarnwick"),
        QString::fromStdString(description), QMessageBox::Ok, this);
    box.exec();
}

void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), persistentDrawing);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (unloaded)
        return;
    unloaded = true;
    // The window's timers end with it; the Commands window, if shown, stays.
    tmrIntro->stop();
    tmrLoading->stop();
    tmrPlay->stop();
    frmAddIn = std::make_unique<AdvertWindow>(*opener, QStringLiteral(TARNWICK_SITE_ROOT));
    frmAddIn->show();
}

} // namespace tarnwick
