// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

namespace sndgen {

/// A gun shot: a sharp crack of noise over a falling thump, about a quarter second.
std::vector<double> shotSound();

/// A hit: a heavy, rumbling burst that dies away over about half a second.
std::vector<double> hitSound();

} // namespace sndgen
