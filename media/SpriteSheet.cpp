// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "media/SpriteSheet.h"

#include "media/PackedPicture.h"

#include <stdexcept>

namespace tarnwick {

namespace {

// Fills a fixed table of named pictures in the constructor and answers lookups from it by a linear
// search. Two constructors delegate to a third and differ only in the reader they pass:
// compiled-in art found by name, or image files found by path. A picture that cannot be read
// leaves a null image in its entry and loading goes on; find() throws when that picture is asked
// for.
const QString artFolder = QStringLiteral(":/art");

} // namespace

const std::array<QStringView, SpriteSheet::pictureCount> &SpriteSheet::pictureNames()
{
    // The position here is also the picture's index in the table. Names are compared with their
    // case, so "PicWood" and "picBlue" must be asked for as spelt. The views point at literals, so
    // the copies in the entries stay valid for the whole run.
    static const std::array<QStringView, pictureCount> names{
        u"picBlue",
        u"picBlueMask",
        u"PicWood",
        u"PicWoodMask",
        u"picShotDown",
        u"picShotDownMask",
        u"picShotUp",
        u"picShotUpMask",
        u"picBG",
        u"picBomb",
        u"picBombMask",
        u"picBorderLeft",
        u"picBorderRight",
        u"picBorderTop",
        u"picBorderBottom",
        u"picBorderCor",
        u"picBorderTL",
        u"picBorderTR",
        u"picBorderBR",
        u"picBorderBL",
    };
    return names;
}

const SpriteSheet &SpriteSheet::frmHold()
{
    // Constructed at the first call, and by one thread even if several arrive together.
    static const SpriteSheet sheet;
    return sheet;
}

SpriteSheet::SpriteSheet()
    : SpriteSheet(artFolder, [](QStringView name, const QString &) { return compiledArt(name); })
{ }

SpriteSheet::SpriteSheet(const QString &folder)
    : SpriteSheet(folder, [](QStringView, const QString &source) { return QImage(source); })
{ }

SpriteSheet::SpriteSheet(
    const QString &folder, const std::function<QImage(QStringView, const QString &)> &read)
{
    const auto &names = pictureNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        Entry &entry = pictures[i];
        entry.name = names[i];
        // The folder ":/art" and the name "picBlue" give ":/art/picBlue.png".
        entry.source = folder + u'/' + names[i].toString() + QStringLiteral(".png");
        const QImage loaded = read(names[i], entry.source);
        // Raster AND/XOR work on the colour bits of 32-bit pixels; palette art is widened here.
        if (!loaded.isNull())
            entry.image = loaded.convertToFormat(QImage::Format_RGB32);
    }
}

// A template so that UTF-16 and Latin-1 names are each compared directly, without a conversion.
// The reference returned points into the table and lasts as long as the sheet.
template <typename Name> const QImage &SpriteSheet::find(Name name) const
{
    for (const Entry &entry : pictures) {
        if (entry.name != name)
            continue;
        if (entry.image.isNull())
            throw std::runtime_error("The picture " + name.toString().toStdString()
                + " could not be loaded from " + entry.source.toStdString() + ".");
        return entry.image;
    }
    throw std::runtime_error(
        "The sprite sheet has no picture named \"" + name.toString().toStdString() + "\".");
}

const QImage &SpriteSheet::picture(QStringView name) const
{
    return find(name);
}

const QImage &SpriteSheet::picture(QLatin1String name) const
{
    return find(name);
}

} // namespace tarnwick
