// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "tools/sndgen/Effects.h"

#include "tools/sndgen/Wave.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace sndgen {
namespace {

/// Fixed-seed noise (xorshift32), so the files come out the same on every run.
class Noise
{
public:
    explicit Noise(std::uint32_t seed) : state(seed) { }
    double next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state;
};

/// One-pole low-pass filter; cutoff in Hz.
class LowPass
{
public:
    explicit LowPass(double cutoff)
        : a(1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / sampleRate))
    { }
    double operator()(double x) { return y += a * (x - y); }
    void setCutoff(double cutoff)
    {
        a = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / sampleRate);
    }

private:
    double a;
    double y = 0;
};

std::vector<double> normalised(std::vector<double> s, double peak)
{
    double max = 0;
    for (const double v : s)
        max = std::max(max, std::abs(v));
    if (max > 0)
        for (double &v : s)
            v *= peak / max;
    return s;
}

// Short fades at both ends keep the start and the cut clickless.
void fadeEnds(std::vector<double> &s, double seconds)
{
    const auto n = static_cast<std::size_t>(seconds * sampleRate);
    for (std::size_t i = 0; i < n && i < s.size(); ++i) {
        const double g = double(i) / double(n);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

constexpr double peakLevel = 0.89;
constexpr double edgeFade = 0.002;

} // namespace

std::vector<double> shotSound()
{
    constexpr double length = 0.25;
    const auto n = static_cast<std::size_t>(length * sampleRate);
    std::vector<double> out(n);
    Noise noise(0x5107u);
    LowPass body(3000);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / sampleRate;
        // The crack: bright noise gone within a few tens of milliseconds.
        body.setCutoff(300 + 5000 * std::exp(-t / 0.03));
        const double crack = body(noise.next()) * std::exp(-t / 0.045);
        // The thump: a sine falling from 180 Hz to 55 Hz.
        const double freq = 55 + 125 * std::exp(-t / 0.04);
        phase += 2 * std::numbers::pi * freq / sampleRate;
        const double thump = std::sin(phase) * std::exp(-t / 0.07);
        out[i] = 0.9 * crack + 0.7 * thump;
    }
    fadeEnds(out, edgeFade);
    return normalised(std::move(out), peakLevel);
}

std::vector<double> hitSound()
{
    constexpr double length = 0.5;
    const auto n = static_cast<std::size_t>(length * sampleRate);
    std::vector<double> out(n);
    Noise noise(0xB0011u);
    LowPass rumble(400);
    LowPass rumble2(400);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / sampleRate;
        const double attack = std::min(1.0, t / 0.004);
        // Darkening noise: the blast's roar, filtered twice for weight.
        rumble.setCutoff(150 + 2500 * std::exp(-t / 0.06));
        rumble2.setCutoff(150 + 2500 * std::exp(-t / 0.06));
        const double roar = rumble2(rumble(noise.next())) * std::exp(-t / 0.16);
        // A deep boom underneath, sliding down.
        const double freq = 38 + 70 * std::exp(-t / 0.08);
        phase += 2 * std::numbers::pi * freq / sampleRate;
        const double boom = std::sin(phase) * std::exp(-t / 0.14);
        // Crackle: sparse sharp pops during the first quarter second.
        const double pop = (noise.next() > 0.996 && t < 0.25) ? noise.next() * 0.8 : 0.0;
        out[i] = attack * (1.6 * roar + 0.8 * boom) + pop * std::exp(-t / 0.1);
    }
    fadeEnds(out, edgeFade);
    return normalised(std::move(out), peakLevel);
}

} // namespace sndgen
