// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "media/SpriteSheet.h"
#include "tests/media/PixelTesting.h"
#include "tests/media/SyntheticSheet.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace tarnwick::test {
namespace {

// Gives back the text of the std::runtime_error that picture() throws, or an empty string when it
// throws nothing. A search for a name in the result therefore fails both for a missing error and
// for one with the wrong text. An exception of another type passes through and fails the test.
std::string thrownBy(const SpriteSheet &sheet, QStringView name)
{
    try {
        sheet.picture(name);
    } catch (const std::runtime_error &error) {
        return error.what();
    }
    return {};
}

TEST(SpriteSheet, UnknownNameIsAnErrorThatNamesIt)
{
    const SyntheticSheet art;
    const std::string message = thrownBy(art.sheet(), u"picRed");
    EXPECT_NE(message.find("picRed"), std::string::npos) << message;
    EXPECT_THROW(art.sheet().width(u"picblue"), std::runtime_error); // names are exact
}

TEST(SpriteSheet, MissingPictureIsAClearErrorAndTheOthersStillLoad)
{
    // Building the sheet without picBG must succeed: the error is expected from picture(), for
    // that name alone.
    const SyntheticSheet art({"picBG"});
    const std::string message = thrownBy(art.sheet(), u"picBG");
    EXPECT_NE(message.find("picBG"), std::string::npos) << message;
    EXPECT_NE(message.find("could not be loaded"), std::string::npos) << message;
    EXPECT_EQ(art.sheet().width(u"picBlue"), 20);
    EXPECT_EQ(art.sheet().height(u"picShotUpMask"), 8);
}

TEST(SpriteSheet, DamagedPictureFileIsReportedLikeAMissingOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("picBorderCor.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists and begins with the PNG signature, but no image data follows, so decoding
    // fails rather than opening.
    file.write("\x89PNG\r\n\x1a\n not really");
    file.close();
    const SpriteSheet sheet(dir.path());
    EXPECT_NE(thrownBy(sheet, u"picBorderCor").find("picBorderCor"), std::string::npos);
}

TEST(SpriteSheet, PalettePicturesComeOutAsExact32BitColours)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage palette(3, 8, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(0, 51, 0), qRgb(255, 153, 0), qRgb(0, 0, 0)});
    palette.fill(2);
    // On an indexed image setPixel takes a place in the colour table, not a colour. Index 0 at (0,
    // 1) is qRgb(0, 51, 0), which must come out as 0xFF003300, since 51 is 0x33 and RGB32 keeps
    // the top byte at 0xFF.
    palette.setPixel(0, 1, 0);
    palette.setPixel(2, 5, 1);
    ASSERT_TRUE(palette.save(dir.filePath("picShotDown.png")));
    const SpriteSheet sheet(dir.path());
    const QImage &p = sheet.picture(u"picShotDown");
    EXPECT_EQ(p.format(), QImage::Format_RGB32);
    EXPECT_EQ(hex(word(p, 0, 1)), hex(0xFF003300));
    EXPECT_EQ(hex(word(p, 2, 5)), hex(0xFFFF9900));
    EXPECT_EQ(hex(word(p, 1, 1)), hex(0xFF000000));
}

TEST(SpriteSheet, SizesAreThoseOfThePictureFiles)
{
    // Nothing is assumed about sizes: a sheet of odd sizes reports exactly those.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 7 by 2 differs from the 20 by 35 that SyntheticSheet gives picBlue.
    QImage odd(7, 2, QImage::Format_RGB32);
    odd.fill(Qt::black);
    ASSERT_TRUE(odd.save(dir.filePath("picBlue.png")));
    const SpriteSheet sheet(dir.path());
    EXPECT_EQ(sheet.width(u"picBlue"), 7);
    EXPECT_EQ(sheet.height(u"picBlue"), 2);
}

} // namespace
} // namespace tarnwick::test
