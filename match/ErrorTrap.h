// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "match/MatchHost.h"

#include <exception>

namespace tarnwick {

/// Runs one procedure under its own error trap: an error ends the procedure, its description
/// goes to the plain message box, and the caller carries on.
template <typename Body> void trapErrors(MatchHost &host, Body &&body)
{
    try {
        body();
    } catch (const std::exception &error) {
        host.showError(error.what());
    } catch (...) {
        host.showError("Unexpected error");
    }
}

} // namespace tarnwick
