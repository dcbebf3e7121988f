// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tests/media/SyntheticSheet.h"

#include <stdexcept>

namespace tarnwick::test {

namespace {

QImage filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A tank pair: the mask black over the hull box, the image the hull colour there.
void tank(const HullBox &box, QRgb hull, QImage &mask, QImage &image)
{
    // Both pictures are replaced whole, so the caller can reuse the same two images for the next
    // tank. The box edges are inclusive, and the box must lie within 20 by 35.
    mask = filled(20, 35, SyntheticSheet::white);
    image = filled(20, 35, SyntheticSheet::black);
    for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x) {
            mask.setPixel(x, y, SyntheticSheet::black);
            image.setPixel(x, y, hull);
        }
}

QRgb grey(int level)
{
    return qRgb(level, level, level);
}

// The band a pixel lies in, counted from the outer side.
QRgb band(int depth)
{
    // Each band is two pixels wide: depths 0 and 1 take entry 0, depths 8 and 9 take entry 4.
    // Callers must keep the depth from 0 to 9.
    return grey(bandGreys[depth / 2]);
}

} // namespace

// Writes each picture as a PNG into the temporary folder and then opens a SpriteSheet on it. Names
// in leaveOut are matched exactly, without ".png", and get no file.
SyntheticSheet::SyntheticSheet(const QStringList &leaveOut)
{
    if (!dir.isValid())
        throw std::runtime_error("no temporary folder for the synthetic sheet");
    auto save = [&](const QString &name, const QImage &image) {
        if (!leaveOut.contains(name))
            image.save(dir.filePath(name + QStringLiteral(".png")));
    };

    QImage mask, image;
    tank(blueHullBox, blueHull, mask, image);
    // Set after tank(), which would otherwise overwrite it; only the blue pair has this pixel.
    mask.setPixel(outlineX, outlineY, outlineGrey);
    image.setPixel(outlineX, outlineY, outlineInk);
    save("picBlueMask", mask);
    save("picBlue", image);
    tank(woodHullBox, woodHull, mask, image);
    save("PicWoodMask", mask);
    save("PicWood", image);

    // Shots: the top row and the middle of the second row show through.
    QImage shotMask = filled(3, 8, black);
    QImage shotDown = filled(3, 8, downFlame);
    for (QImage *picture : {&shotMask, &shotDown}) {
        // A see-through pixel is white in the mask and black in the picture, so the same places
        // are marked in both.
        const QRgb clear = picture == &shotMask ? white : black;
        for (int x = 0; x < 3; ++x)
            picture->setPixel(x, 0, clear);
        picture->setPixel(1, 1, clear);
    }
    save("picShotDownMask", shotMask);
    save("picShotDown", shotDown);
    // Flipping moves the clear top row to row 7 and the clear pixel (1, 1) to (1, 6). Only flame
    // pixels are then recoloured, which leaves the clear ones black; the mask is flipped the same
    // way to stay aligned.
    QImage shotUp = shotDown.mirrored(false, true);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 3; ++x)
            if (shotUp.pixel(x, y) == downFlame)
                shotUp.setPixel(x, y, upFlame);
    save("picShotUpMask", shotMask.mirrored(false, true));
    save("picShotUp", shotUp);

    QImage bg(473, 293, QImage::Format_RGB32);
    for (int y = 0; y < bg.height(); ++y)
        for (int x = 0; x < bg.width(); ++x)
            bg.setPixel(x, y, bgPixel(x, y));
    save("picBG", bg);
    save("picBomb", filled(5, 12, grey(128)));
    // An all-black mask has no see-through pixel, so the bomb covers its full 5 by 12 box.
    save("picBombMask", filled(5, 12, black));

    QImage left(10, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 10; ++x)
            left.setPixel(x, y, band(x));
    save("picBorderLeft", left);
    // Mirrored so that the outer side, x = 0 on the left border, becomes x = 9 here.
    save("picBorderRight", left.mirrored(true, false));
    QImage top(3, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 3; ++x)
            top.setPixel(x, y, band(y));
    save("picBorderTop", top);
    save("picBorderBottom", top.mirrored(false, true));

    // The corner bends the bands: a pixel's band is its distance from the nearer outer side.
    QImage tl(13, 13, QImage::Format_RGB32);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x)
            tl.setPixel(x, y, std::min(x, y) < 10 ? band(std::min(x, y)) : black);
    save("picBorderTL", tl);
    save("picBorderTR", tl.mirrored(true, false));
    save("picBorderBL", tl.mirrored(false, true));
    save("picBorderBR", tl.mirrored(true, true));
    save("picBorderCor", filled(13, 13, black));

    // Comes last, when the folder already holds its final set of files.
    loaded = std::make_unique<SpriteSheet>(dir.path());
}

} // namespace tarnwick::test
