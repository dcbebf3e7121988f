// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The drawing functions with the game's own compiled-in pictures.
#include "media/Drawing.h"
#include "media/SpriteSheet.h"
#include "tests/media/PixelTesting.h"

#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

// Expected size of one sheet picture. The table of these is checked in both directions: each row
// against the sheet, and the number of rows against the sheet's list of names.
struct PictureSize
{
    const char *name;
    int width;
    int height;
};

// Every picture of the sheet, at the size the game is laid out for.
constexpr PictureSize sheetSizes[] = {
    {"picBlue", 20, 35},
    {"picBlueMask", 20, 35},
    {"PicWood", 20, 35},
    {"PicWoodMask", 20, 35},
    {"picShotDown", 3, 8},
    {"picShotDownMask", 3, 8},
    {"picShotUp", 3, 8},
    {"picShotUpMask", 3, 8},
    {"picBG", 473, 293},
    {"picBomb", 5, 12},
    {"picBombMask", 5, 12},
    {"picBorderLeft", 10, 3},
    {"picBorderRight", 10, 3},
    {"picBorderTop", 3, 10},
    {"picBorderBottom", 3, 10},
    {"picBorderCor", 13, 13},
    {"picBorderTL", 13, 13},
    {"picBorderTR", 13, 13},
    {"picBorderBR", 13, 13},
    {"picBorderBL", 13, 13},
};

TEST(RealSheet, HoldsEveryPictureAtItsSizeAs32BitColour)
{
    const SpriteSheet &sheet = SpriteSheet::frmHold();
    for (const PictureSize &p : sheetSizes) {
        const QString name = QString::fromLatin1(p.name);
        // Fatal, so that a picture that cannot be fetched ends the test under its name before its
        // size and format are asked for.
        ASSERT_NO_THROW(sheet.picture(name)) << p.name;
        EXPECT_EQ(sheet.width(name), p.width) << p.name;
        EXPECT_EQ(sheet.height(name), p.height) << p.name;
        EXPECT_EQ(sheet.picture(name).format(), QImage::Format_RGB32) << p.name;
    }
    // Catches a picture added to the sheet without a row in the table, which the loop above would
    // never visit.
    EXPECT_EQ(std::size(sheetSizes), SpriteSheet::pictureNames().size());
}

// Compares addresses, not contents: the fixture and tests here keep references to the sheet and
// its pictures, so repeated calls must return the same objects.
TEST(RealSheet, IsOneSheetForTheWholeRun)
{
    EXPECT_EQ(&SpriteSheet::frmHold(), &SpriteSheet::frmHold());
    EXPECT_EQ(&SpriteSheet::frmHold().picture(u"picBG"), &SpriteSheet::frmHold().picture(u"picBG"));
}

// Written with the alpha byte set, because word() returns the whole 32-bit word and the
// comparisons include it.
constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb grey51 = 0xFF333333;
constexpr QRgb black = 0xFF000000;

struct WindowPixel
{
    int x;
    int y;
    QRgb expected;
};

TEST(RealBorder, WindowDrawingShowsTheBandsAndCornerOnBlack)
{
    // Passed in null; DrawBorder itself has to give it the window's size.
    QImage drawing;
    DrawBorder(drawing, QColor(0, 0, 0));
    // Must be fatal: word() reads scan lines without a bounds check, so the coordinates below are
    // only valid at this size.
    ASSERT_EQ(drawing.size(), QSize(491, 311));
    // The points sit at the limits of the bands: column 9 is the last of the 10-pixel left band,
    // 490 and 310 are the last column and row, and (12, 12) is the innermost pixel of the 13 x 13
    // corner.
    for (const WindowPixel &p :
        {WindowPixel{0, 100, white}, WindowPixel{9, 100, grey51}, WindowPixel{490, 100, white},
            WindowPixel{100, 310, white}, WindowPixel{12, 12, black}, WindowPixel{245, 155, black}})
        EXPECT_EQ(hex(word(drawing, p.x, p.y)), hex(p.expected)) << p.x << "," << p.y;
}

