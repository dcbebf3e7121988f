// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The two committed sound effects are short 16-bit PCM mono WAV files the game can play.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads each sound file from disk, picks the format fields and samples out of its bytes, and
// checks them against the length expected for that file. The parameterised test runs once per
// entry in the table at the end, calls readWave, and then judges format, duration, loudness and
// decay from the returned Wave. A file that is missing or not RIFF/WAVE comes back as a default
// Wave, so the format checks fail on its zeros.
struct Wave
{
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

// Assembles a little-endian number by starting at the highest byte: bytes 10 27 (hex) give 0x2710,
// or 10000. The at() call throws if a read passes the end of the buffer.
std::uint32_t le(const std::vector<std::uint8_t> &b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b.at(at + std::size_t(i));
    return v;
}

// Walks the RIFF chunks rather than assuming a 44-byte header.
Wave readWave(const std::string &path)
{
    std::ifstream f(path, std::ios::binary);
    const std::vector<std::uint8_t> b(
        (std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    Wave w;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF"
        || std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return w;
    // The RIFF size field leaves out the eight bytes of its own id and size.
    EXPECT_EQ(le(b, 4, 4), b.size() - 8) << "RIFF size";
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
        const std::uint32_t size = le(b, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > b.size())
            break;
        if (id == "fmt ") {
            w.format = int(le(b, body, 2));
            w.channels = int(le(b, body + 2, 2));
            w.rate = int(le(b, body + 4, 4));
            w.bits = int(le(b, body + 14, 2));
        } else if (id == "data") {
            for (std::size_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(std::int16_t(le(b, body + i, 2)));
        }
        // Chunks start on even offsets, so an odd size is followed by one pad byte: size 5 moves
        // on by 8 + 5 + 1 = 14.
        at = body + size + (size & 1);
    }
    return w;
}

struct SoundCase
{
    const char *file;
    double seconds; // about this long
};

void PrintTo(const SoundCase &s, std::ostream *os)
{
    *os << s.file;
}

class SoundFileTest : public testing::TestWithParam<SoundCase>
{
};

TEST_P(SoundFileTest, isShortLoudMonoPcm)
{
    const Wave w = readWave(std::string(TARNWICK_SND_DIR) + "/" + GetParam().file);
    EXPECT_EQ(w.format, 1) << "PCM";
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
    // Fatal, because the next line divides by the rate.
    ASSERT_GT(w.rate, 0);
    const double seconds = double(w.samples.size()) / w.rate;
    // A fifth either way: 0.25 seconds accepts 0.20 to 0.30.
    EXPECT_NEAR(seconds, GetParam().seconds, GetParam().seconds * 0.2);

    int peak = 0;
    double energyFirst = 0, energyLast = 0;
    const std::size_t tenth = w.samples.size() / 10;
    for (std::size_t i = 0; i < w.samples.size(); ++i) {
        // Widened to int so that the magnitude of -32768 fits.
        const int v = w.samples[i];
        peak = std::max(peak, std::abs(v));
        if (i < tenth)
            energyFirst += double(v) * v;
        if (i >= w.samples.size() - tenth)
            energyLast += double(v) * v;
    }
    EXPECT_GT(peak, 16000) << "loud enough to hear";
    EXPECT_LT(peak, 32767) << "no clipping";
    // An effect that strikes and dies away: the last tenth far quieter than the first.
    EXPECT_LT(energyLast * 20, energyFirst);
    // No click at either end.
    ASSERT_FALSE(w.samples.empty());
    EXPECT_LT(std::abs(int(w.samples.front())), 200);
    EXPECT_LT(std::abs(int(w.samples.back())), 200);
}

const SoundCase sounds[] = {{"Shot.wav", 0.25}, {"Hit.wav", 0.5}};
INSTANTIATE_TEST_SUITE_P(Sounds, SoundFileTest, testing::ValuesIn(sounds));

} // namespace
