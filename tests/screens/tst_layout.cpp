// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// What each screen looks like: controls at their places, fonts, and pixels of a grab.
// Runs at scale 1 and, as a second test, at QT_SCALE_FACTOR=2, where every pixel of the layout
// must become a uniform 2 x 2 block.
#include "media/Drawing.h"
#include "media/SpriteSheet.h"
#include "screens/AdvertWindow.h"
#include "screens/Fonts.h"
#include "screens/widgets/PlaySurface.h"
#include "tests/screens/ScreensTestSupport.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

using namespace tarnwick;
using namespace tarnwick::test;

// Compares the geometry, stacking order, fonts and pixels of the screens with fixed values. Before
// each test init builds a new window and holds its intro and loading timers, so that the picture
// changes only when a test makes it; cleanup destroys the window again. Pixel tests take a Grab
// and read it by logical point, which lets the same numbers serve at every whole scale. Where a
// picture is expected, onBlack paints it from the art files, or the sprite sheet and DrawField
// supply it.
Q_DECLARE_METATYPE(QRect)

namespace {
// Where a screen's frame begins inside the window. Controls are placed relative to the frame, so
// frame point (10, 26) is window point (18, 34).
constexpr int frameLeft = 8;
constexpr int frameTop = 8;
// qRgb sets the alpha byte to 255, and pixels read from a grab need the same alpha to compare
// equal.
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb highlight = qRgb(10, 36, 106);
const QRgb activeBorder = qRgb(212, 208, 200);
const QRgb grey = qRgb(128, 128, 128); // the plain grey and the workspace colour

QRgb greyLevel(int level)
{
    return qRgb(level, level, level);
}

/// A grab of a window with the pixel of a logical point; fails when the block of device
/// pixels behind that point is not uniform (a smoothed or misplaced picture).
class Grab
{
public:
    // The conversion gives every grab one known format, whatever the platform's own pixmap format
    // is.
    explicit Grab(QWidget *window)
        : image(window->grab().toImage().convertToFormat(QImage::Format_RGB32))
    {
        // The ratio is a floating-point number; rounding gives the side of the block of device
        // pixels behind one logical pixel.
        scale = qRound(image.devicePixelRatio());
    }
    QRgb at(int x, int y) const
    {
        // At scale 2 the logical point (4, 100) covers device columns 8 and 9 and rows 200 and
        // 201; the first pixel is the measure for the other three. Forcing the alpha to 255 also
        // keeps black, 0xff000000, apart from the 0 returned for a mixed block.
        const QRgb first = image.pixel(x * scale, y * scale) | 0xff000000;
        for (int dy = 0; dy < scale; ++dy) {
            for (int dx = 0; dx < scale; ++dx) {
                const QRgb other = image.pixel(x * scale + dx, y * scale + dy) | 0xff000000;
                if (other != first)
                    return 0; // never a colour of the layout: the block is not uniform
            }
        }
        return first;
    }
    QRgb inFrame(int x, int y) const { return at(frameLeft + x, frameTop + y); }
    QImage image;
    int scale = 1;
};

// The name of a picture in the art resources, without its ending, and where its top left corner
// goes in the frame.
struct Layer
{
    const char *art;
    QPoint place;
};

/// What pictures show at a point of a black frame, stacked back to front at their places.
QRgb onBlack(std::initializer_list<Layer> layers, QPoint point)
{
    // The canvas is as large as a frame, so a point has to lie within 0 to 472 across and 0 to 292
    // down.
    QImage canvas(473, 293, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    // Later layers are painted over earlier ones, and where a picture is transparent the layer
    // below stays visible.
    for (const Layer &layer : layers)
        painter.drawImage(
            layer.place, QImage(QStringLiteral(":/art/%1.png").arg(QLatin1String(layer.art))));
    return canvas.pixel(point);
}

// The corner is the same one the table of places expects for imgSideTank.
const Layer sideTank{"sideTank", {40, 32}};

// Makes a failure readable: the highlight colour prints as ff0a246a, that is 10, 36 and 106 after
// the alpha.
QString hex(QRgb colour)
{
    return QString::number(colour, 16);
}
} // namespace

// A macro and not a function, because QCOMPARE returns from where it stands on failure: this way
// it leaves the test itself and reports the line of the test.
#define COMPARE_RGB(actual, expected) QCOMPARE(hex(actual), hex(expected))

class LayoutTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RecordingWindow> w;

private slots:
    void initTestCase() { registerFontStandIns(); }
    // Qt Test calls this before every test and every data row, so nothing a row clicks or changes
    // reaches the next one.
    void init()
    {
        w = std::make_unique<RecordingWindow>(std::make_unique<AnsweringOpener>(33));
        // Held before the window is shown, so the intro advances only by the calls a test makes.
        holdTimer(w.get(), "tmrIntro");
        holdTimer(w.get(), "tmrLoading");
        w->show();
    }
    void cleanup() { w.reset(); }