class RealBorderOnColour : public ::testing::TestWithParam<QRgb>
{
};

// Edge tiles, drawn through themselves, keep only the bits the background lacks; the corners
// are cleared by their black mask first and show exactly.
TEST_P(RealBorderOnColour, EdgesLoseTheBackgroundBitsCornersStayExact)
{
    const QRgb background = GetParam();
    const SpriteSheet &sheet = SpriteSheet::frmHold();
    QImage drawing;
    DrawBorder(drawing, QColor::fromRgb(background));
    // Models an edge tile drawn with itself as mask. On background 0xFF0FF055 a tile pixel
    // 0xFF333333 keeps 0xFF300322. The complement clears the alpha byte, so it is put back at the
    // end.
    const auto without = [background](QRgb tile) { return (tile & ~background) | 0xFF000000; };

    const QImage &left = sheet.picture(u"picBorderLeft");
    const QImage &right = sheet.picture(u"picBorderRight");
    const QImage &top = sheet.picture(u"picBorderTop");
    const QImage &bottom = sheet.picture(u"picBorderBottom");
    // d runs across the thickness of each band, with the right one starting at 491 - 10 = 481 and
    // the bottom one at 311 - 10 = 301. Position 100 lies clear of the corners, and as the tiles
    // repeat every 3 pixels from 0, it shows tile row or column 100 % 3 = 1.
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(hex(word(drawing, d, 100)), hex(without(left.pixel(d, 100 % 3)))) << d;
        EXPECT_EQ(hex(word(drawing, 481 + d, 100)), hex(without(right.pixel(d, 100 % 3)))) << d;
        EXPECT_EQ(hex(word(drawing, 100, d)), hex(without(top.pixel(100 % 3, d)))) << d;
        EXPECT_EQ(hex(word(drawing, 100, 301 + d)), hex(without(bottom.pixel(100 % 3, d)))) << d;
    }
    // A corner picture and where its top left pixel lands. The far corners start at 491 - 13 = 478
    // and 311 - 13 = 298.
    struct Corner
    {
        QStringView name;
        int left;
        int top;
    };
    for (const Corner &c : {Corner{u"picBorderTL", 0, 0}, Corner{u"picBorderTR", 478, 0},
             Corner{u"picBorderBR", 478, 298}, Corner{u"picBorderBL", 0, 298}}) {
        const QImage &picture = sheet.picture(c.name);
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 13; ++x)
                ASSERT_EQ(hex(word(drawing, c.left + x, c.top + y)), hex(picture.pixel(x, y)))
                    << c.name.toString().toStdString() << " " << x << "," << y;
    }
    // The inside of the window keeps the plain background colour.
    EXPECT_EQ(hex(word(drawing, 245, 155)), hex(background | 0xFF000000));
}

// Black takes no bits from the edge tiles, the second colour takes a different set from each
// channel, and the grey takes the top bit of each, turning white into 0xFF7F7F7F.
INSTANTIATE_TEST_SUITE_P(
    Backgrounds, RealBorderOnColour, ::testing::Values(0xFF000000, 0xFF0FF055, 0xFF808080));

// Draws fields from a common start, so that a test can compare a field with and without one
// change. GoogleTest builds a new fixture for each test, so errors starts empty and then gathers
// reports from every draw in that test.
class RealField : public ::testing::Test
{
protected:
    // The match's start positions with the layout's surface.
    static MatchVars startOfMatch()
    {
        MatchVars v;
        v.blnShowBG = vbTrue;
        v.intP1X = 218;
        v.intP1Y = 5;
        v.intP2X = 216;
        v.intP2Y = 197;
        // Six slots a side let the tests set shots by index, up to 5.
        v.P1Shots.resize(6);
        v.P2Shots.resize(6);
        return v;
    }
    QImage draw(const MatchVars &v)
    {
        // Filled with green first, so a pixel that DrawField left alone would stand out against
        // the expected art.
        QImage s = surface(453, 237, 0xFF00FF00);
        DrawField(s, v, [this](const std::string &e) { errors.push_back(e); });
        return s;
    }
    std::vector<std::string> errors;
    const SpriteSheet &sheet = SpriteSheet::frmHold();
};

