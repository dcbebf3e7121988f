// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRgb>
#include <cstdio>
#include <string>

namespace tarnwick::test {

/// Pixels as 0xAARRGGBB text, so a failing comparison shows which bits differ.
inline std::string hex(QRgb pixel)
{
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(pixel));
    return text;
}

inline QImage surface(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

/// The raw 32-bit word, alpha byte included.
inline QRgb word(const QImage &image, int x, int y)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
}

} // namespace tarnwick::test