    void controlsSitAtTheirPlaces_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QRect>("place");
        auto row = [](const char *name, QRect place) {
            QTest::newRow(name) << QByteArray(name) << place;
        };
        // The banner starts partly outside the frame: its left edge is at -104 and its 433 pixels
        // reach to column 328.
        row("picBlueScroll", {-104, 24, 433, 49});
        row("lblIntroPlay", {288, 237, 169, 33});
        // Places are relative to the parent, so the button's caption and its shape share the left
        // edge 288 while the caption starts five rows lower.
        row("imgIntroBomb", {80, 352, 5, 12});
        row("shpPlay1", {288, 232, 169, 41});
        row("imgIntroLogo", {16, 16, 325, 65});
        row("imgIntroWood", {64, 344, 40, 70});
        row("imgSideTank", {40, 32, 400, 262});
        // Both players' screens have the same layout, so one set of patterns serves them, with #
        // standing for the player's number.
        for (const char *p : {"1", "2"}) {
            auto name = [p](const char *pattern) {
                // The returned pointer must outlive the lambda's own byte array. The static list
                // keeps each name, and its characters stay where they are when the list grows.
                static QList<QByteArray> keep;
                keep << QByteArray(pattern).replace('#', p);
                return keep.last().constData();
            };
            row(name("txtP#"), {16, 232, 249, 25});
            row(name("lblDisP#Name"), {16, 216, 129, 17});
            row(name("lblDisP#Comp"), {240, 68, 161, 41});
            row(name("shpP#Comp"), {240, 64, 161, 41});
            row(name("lblDisP#Human"), {24, 68, 161, 41});
            row(name("lblP#Play"), {288, 237, 169, 33});
            row(name("shpP#Human"), {24, 64, 161, 41});
            row(name("imgSideTankP#"), {40, 32, 400, 262});
        }
        // These two continue the count from the intro's shpPlay1, so they belong to Player 1 and
        // Player 2 and do not match the # pattern.
        row("shpPlay2", {288, 232, 169, 41});
        row("shpPlay3", {288, 232, 169, 41});
        row("imgSideTankLoading", {40, 32, 400, 262});
        row("lblDisP2", {216, 272, 110, 15});
        row("lblDisP1", {144, 8, 134, 15});
        row("shpP1BG", {4, 4, 133, 17});
        row("shpP2BG", {336, 272, 133, 17});
        row("picPlay", {8, 24, 457, 241});
        row("lblOverExit", {296, 219, 160, 37});
        row("lblOverNew", {296, 173, 160, 37});
        row("shpOverNew", {296, 168, 161, 41});
        row("shpOverExit", {296, 216, 161, 41});
    }
    void controlsSitAtTheirPlaces()
    {
        QFETCH(QByteArray, name);
        QFETCH(QRect, place);
        QCOMPARE(child(w.get(), name.constData())->geometry(), place);
    }

    void controlsStackAsTheLayoutSays_data()
    {
        QTest::addColumn<QByteArray>("parent");
        QTest::addColumn<QStringList>("frontToBack");
        QTest::newRow("intro") << QByteArray("fraIntro")
                               << QStringList{"picBlueScroll", "lblIntroX", "lblIntroPlay",
                                      "imgIntroBomb", "shpPlay1", "lblDisCRIntro", "imgIntroLogo",
                                      "imgIntroWood", "imgSideTank"};
        for (const char *p : {"1", "2"}) {
            // The shpPlay entry has no number yet, and it must remain at index 9, where its number
            // is added below.
            QStringList names{"txtP#", "lblDisP#Name", "lblDisP#Comp", "lblDisCRP#", "lblP#Close",
                "lblDisP#Main", "shpP#Comp", "lblDisP#Human", "lblP#Play", "shpPlay", "shpP#Human",
                "imgSideTankP#"};
            names.replaceInStrings(QStringLiteral("#"), QLatin1String(p));
            // The button's number is one more than the player's: Player 1 gets 1 + 1, shpPlay2.
            names[9] += QString::number(QByteArray(p).toInt() + 1); // shpPlay2, shpPlay3
            QTest::newRow(qPrintable(QStringLiteral("Player %1").arg(QLatin1String(p))))
                << "fraP" + QByteArray(p) << names;
        }
        QTest::newRow("loading") << QByteArray("fraLoading")
                                 << QStringList{"lblDisLoading", "imgSideTankLoading"};
        QTest::newRow("play") << QByteArray("fraPlay")
                              << QStringList{"lblDisP2", "lblDisP1", "shpP1TOP", "shpP2TOP",
                                     "shpP2BG", "shpP1BG", "picPlay"};
        QTest::newRow("over") << QByteArray("fraOver")
                              << QStringList{"lblOverExit", "lblOverNew", "shpOverNew",
                                     "lblDisWinner", "lblDisCongrats", "shpOverExit"};
        QTest::newRow("advert") << QByteArray("frmAddIn")
                                << QStringList{"lblFeedBack", "lblWebSite", "lblClose", "shpBox"};
    }
    void controlsStackAsTheLayoutSays()
    {
        QFETCH(QByteArray, parent);
        QFETCH(QStringList, frontToBack);
        AnsweringOpener opener(33);
        AdvertWindow advert(opener, QStringLiteral("https://site.example"));
        // The advert is a window of its own and not a child of the main window, so it is built
        // here and chosen by name.
        QWidget *frame = parent == "frmAddIn" ? &advert : child(w.get(), parent.constData());
        // A parent's children are kept back to front; the last one is drawn in front.
        QStringList order;
        for (QObject *object : frame->children()) {
            // Putting each match at the front turns the order round to front to back. Children
            // that the row does not list are passed over, but a listed one that is missing makes
            // the comparison fail.
            if (object->isWidgetType() && frontToBack.contains(object->objectName()))
                order.prepend(object->objectName());
        }
        QCOMPARE(order, frontToBack);
    }

    void labelsSizedToTheirTextKeepTheirCorner_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("lblIntroX") << QByteArray("lblIntroX") << QPoint(464, 0);
        QTest::newRow("lblP1Close") << QByteArray("lblP1Close") << QPoint(464, 0);
        QTest::newRow("lblDisP2Main") << QByteArray("lblDisP2Main") << QPoint(16, 16);
        QTest::newRow("lblDisCRP1") << QByteArray("lblDisCRP1") << QPoint(168, 280);
        QTest::newRow("lblDisLoading") << QByteArray("lblDisLoading") << QPoint(157, 104);
        QTest::newRow("lblDisWinner") << QByteArray("lblDisWinner") << QPoint(155, 40);
        QTest::newRow("lblDisCongrats") << QByteArray("lblDisCongrats") << QPoint(8, 8);
    }
    void labelsSizedToTheirTextKeepTheirCorner()
    {
        QFETCH(QByteArray, name);
        QFETCH(QPoint, corner);
        auto *label = child<QLabel>(w.get(), name.constData());
        QCOMPARE(label->pos(), corner);
        const QFontMetrics metrics(label->font());
        // The width may differ from the measured text by one pixel either way; anything more means
        // the label was not sized to its text.
        QVERIFY2(qAbs(label->width() - metrics.horizontalAdvance(label->text())) <= 1,
            qPrintable(QString::number(label->width())));
    }

    void fontsResolveToTheStandIns_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        // The row names give points and the column pixels at 96 to the inch, so the size grows by
        // 96/72: 20.25 becomes 27, 8.25 becomes 11 and 21.75 becomes 29.
        QTest::newRow("Arial 20.25") << QByteArray("lblIntroPlay") << "Liberation Sans" << 27;
        QTest::newRow("Arial 9") << QByteArray("lblIntroX") << "Liberation Sans" << 12;
        QTest::newRow("Arial 8.25") << QByteArray("lblDisCRP1") << "Liberation Sans" << 11;
        QTest::newRow("MS Sans Serif 24") << QByteArray("lblDisLoading") << "Liberation Sans" << 32;
        QTest::newRow("MS Sans Serif 18") << QByteArray("txtP1") << "Liberation Sans" << 24;
        QTest::newRow("Arial Black 21.75") << QByteArray("lblDisWinner") << "DejaVu Sans" << 29;
    }
    void fontsResolveToTheStandIns()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        // QFontInfo tells which font is really used; the QFont itself would only repeat the family
        // and size that were asked for.
        const QFontInfo info(child(w.get(), name.constData())->font());
        QCOMPARE(info.family(), family);
        QCOMPARE(info.pixelSize(), pixels);
    }

    void theIntroShowsTheBorderTheBannerAndTheButton()
    {
        // At frame point (200, 50) the banner lies in front of the logo: it covers columns up to
        // 328 and rows 24 to 72, so black is expected there.
        Grab grab(w.get());
        // The frame covers the innermost two pixels of the left and top bands.
        COMPARE_RGB(grab.at(0, 100), white);
        COMPARE_RGB(grab.at(4, 100), greyLevel(153));
        COMPARE_RGB(grab.at(490, 100), white);
        COMPARE_RGB(grab.at(481, 100), greyLevel(51));
        COMPARE_RGB(grab.at(100, 310), white);
        COMPARE_RGB(grab.at(100, 0), white);
        // The banner box hides the logo until it has passed.
        COMPARE_RGB(grab.inFrame(200, 50), black);
        COMPARE_RGB(grab.inFrame(292, 252), grey);
        // Row 232 is the top row of shpPlay1, so this reads the button's light edge, whereas the
        // point before lies on its face.
        COMPARE_RGB(grab.inFrame(370, 232), white);
        // No other control of the intro covers this point, so the side tank must show through
        // unchanged.
        COMPARE_RGB(grab.inFrame(240, 182), onBlack({sideTank}, {240, 182}));
        // The timer's slot is called directly, so the banner moves exactly 75 steps however fast
        // the machine is.
        for (int step = 0; step < 75; ++step)
            w->tmrIntroTimer();
        Grab passed(w.get());
        // All three points lie inside the logo, which spans columns 16 to 340 and rows 16 to 80,
        // and all were under the banner at the start.
        for (QPoint point : {QPoint(200, 50), QPoint(60, 40), QPoint(300, 70)})
            COMPARE_RGB(passed.inFrame(point.x(), point.y()),
                onBlack({sideTank, {"logo", {16, 16}}}, point));
    }

    void theSetupScreenShowsTheChosenOption_data()
    {
        QTest::addColumn<int>("player");
        QTest::newRow("Player 1") << 1;
        QTest::newRow("Player 2") << 2;
    }
    void theSetupScreenShowsTheChosenOption()
    {
        QFETCH(int, player);
        // Both setup screens put their controls at the same places, so one set of points serves
        // for either player.
        w->ShowScreen(player == 1 ? Screen::Player1 : Screen::Player2);
        Grab before(w.get());
        COMPARE_RGB(before.inFrame(40, 100), highlight); // Human: filled
        // The box starts at row 64, so rows 64 to 66 are border and row 67 is the first row of the
        // fill. Column 24 + 80 is the middle of the edge, away from the corners.
        COMPARE_RGB(before.inFrame(24 + 80, 64 + 1), white); // its 3-pixel border
        COMPARE_RGB(before.inFrame(24 + 80, 64 + 3), highlight);
        COMPARE_RGB(before.inFrame(240 + 80, 64), white); // Computer: an outline...
        // The option not chosen has a border of just one row: the picture is back on the row after
        // it.
        COMPARE_RGB(before.inFrame(240 + 80, 64 + 1), onBlack({sideTank}, {240 + 80, 64 + 1}));
        COMPARE_RGB(before.inFrame(250, 100), onBlack({sideTank}, {250, 100})); // ...see-through
        // The name box ends at column 264, so this point lies at its far right, past a short name.
        COMPARE_RGB(before.inFrame(260, 250), black); // the name box
        COMPARE_RGB(before.inFrame(292, 252), grey); // the Next button face
        // A click on the other option must swap the two looks: Computer is filled, and the picture
        // shows through Human again.
        clickAt(child(w.get(), player == 1 ? "lblDisP1Comp" : "lblDisP2Comp"));
        Grab after(w.get());
        COMPARE_RGB(after.inFrame(250, 100), highlight);
        COMPARE_RGB(after.inFrame(40, 100), onBlack({sideTank}, {40, 100}));
    }

    void theLoadingScreenShowsTheSideTank()
    {
        w->ShowScreen(Screen::Loading);
        Grab grab(w.get());
        // The side tank starts at (40, 32), so this corner of the frame stays black.
        COMPARE_RGB(grab.inFrame(5, 5), black);
        COMPARE_RGB(grab.inFrame(240, 250), onBlack({sideTank}, {240, 250}));
    }

    void thePlayScreenShowsTheBarsAndTheField()
    {
        w->matchVars().strPlayers = "HH";
        w->ShowScreen(Screen::Play);
        // Held before the field is drawn, so that no tick changes the field between drawing and
        // grabbing.
        holdTimer(w.get(), "tmrPlay");
        w->host().DrawField();
        Grab grab(w.get());
        // The points lie near the middle of the two bars, which are 133 by 17 pixels.
        COMPARE_RGB(grab.inFrame(4 + 60, 4 + 8), highlight);
        COMPARE_RGB(grab.inFrame(336 + 60, 272 + 8), highlight);
        COMPARE_RGB(grab.inFrame(8, 24), grey); // sunken border, shadow side
        // The play picture is 457 by 241 pixels, so adding 456 and 240 to its corner gives its
        // last pixel, on the light side of the border.
        COMPARE_RGB(grab.inFrame(8 + 456, 24 + 240), white); // and its light side
        const QImage &bg = SpriteSheet::frmHold().picture(u"picBG");
        // The border takes two pixels on each side: the drawing's own (0, 0) is at 8 + 2 and 24 +
        // 2 in the frame, and later points add to that.
        COMPARE_RGB(grab.inFrame(10, 26), bg.pixel(0, 0) | 0xff000000);
        COMPARE_RGB(grab.inFrame(10 + 100, 26 + 120), bg.pixel(100, 120) | 0xff000000);
        // Half the bar gone: its right half shows the empty part.
        w->matchVars().shpP1TOPWidth = 1000;
        // The value is only a variable of the match; the bar on the screen follows once the host
        // has processed events.
        w->host().processEvents();
        Grab hit(w.get());
        // About half of the 133 pixels remain, so offset 60 is still filled and offset 100 is
        // already empty.
        COMPARE_RGB(hit.inFrame(4 + 60, 4 + 8), highlight);
        COMPARE_RGB(hit.inFrame(4 + 100, 4 + 8), activeBorder);
    }

    void thePlayScreensFirstPictureIsTheDrawnField()
    {
        // No tick has run yet: the first picture of the screen must already show the field,
        // with both tanks at their start places.
        w->matchVars().strPlayers = "CC";
        // Unlike the test before, this one does not call the host's DrawField: showing the screen
        // has to be enough.
        w->ShowScreen(Screen::Play);
        holdTimer(w.get(), "tmrPlay");
        Grab grab(w.get());
        const SpriteSheet &sheet = SpriteSheet::frmHold();
        const QImage &bg = sheet.picture(u"picBG");
        COMPARE_RGB(grab.inFrame(10 + 3, 26 + 200), bg.pixel(3, 200) | 0xff000000);
        QImage expected(
            PlaySurface::drawingWidth, PlaySurface::drawingHeight, QImage::Format_RGB32);
        // The expected picture is drawn from the same match variables into a plain image, without
        // a widget or scaling, and the callback does nothing.
        DrawField(expected, w->matchVars(), [](const std::string &) {});
        // The offsets of 10 and 15 lead from each tank's corner into its picture; the third point
        // checks the field between them.
        for (const QPoint p : {QPoint(w->matchVars().intP1X + 10, w->matchVars().intP1Y + 15),
                 QPoint(w->matchVars().intP2X + 10, w->matchVars().intP2Y + 15), QPoint(200, 120)})
            COMPARE_RGB(grab.inFrame(10 + p.x(), 26 + p.y()), expected.pixel(p));

        // Every pixel of the drawing area, at the device's pixel ratio: each drawing pixel is
        // a uniform block, in its place.
        const QImage shot
            = child(w.get(), "picPlay")->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int n = qRound(shot.devicePixelRatio());
        // picPlay is grabbed alone, so the drawing's place is taken from the surface's own corner
        // and not from the frame's.
        const QPoint at = PlaySurface::drawingRect().topLeft();
        int wrong = 0;
        // Runs over device pixels and divides back to the drawing: at scale 2, device columns 6
        // and 7 both have to match drawing column 3.
        for (int y = 0; y < expected.height() * n; ++y)
            for (int x = 0; x < expected.width() * n; ++x)
                if ((shot.pixel(at.x() * n + x, at.y() * n + y) | 0xff000000)
                    != (expected.pixel(x / n, y / n) | 0xff000000))
                    ++wrong;
        // The count is checked once at the end, so a failure shows how much of the picture is
        // wrong and not just the first pixel.
        QCOMPARE(wrong, 0);
    }

    void theGameOverScreenShowsItsButtons()
    {
        w->ShowScreen(Screen::Over);
        Grab grab(w.get());
        // Column 376 runs through the middle of both buttons. Rows 168 and 216 are their top
        // edges, and rows 205 and 253 lie on their faces, three pixels above the last row.
        COMPARE_RGB(grab.inFrame(376, 205), grey);
        COMPARE_RGB(grab.inFrame(376, 168), activeBorder);
        COMPARE_RGB(grab.inFrame(376, 253), grey);
        COMPARE_RGB(grab.inFrame(376, 216), activeBorder);
        COMPARE_RGB(grab.inFrame(100, 150), black);
    }

    void theAdvertShowsItsPictureInAFrame()
    {
        AnsweringOpener opener(33);
        AdvertWindow advert(opener, QStringLiteral("https://site.example"));
        advert.show();
        // The advert is read with at and not inFrame, because its picture starts in the window's
        // own corner, without the main window's bands.
        Grab grab(&advert);
        COMPARE_RGB(grab.at(1, 1), black);
        COMPARE_RGB(grab.at(100, 198), black);
        COMPARE_RGB(grab.at(347, 100), black);
        // The points are well inside the black frame, so they show the picture itself, unscaled
        // from (0, 0).
        for (QPoint point : {QPoint(20, 20), QPoint(300, 60), QPoint(200, 150)})
            COMPARE_RGB(grab.at(point.x(), point.y()), onBlack({{"advert", {0, 0}}}, point));
    }
};

// The main function made here creates the application, which reads QT_SCALE_FACTOR as it starts.
// The scale therefore has to come from outside, and no test can change it.
QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