TEST_F(RealField, BackgroundShowsItsTopLeftPartExactly)
{
    MatchVars v = startOfMatch();
    const QImage s = draw(v);
    ASSERT_TRUE(errors.empty());
    const QImage &bg = sheet.picture(u"picBG");
    // The four corners of the surface and a point clear of both tanks. The background is 20 pixels
    // wider and 56 taller than the surface, so matching corners rule out scaling or centring.
    for (const auto &[x, y] : {std::pair{0, 0}, {452, 0}, {0, 236}, {452, 236}, {100, 120}})
        EXPECT_EQ(hex(word(s, x, y)), hex(bg.pixel(x, y))) << x << "," << y;
}

// A sprite drawn into a field changes exactly its opaque pixels (mask black) to the image's
// and leaves the rest of the field as it was, whatever lies beneath.
void expectStampedOnce(const QImage &before, const QImage &after, const QImage &mask,
    const QImage &image, int left, int top)
{
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            // Field position in the sprite's own coordinates. With left at 224, field column 226
            // is sprite column 2, the last of a 3-pixel shot; column 227 falls outside and must be
            // unchanged.
            const int sx = x - left, sy = y - top;
            QRgb expected = word(before, x, y);
            if (sx >= 0 && sx < mask.width() && sy >= 0 && sy < mask.height()
                && mask.pixel(sx, sy) == black)
                expected = image.pixel(sx, sy);
            // A mismatch leaves only this helper; the calling test carries on with its next step.
            ASSERT_EQ(hex(word(after, x, y)), hex(expected)) << x << "," << y;
        }
}

TEST_F(RealField, ShotsCoverOnlyTheirOpaquePixelsOverTankAndGround)
{
    const MatchVars bare = startOfMatch();
    const QImage before = draw(bare);
    MatchVars v = bare;
    v.P1Shots[3] = ShotRec{vbTrue, 224, 200}; // over Player 2's hull
    QImage after = draw(v);
    expectStampedOnce(
        before, after, sheet.picture(u"picShotDownMask"), sheet.picture(u"picShotDown"), 224, 200);

    // Starts again from the bare field, not from v, so that before remains the right baseline and
    // only the new shot differs.
    MatchVars up = bare;
    up.P2Shots[5] = ShotRec{vbTrue, 40, 60}; // over the bare ground
    after = draw(up);
    expectStampedOnce(
        before, after, sheet.picture(u"picShotUpMask"), sheet.picture(u"picShotUp"), 40, 60);
    EXPECT_TRUE(errors.empty());
}

TEST_F(RealField, ShotTopRowAndSecondRowMiddleShowTheTankBeneath)
{
    MatchVars v = startOfMatch();
    const QImage before = draw(v);
    v.P1Shots[0] = ShotRec{vbTrue, 224, 200};
    const QImage after = draw(v);
    // Places where the shot is transparent: its whole top row and the middle of its second.
    for (const auto &[x, y] : {std::pair{224, 200}, {225, 200}, {226, 200}, {225, 201}})
        EXPECT_EQ(hex(word(after, x, y)), hex(word(before, x, y))) << x << "," << y;
    // Row 207 is the shot's last, 200 + 7. Without this check the test would also pass if the shot
    // were never drawn.
    EXPECT_NE(hex(word(after, 224, 207)), hex(word(before, 224, 207))); // the yellow tip
}

} // namespace
} // namespace tarnwick::test
