// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Pictures stored decoded: the same pixels as the PNG they come from, and anything that is
// not a whole packed picture refused.
#include "media/PackedPicture.h"
#include "media/SpriteSheet.h"

#include <QDir>
#include <QResource>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

// Reference side of the comparisons, read by Qt's own image loading. A name without a PNG gives a
// null image instead of an error.
QImage decodedPng(const QString &name)
{
    return QImage(QStringLiteral(":/art/") + name + QStringLiteral(".png"));
}

// Unpacks the stored resource directly and not through compiledArt, which also serves pictures
// from their PNG and would hide a missing packed copy. The view covers the resource's bytes as
// stored, without inflating them.
QImage packedCopy(const QString &name)
{
    const QResource packed(QStringLiteral(":/art/decoded/") + name);
    if (!packed.isValid())
        return {};
    return unpackPicture(
        QByteArrayView(reinterpret_cast<const char *>(packed.data()), packed.size()));
}

TEST(PackedArt, EveryPackedPictureIsItsPngPixelForPixel)
{
    const QStringList packed = QDir(QStringLiteral(":/art/decoded")).entryList(QDir::Files);
    // What the first picture shows and the whole sprite sheet are kept decoded.
    for (const QStringView name : SpriteSheet::pictureNames())
        EXPECT_TRUE(packed.contains(name.toString())) << name.toString().toStdString();
    for (const char *name : {"icon", "sideTank", "introWood", "logo", "introBomb", "banner"})
        EXPECT_TRUE(packed.contains(QLatin1String(name))) << name;

    // An empty folder would skip this loop without a failure; the name checks above rule that out.
    for (const QString &name : packed) {
        SCOPED_TRACE(name.toStdString());
        const QResource resource(QStringLiteral(":/art/decoded/") + name);
        // Stored as they are: a compressed copy would be inflated at start-up.
        EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression);
        const QImage png = decodedPng(name);
        // Both null checks must end the test, because two null images compare equal and the
        // comparisons below would pass.
        ASSERT_FALSE(png.isNull());
        const QImage unpacked = packedCopy(name);
        ASSERT_FALSE(unpacked.isNull());
        EXPECT_EQ(unpacked.format(), png.format());
        EXPECT_EQ(unpacked, png);
        // The loader's own path must give the same picture as the direct unpacking above.
        EXPECT_EQ(compiledArt(name), png);
    }
}

TEST(PackedArt, PicturesWithoutAPackedCopyComeFromTheirPng)
{
    for (const char *name : {"advert", "icons/tarnwick-16"}) {
        const QString picture = QLatin1String(name);
        EXPECT_EQ(compiledArt(picture), decodedPng(picture)) << name;
    }
    EXPECT_TRUE(compiledArt(u"noSuchPicture").isNull());
}

TEST(PackedPicture, RoundTripsBothFormatsAtOddSizes)
{
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        QImage picture(7, 3, format);
        // Colour and alpha vary with the position, so misplaced rows or swapped channels show:
        // pixel (6, 2) gets red 180, green 140, blue 8 and alpha 105. In RGB32, setPixel stores
        // the alpha as opaque.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgba(x * 30, y * 70, x + y, 17 * x + 3));
        const QImage back = unpackPicture(packPicture(picture));
        EXPECT_EQ(back.format(), format);
        EXPECT_EQ(back, picture);
    }
    // Palette and other formats are not packed; the PNG is kept for them.
    EXPECT_TRUE(packPicture(QImage(4, 4, QImage::Format_Indexed8)).isEmpty());
    EXPECT_TRUE(packPicture(QImage()).isEmpty());
}

// One way to spoil a good packing: apply edits the bytes in place, and what names the case when it
// fails.
struct Damage
{
    const char *what;
    std::function<void(QByteArray &)> apply;
};

// Overwrites one little-endian header field: width at offset 4, height at 8, format at 12. The
// four bytes from offset on must exist already, since nothing here grows the array.
void setField(QByteArray &bytes, int offset, quint32 value)
{
    qToLittleEndian<quint32>(value, bytes.data() + offset);
}

TEST(PackedPicture, RefusesAnythingButOneWholePicture)
{
    // 5 x 4 pixels of 4 bytes make 80 bytes after the 16-byte header. A width of 6 would need 96,
    // so that case below must be refused.
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    const QByteArray good = packPicture(picture);
    // If the undamaged bytes were refused too, every case below would pass without proving
    // anything.
    ASSERT_FALSE(unpackPicture(good).isNull());

    const Damage damages[] = {
        {"empty", [](QByteArray &b) { b.clear(); }},
        {"header cut short", [](QByteArray &b) { b.truncate(10); }},
        {"header alone", [](QByteArray &b) { b.truncate(16); }},
        {"last row cut short", [](QByteArray &b) { b.chop(1); }},
        {"a byte too many", [](QByteArray &b) { b.append('\0'); }},
        {"another magic", [](QByteArray &b) { b[0] = 'P'; }},
        {"no width", [](QByteArray &b) { setField(b, 4, 0); }},
        {"no height", [](QByteArray &b) { setField(b, 8, 0); }},
        {"width of the wrong size", [](QByteArray &b) { setField(b, 4, 6); }},
        {"a side of four billion", [](QByteArray &b) { setField(b, 8, 0xFFFFFFFFu); }},
        // (2^30 + 5) x 4 pixels of 4 bytes, counted in 32 bits, is exactly the bytes given.
        {"a size that wraps", [](QByteArray &b) { setField(b, 4, 0x40000005u); }},
        {"a palette format", [](QByteArray &b) { setField(b, 12, QImage::Format_Indexed8); }},
        {"an unknown format", [](QByteArray &b) { setField(b, 12, 9999); }},
    };
    for (const Damage &damage : damages) {
        // The copy detaches from good at its first change, so damages never add up from one case
        // to the next.
        QByteArray bytes = good;
        damage.apply(bytes);
        EXPECT_TRUE(unpackPicture(bytes).isNull()) << damage.what;
    }
}

} // namespace
} // namespace tarnwick::test
