// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Appends a trailer made by the tests' own scramble to a file:
//   uninstall_test_stamp FILE TITLE FOLDER     a trailer that decodes to TITLE and FOLDER
//   uninstall_test_stamp FILE --damaged        80 bytes whose title field cannot decode
#include "tests/uninstall/TestScramble.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FILE TITLE FOLDER | FILE --damaged\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[2];
    std::string bytes;
    if (mode == "--damaged") {
        // The last byte is below the seed, so the first decoding step is already negative.
        bytes = std::string(80, '\x10');
    } else if (argc == 4) {
        bytes = testscramble::trailer(argv[2], argv[3]);
    } else {
        std::fprintf(stderr, "usage: %s FILE TITLE FOLDER | FILE --damaged\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::app);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return out ? 0 : 1;
}
