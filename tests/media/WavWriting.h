// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tarnwick::test {

inline constexpr int wavRate = 22050;

/// Writes a mono 16-bit PCM wave file holding a 440 Hz tone of the given loudness (0 is
/// silence, 1 full scale) for its first `loudSeconds`, silence after that.
inline bool writeBurst(const QString &path, double loudness, double loudSeconds, double seconds)
{
    constexpr double pitch = 440.0;
    const auto frames = static_cast<std::uint32_t>(wavRate * seconds);
    QByteArray data;
    auto put = [&data](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            data.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    data.append("RIFF");
    put(36 + frames * 2, 4);
    data.append("WAVEfmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(wavRate, 4);
    put(wavRate * 2, 4);
    put(2, 2);
    put(16, 2);
    data.append("data");
    put(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double phase = 2.0 * std::numbers::pi * pitch * i / wavRate;
        const double level = i < loudSeconds * wavRate ? loudness : 0.0;
        const auto sample = static_cast<std::int16_t>(level * 32767.0 * std::sin(phase));
        put(static_cast<std::uint16_t>(sample), 2);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

/// A tone that is loud from start to end.
inline bool writeTone(const QString &path, double loudness, double seconds)
{
    return writeBurst(path, loudness, seconds, seconds);
}

} // namespace tarnwick::test
