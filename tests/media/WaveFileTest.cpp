// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "media/WaveFile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

// Builds wave files in memory, byte by byte, and checks what WaveFile::parse makes of them: format
// and frames for the good ones, no value for the bad ones. Numbers are written low byte first, a
// format body is laid out from them, chunk puts an identifier and a length before a body, and riff
// wraps the chunks into a file. The table rows nest these calls, and one parameterised test per
// table checks its rows. The last test reads two sound files from the source tree instead.
QByteArray le(std::uint32_t value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}

// The length field holds `declared`, whatever the body's real size, so a case can promise more
// bytes than follow.
QByteArray chunk(const char *id, const QByteArray &body, std::uint32_t declared)
{
    QByteArray out(id, 4);
    out += le(declared, 4) + body;
    // RIFF chunks start at even offsets, so an odd body gets one more byte that the length does
    // not count.
    if (body.size() % 2 != 0)
        out.append('\0');
    return out;
}

// Declares the true size without the padding: a body of five bytes is announced as 5 and takes 4 +
// 4 + 5 + 1 = 14 bytes.
QByteArray chunk(const char *id, const QByteArray &body)
{
    return chunk(id, body, static_cast<std::uint32_t>(body.size()));
}

// A body of sixteen bytes. The byte rate follows from the block size: two channels of 8 bits at
// 11025 Hz give blocks of 2 bytes and 22050 bytes a second.
QByteArray fmt(int tag, int channels, int rate, int bits, int blockAlign = -1)
{
    // Two channels of 16 bits make 4. One channel of 4 bits would round down to 0, which is why
    // the compressed case passes its own block size.
    if (blockAlign < 0)
        blockAlign = channels * bits / 8;
    return le(tag, 2) + le(channels, 2) + le(rate, 4) + le(rate * blockAlign, 4) + le(blockAlign, 2)
        + le(bits, 2);
}

// The extensible header: cbSize 22, valid bits, channel mask, then the sub-format's code
// followed by the rest of its identifier.
QByteArray extensible(int subTag, int channels, int rate, int bits)
{
    // The announced 22 bytes are 2 + 4 + 2 + 14. The explicit 14 keeps the zero bytes, where a
    // QByteArray made from the bare literal would end.
    return fmt(0xFFFE, channels, rate, bits) + le(22, 2) + le(bits, 2) + le(0, 4) + le(subTag, 2)
        + QByteArray("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
}

QByteArray riff(const QByteArray &chunks)
{
    // The RIFF length counts "WAVE" and the chunks, but not the eight bytes up to and including
    // itself.
    return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// No two bytes are alike, so a shifted or wrongly cut result shows.
const QByteArray frames = QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8);

struct GoodCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within its table.
    const char *name;
    QByteArray file;
    SoundFormat::Sample sample;
    int channels;
    int rate;
    QByteArray expectedFrames;
};

class WaveFileGood : public ::testing::TestWithParam<GoodCase>
{
};

TEST_P(WaveFileGood, FormatAndFramesAreRead)
{
    const GoodCase &c = GetParam();
    const auto wave = WaveFile::parse(c.file);
    // Stops here on an empty result, since the lines below dereference it.
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->format.sample, c.sample);
    EXPECT_EQ(wave->format.channelCount, c.channels);
    EXPECT_EQ(wave->format.sampleRate, c.rate);
    // Compared as hex text, so that a failure prints readable bytes.
    EXPECT_EQ(wave->frames.toHex().toStdString(), c.expectedFrames.toHex().toStdString());
}

