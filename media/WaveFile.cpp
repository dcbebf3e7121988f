// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "media/WaveFile.h"

#include <cstdint>
#include <cstring>

namespace tarnwick {

namespace {

// Walks the chunks of a RIFF wave file held in memory and cuts out its sample format and whole
// frames. parse() checks the file header, has soundFormat() decode the "fmt " chunk, and returns
// at the first "data" chunk. The format must therefore come before the data. Chunk sizes come from
// the file and are cut to the bytes present before a chunk's body is read.
constexpr std::uint16_t formatPcm = 1;
constexpr std::uint16_t formatFloat = 3;
constexpr std::uint16_t formatExtensible = 0xFFFE;
constexpr qsizetype riffHeaderSize = 12;
constexpr qsizetype chunkHeaderSize = 8;
constexpr qsizetype basicFormatSize = 16;
constexpr qsizetype extensibleFormatSize = 40;
constexpr qsizetype subFormatOffset = 24; ///< the sub-format's leading code in an extensible header
constexpr int maxChannels = 8;
constexpr int maxSampleRate = 384000;

std::uint32_t readLE(const char *p, int bytes)
{
    // Starts at the last byte, the highest one: 44 AC 00 00 becomes 0xAC44, which is 44100. The
    // cast to unsigned char keeps bytes from 0x80 up from being sign-extended.
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(p[i]);
    return value;
}

std::optional<SoundFormat> soundFormat(const char *fmt, qsizetype size)
{
    if (size < basicFormatSize)
        return std::nullopt;
    std::uint16_t tag = static_cast<std::uint16_t>(readLE(fmt, 2));
    const int channels = static_cast<int>(readLE(fmt + 2, 2));
    const auto rate = readLE(fmt + 4, 4);
    const int blockAlign = static_cast<int>(readLE(fmt + 12, 2));
    const int bits = static_cast<int>(readLE(fmt + 14, 2));
    if (tag == formatExtensible) {
        if (size < extensibleFormatSize)
            return std::nullopt;
        // The sub-format's code takes the place of the tag, so the checks below serve both kinds
        // of header.
        tag = static_cast<std::uint16_t>(readLE(fmt + subFormatOffset, 2));
    }
    if (channels < 1 || channels > maxChannels || rate < 1 || rate > maxSampleRate)
        return std::nullopt;

    SoundFormat format;
    if (tag == formatPcm && bits == 8)
        format.sample = SoundFormat::Sample::uint8;
    else if (tag == formatPcm && bits == 16)
        format.sample = SoundFormat::Sample::int16;
    else if (tag == formatPcm && bits == 32)
        format.sample = SoundFormat::Sample::int32;
    else if (tag == formatFloat && bits == 32)
        format.sample = SoundFormat::Sample::float32;
    else
        return std::nullopt;
    // Two channels of 16 bits must give 4. The same number comes out of bytesPerFrame(), by which
    // parse() cuts the data into frames.
    if (blockAlign != channels * bits / 8)
        return std::nullopt;
    format.channelCount = channels;
    format.sampleRate = static_cast<int>(rate);
    return format;
}

} // namespace

std::optional<WaveFile> WaveFile::parse(const QByteArray &contents)
{
    const char *data = contents.constData();
    const qsizetype size = contents.size();
    if (size < riffHeaderSize || std::memcmp(data, "RIFF", 4) != 0
        || std::memcmp(data + 8, "WAVE", 4) != 0)
        return std::nullopt;

    std::optional<SoundFormat> format;
    qsizetype at = riffHeaderSize;
    while (at + chunkHeaderSize <= size) {
        const char *chunk = data + at;
        const qsizetype body = at + chunkHeaderSize;
        const qsizetype declared = readLE(chunk + 4, 4);
        // The loop condition keeps body within size, so the difference is not negative.
        const qsizetype available = std::min<qsizetype>(declared, size - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // A further format chunk ahead of the data replaces the earlier one; one that cannot
            // be used ends the parse.
            format = soundFormat(data + body, available);
            if (!format)
                return std::nullopt;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!format)
                return std::nullopt; // samples of an unknown kind
            const qsizetype frameBytes = format->bytesPerFrame();
            // With 10 bytes and 4 per frame, 8 are kept.
            const qsizetype whole = available - available % frameBytes;
            if (whole == 0)
                return std::nullopt;
            return WaveFile{*format, contents.mid(body, whole)};
        }
        // Chunks are padded to an even length; a size beyond the file ends the walk.
        if (declared > size - body)
            break;
        // A body at 20 with 5 declared bytes puts the next chunk at 26. The padding may lead one
        // past the end, which the loop condition catches.
        at = body + declared + (declared & 1);
    }
    return std::nullopt;
}

} // namespace tarnwick
