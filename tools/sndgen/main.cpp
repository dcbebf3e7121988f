// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// sndgen: synthesizes the game's two sound effects into a folder.
//   sndgen OUTDIR   writes OUTDIR/Shot.wav and OUTDIR/Hit.wav
#include "tools/sndgen/Effects.h"
#include "tools/sndgen/Wave.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sndgen OUTDIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec); // a failure shows up as the write error below
    const struct
    {
        const char *name;
        std::vector<double> samples;
    } sounds[] = {{"Shot.wav", sndgen::shotSound()}, {"Hit.wav", sndgen::hitSound()}};
    for (const auto &s : sounds) {
        const std::string path = dir + "/" + s.name;
        if (!sndgen::writeWave(path, s.samples)) {
            std::fprintf(stderr, "sndgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    std::printf("sndgen: Shot.wav and Hit.wav in %s\n", dir.c_str());
    return 0;
}
