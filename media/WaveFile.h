// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <optional>

namespace tarnwick {

/// The sound of a RIFF wave file: its sample format and its frames, ready for an audio sink.
/// Reads uncompressed PCM (8, 16 or 32 bits) and 32-bit float, plain or in the extensible
/// header; anything else, or a file too damaged to find its format and data in, is no sound.
class WaveFile
{
public:
    /// The sound in `contents`, or nothing when it holds none that can be played. A data chunk
    /// cut short by the end of the file plays as far as it goes, in whole frames.
    static std::optional<WaveFile> parse(const QByteArray &contents);

    QAudioFormat format;
    QByteArray frames;
};

} // namespace tarnwick
