// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "media/SpriteSheet.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace tarnwick::test {

/// A sprite sheet of small, plainly coloured pictures written to a temporary folder, so that
/// every pixel a test expects can be worked out by hand. The sizes are those of the game's art.
class SyntheticSheet
{
public:
    static constexpr QRgb white = 0xFFFFFFFF;
    static constexpr QRgb black = 0xFF000000;
    static constexpr QRgb blueHull = 0xFF2020C0;
    static constexpr QRgb woodHull = 0xFFC08040;
    static constexpr QRgb downFlame = 0xFFFFFF00;
    static constexpr QRgb upFlame = 0xFF00FFFF;
    static constexpr QRgb outlineGrey = 0xFF808080; ///< the one soft-edge pixel of picBlueMask
    static constexpr QRgb outlineInk = 0xFF000040; ///< picBlue's colour at that pixel
    static constexpr int outlineX = 4;
    static constexpr int outlineY = 10;

    /// The background's pixel at (x, y): every pixel differs, so a shifted copy shows.
    static QRgb bgPixel(int x, int y)
    {
        return qRgb(x & 0xFF, y & 0xFF, 0x40 | ((x >> 8) << 4) | (y >> 8));
    }

    /// Writes all twenty pictures except those named in `leaveOut`.
    explicit SyntheticSheet(const QStringList &leaveOut = {});

    const SpriteSheet &sheet() const { return *loaded; }
    QString folder() const { return dir.path(); }

private:
    QTemporaryDir dir;
    std::unique_ptr<SpriteSheet> loaded;
};

/// A sprite's opaque area in the synthetic tanks: hull columns and rows, inclusive.
struct HullBox
{
    int left, top, right, bottom;
};
inline constexpr HullBox blueHullBox{5, 1, 14, 27};
inline constexpr HullBox woodHullBox{5, 4, 14, 30};

/// The five grey bands of the border pieces, outermost first, two pixels each.
inline constexpr int bandGreys[5] = {255, 204, 153, 102, 51};

} // namespace tarnwick::test
