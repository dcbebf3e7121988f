// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// artgen: writes every picture of the game and the uninstaller into a folder.
//   artgen OUTDIR
#include "tools/artgen/ScreenArt.h"
#include "tools/artgen/SpriteArt.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen OUTDIR\n");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    QMap<QString, QImage> pictures = artgen::spriteSheetPictures();
    pictures.insert(artgen::screenPictures(pictures));
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        const QString path = QDir(outDir).filePath(it.key());
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !it.value().save(path, "PNG")) {
            std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    std::printf("artgen: %lld pictures in %s\n", static_cast<long long>(pictures.size()),
        qPrintable(outDir));
    return 0;
}