// In DataCutShortPlaysItsWholeFrames seven bytes are padded to eight, the padding is chopped off
// again and 4000 are declared. Frames of 4 bytes fit once into the seven that are there, so four
// are expected. Three channels of 32 bits make frames of 12 bytes, so 12 of 16 remain.
INSTANTIATE_TEST_SUITE_P(Files, WaveFileGood,
    ::testing::Values(
        GoodCase{"Pcm16Mono", riff(chunk("fmt ", fmt(1, 1, 22050, 16)) + chunk("data", frames)),
            SoundFormat::Sample::int16, 1, 22050, frames},
        GoodCase{"Pcm8Stereo", riff(chunk("fmt ", fmt(1, 2, 11025, 8)) + chunk("data", frames)),
            SoundFormat::Sample::uint8, 2, 11025, frames},
        GoodCase{"Pcm32", riff(chunk("fmt ", fmt(1, 1, 48000, 32)) + chunk("data", frames)),
            SoundFormat::Sample::int32, 1, 48000, frames},
        GoodCase{"Float32Stereo",
            riff(chunk("fmt ", fmt(3, 2, 44100, 32)) + chunk("data", frames + frames)),
            SoundFormat::Sample::float32, 2, 44100, frames + frames},
        GoodCase{"ExtensiblePcm16",
            riff(chunk("fmt ", extensible(1, 2, 44100, 16)) + chunk("data", frames)),
            SoundFormat::Sample::int16, 2, 44100, frames},
        GoodCase{"OtherChunksSkippedWithTheirPadding",
            riff(chunk("LIST", "odd") + chunk("fmt ", fmt(1, 1, 8000, 16)) + chunk("fact", le(4, 4))
                + chunk("data", frames)),
            SoundFormat::Sample::int16, 1, 8000, frames},
        GoodCase{"DataCutShortPlaysItsWholeFrames",
            riff(chunk("fmt ", fmt(1, 2, 22050, 16)) + chunk("data", frames.left(7), 4000))
                .chopped(1),
            SoundFormat::Sample::int16, 2, 22050, frames.left(4)},
        GoodCase{"OddDataLengthKeepsWholeFrames",
            riff(chunk("fmt ", fmt(1, 1, 22050, 16)) + chunk("data", frames.left(5))),
            SoundFormat::Sample::int16, 1, 22050, frames.left(4)},
        // Whole frames of every sample size: 2, 8 and 12 bytes.
        GoodCase{"Pcm8StereoKeepsWholeFrames",
            riff(chunk("fmt ", fmt(1, 2, 11025, 8)) + chunk("data", frames.left(5))),
            SoundFormat::Sample::uint8, 2, 11025, frames.left(4)},
        GoodCase{"Float32StereoKeepsWholeFrames",
            riff(chunk("fmt ", fmt(3, 2, 44100, 32)) + chunk("data", frames + frames.left(4))),
            SoundFormat::Sample::float32, 2, 44100, frames},
        GoodCase{"Pcm32ThreeChannelsKeepsWholeFrames",
            riff(chunk("fmt ", fmt(1, 3, 48000, 32)) + chunk("data", frames + frames)),
            SoundFormat::Sample::int32, 3, 48000, (frames + frames).left(12)}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

struct BadCase
{
    const char *name;
    QByteArray file;
};

class WaveFileBad : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(WaveFileBad, HoldsNoSound)
{
    EXPECT_FALSE(WaveFile::parse(GetParam().file).has_value());
}

// For the rows whose fault lies outside the format, so that the format cannot be the reason for
// the refusal.
const QByteArray goodFmt = chunk("fmt ", fmt(1, 1, 22050, 16));

// HugeChunkSizeBeforeData guards the step to the next chunk: in 32 bits, 12 + 8 + 0xFFFFFFF0 wraps
// round to 4, back inside the file.
INSTANTIATE_TEST_SUITE_P(Files, WaveFileBad,
    ::testing::Values(BadCase{"Empty", {}}, BadCase{"ShorterThanItsHeader", "RIFF\x04\x00"},
        BadCase{"NotRiff", "RIFX" + riff(goodFmt + chunk("data", frames)).mid(4)},
        BadCase{"RiffButNotWave", "RIFF" + le(100, 4) + "AVI " + goodFmt + chunk("data", frames)},
        BadCase{"NoFormat", riff(chunk("data", frames))},
        BadCase{"DataBeforeFormat", riff(chunk("data", frames) + goodFmt)},
        BadCase{"NoData", riff(goodFmt)}, BadCase{"EmptyData", riff(goodFmt + chunk("data", {}))},
        BadCase{"FormatTooShort",
            riff(chunk("fmt ", fmt(1, 1, 22050, 16).left(14)) + chunk("data", frames))},
        BadCase{"FormatCutOffByTheEnd", riff(chunk("fmt ", fmt(1, 1, 22050, 16).left(10), 16))},
        BadCase{
            "Compressed", riff(chunk("fmt ", fmt(2, 1, 22050, 4, 256)) + chunk("data", frames))},
        BadCase{"TwentyFourBit", riff(chunk("fmt ", fmt(1, 1, 22050, 24)) + chunk("data", frames))},
        BadCase{"NoChannels", riff(chunk("fmt ", fmt(1, 0, 22050, 16, 2)) + chunk("data", frames))},
        BadCase{"ZeroRate", riff(chunk("fmt ", fmt(1, 1, 0, 16)) + chunk("data", frames))},
        BadCase{"BlockAlignWrong",
            riff(chunk("fmt ", fmt(1, 2, 22050, 16, 3)) + chunk("data", frames))},
        BadCase{"ExtensibleCompressed",
            riff(chunk("fmt ", extensible(2, 1, 22050, 16)) + chunk("data", frames))},
        BadCase{"ExtensibleTooShort",
            riff(chunk("fmt ", fmt(0xFFFE, 1, 22050, 16)) + chunk("data", frames))},
        BadCase{"HugeChunkSizeBeforeData",
            riff(chunk("LIST", "ab", 0xFFFFFFF0) + goodFmt + chunk("data", frames))}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(WaveFile, TheGamesOwnSoundsAreReadable)
{
    for (const char *name : {"/SND/Shot.wav", "/SND/Hit.wav"}) {
        // The source root must be a string literal for QStringLiteral. It makes the path
        // independent of the folder the test is run from.
        QFile file(QStringLiteral(TARNWICK_SOURCE_ROOT) + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const auto wave = WaveFile::parse(file.readAll());
        ASSERT_TRUE(wave.has_value()) << name;
        EXPECT_GT(wave->frames.size(), 0) << name;
    }
}

} // namespace
} // namespace tarnwick::test
