// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// artpack IN.png OUT: the build's step that stores a picture decoded, so the game shows it
// without decoding it at start-up. The pixels are Qt's own decoding of the PNG.
#include "media/PackedPicture.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: artpack IN.png OUT\n");
        return 2;
    }
    QImageReader reader(QFile::decodeName(argv[1]));
    const QImage picture = reader.read();
    if (picture.isNull()) {
        std::fprintf(stderr, "artpack: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    const QByteArray packed = tarnwick::packPicture(picture);
    if (packed.isEmpty()) {
        std::fprintf(stderr, "artpack: %s: only 32-bit RGB pictures are packed\n", argv[1]);
        return 1;
    }
    QSaveFile out(QFile::decodeName(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(packed) != packed.size() || !out.commit()) {
        std::fprintf(stderr, "artpack: %s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
