// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Libraries opened at run time: found, missing, or lacking a function, each answered once and
// the same way afterwards. This program links neither SDL2 nor PulseAudio's library.
#include "dynload/DynamicLibrary.h"
#include "media/PulseLibrary.h"
#include "pads/SdlLibrary.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

using Unary = double (*)(double);

// The C library's mathematics, a library every machine has.
struct Maths
{
    Unary cbrt = nullptr;
    Unary expm1 = nullptr;

    bool bind(const char *file, std::string &error)
    {
        const bool a = bindFunction(cbrt, "cbrt", file, error);
        const bool b = bindFunction(expm1, "expm1", file, error);
        return a && b;
    }
};

// One function of the table does not exist anywhere.
struct Lacking
{
    Unary cbrt = nullptr;
    Unary missing = nullptr;
    Unary alsoMissing = nullptr;

    bool bind(const char *file, std::string &error)
    {
        const bool a = bindFunction(cbrt, "cbrt", file, error);
        const bool b = bindFunction(missing, "tarnwick_no_such_function", file, error);
        const bool c = bindFunction(alsoMissing, "tarnwick_nor_this_one", file, error);
        return a && b && c;
    }
};

struct Absent
{
    bool bind(const char *, std::string &) { return true; }
};

TEST(DynamicLibrary, ATableOfAPresentLibraryIsBoundOnceAndCalled)
{
    std::string error = "stale";
    const Maths *maths = sharedLibraryTable<Maths>("libm.so.6", error);
    ASSERT_NE(maths, nullptr) << error;
    EXPECT_EQ(error, "");
    EXPECT_DOUBLE_EQ(maths->cbrt(27.0), 3.0);
    EXPECT_EQ(sharedLibraryTable<Maths>("libm.so.6", error), maths);
}

TEST(DynamicLibrary, AMissingFileSaysWhyAndStaysMissing)
{
    std::string error;
    EXPECT_EQ(sharedLibraryTable<Absent>("libtarnwick-not-installed.so.9", error), nullptr);
    EXPECT_NE(error.find("libtarnwick-not-installed.so.9"), std::string::npos) << error;
    std::string again;
    EXPECT_EQ(sharedLibraryTable<Absent>("libtarnwick-not-installed.so.9", again), nullptr);
    EXPECT_EQ(again, error);
}

TEST(DynamicLibrary, ALackingFunctionNamesTheFirstOneMissing)
{
    std::string error;
    EXPECT_EQ(sharedLibraryTable<Lacking>("libm.so.6", error), nullptr);
    EXPECT_EQ(error, "libm.so.6 has no tarnwick_no_such_function");
}

// The game's own two tables against the libraries of this machine (the packages the build
// needs bring them).
TEST(DynamicLibrary, TheGamesTablesFindEveryFunction)
{
    std::string error;
    const SdlLibrary *sdl = SdlLibrary::shared(error);
    ASSERT_NE(sdl, nullptr) << error;
    EXPECT_NE(sdl->SDL_PollEvent, nullptr);
    EXPECT_NE(sdl->SDL_JoystickGetSerial, nullptr);
    const PulseLibrary *pulse = PulseLibrary::shared(error);
    ASSERT_NE(pulse, nullptr) << error;
    pa_sample_spec mono16{PA_SAMPLE_S16LE, 22050, 1};
    EXPECT_EQ(pulse->pa_frame_size(&mono16), 2u);
}

} // namespace
} // namespace tarnwick::test
