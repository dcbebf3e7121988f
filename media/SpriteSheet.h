// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>
#include <QStringView>
#include <array>
#include <functional>

namespace tarnwick {

/// The sprite sheet: every picture the game draws with its own code, addressable by name,
/// loaded from the compiled-in art at the first read and never changed afterwards.
class SpriteSheet
{
public:
    /// The one sheet of the run, loaded on first use.
    static const SpriteSheet &frmHold();

    /// A sheet read from "<folder>/<name>.png" for each picture name; frmHold() reads ":/art".
    /// A picture that cannot be read is remembered as missing and reported when it is used.
    explicit SpriteSheet(const QString &folder);

    /// The picture of that name (Format_RGB32). Throws std::runtime_error for an unknown name
    /// and for a picture that could not be loaded.
    const QImage &picture(QStringView name) const;
    int width(QStringView name) const { return picture(name).width(); }
    int height(QStringView name) const { return picture(name).height(); }
    /// The same for a name in Latin-1, as the rules hold theirs, compared without a copy.
    const QImage &picture(QLatin1String name) const;
    int width(QLatin1String name) const { return picture(name).width(); }
    int height(QLatin1String name) const { return picture(name).height(); }

    static constexpr int pictureCount = 20;
    /// The names of the sheet's pictures, in the order the sheet lists them.
    static const std::array<QStringView, pictureCount> &pictureNames();

private:
    SpriteSheet();
    template <typename Name> const QImage &find(Name name) const;
    /// Each picture from read(name, "<folder>/<name>.png"); that path names it in errors.
    SpriteSheet(
        const QString &folder, const std::function<QImage(QStringView, const QString &)> &read);

    struct Entry
    {
        QStringView name;
        QImage image;
        QString source; ///< where it was read from, for the error text
    };
    // A fixed table searched by name: lookups happen twice per sprite copy and must not allocate.
    std::array<Entry, pictureCount> pictures;
};

} // namespace tarnwick
