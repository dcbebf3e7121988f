// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <optional>

namespace tarnwick {

/// How a sound's frames are laid out: one sample per channel, little-endian.
struct SoundFormat
{
    enum class Sample {
        uint8,
        int16,
        int32,
        float32,
    };

    Sample sample = Sample::int16;
    int channelCount = 1;
    int sampleRate = 0;

    int bytesPerFrame() const
    {
        return channelCount * (sample == Sample::uint8 ? 1 : sample == Sample::int16 ? 2 : 4);
    }
    bool operator==(const SoundFormat &) const = default;
};

/// The sound of a RIFF wave file: its sample format and its frames, ready for an audio sink.
/// Reads uncompressed PCM (8, 16 or 32 bits) and 32-bit float, plain or in the extensible
/// header; anything else, or a file too damaged to find its format and data in, is no sound.
class WaveFile
{
public:
    /// The sound in `contents`, or nothing when it holds none that can be played. A data chunk
    /// cut short by the end of the file plays as far as it goes, in whole frames.
    static std::optional<WaveFile> parse(const QByteArray &contents);

    SoundFormat format;
    QByteArray frames;
};

} // namespace tarnwick
