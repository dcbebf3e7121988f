// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sndgen {

constexpr int sampleRate = 22050;

/// Writes samples in [-1, 1] as a 16-bit PCM mono WAV file; false if it cannot be written.
bool writeWave(const std::string &path, const std::vector<double> &samples);

/// The canonical 44-byte header followed by the little-endian samples.
std::vector<std::uint8_t> waveBytes(const std::vector<double> &samples);

} // namespace sndgen
