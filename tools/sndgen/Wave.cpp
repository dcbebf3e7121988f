// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tools/sndgen/Wave.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace sndgen {
namespace {

// Builds a mono 16-bit PCM WAV file in memory and stores it on disk. waveBytes assembles header
// and samples through helpers that append the low byte first, so the result does not depend on the
// machine's byte order; writeWave passes that buffer to the file in a single write.
constexpr int bitsPerSample = 16;
constexpr int channels = 1;
constexpr int bytesPerSample = bitsPerSample / 8;
// Used for both signs, so -1.0 becomes -32767 and -32768 does not occur.
constexpr double fullScale = 32767.0;

void put16(std::vector<std::uint8_t> &out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Low half first: 0x11223344 is stored as 44 33 22 11.
void put32(std::vector<std::uint8_t> &out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// Reads exactly four characters, so a shorter tag needs padding, as in "fmt ".
void putTag(std::vector<std::uint8_t> &out, const char *tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

} // namespace

std::vector<std::uint8_t> waveBytes(const std::vector<double> &samples)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Leaves out the RIFF tag and this size field itself: 44 - 8 = 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16); // PCM format chunk size
    put16(out, 1); // PCM
    put16(out, channels);
    put32(out, sampleRate);
    // Bytes per second: 22050 * 1 * 2 = 44100.
    put32(out, sampleRate * channels * bytesPerSample);
    put16(out, channels * bytesPerSample);
    put16(out, bitsPerSample);
    putTag(out, "data");
    put32(out, dataBytes);
    for (const double s : samples) {
        // Clamping comes first, since a larger value would not fit 16 bits.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * fullScale));
        put16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

bool writeWave(const std::string &path, const std::vector<double> &samples)
{
    const std::vector<std::uint8_t> bytes = waveBytes(samples);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(
        reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open has already marked the stream, so it gives false here too.
    return static_cast<bool>(file);
}

} // namespace sndgen
