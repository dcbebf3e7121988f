// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "media/WaveFile.h"

#include <memory>

namespace tarnwick {

/// One playback stream to the sound server, kept open and fed one sound at a time; the caller
/// never waits for the server (the client library talks to it from a thread of its own). A
/// new sound cuts the one playing. Without a server, or after it went away, nothing is heard.
/// A server that went away is tried again with the next sound; one that could not be reached
/// is tried again with the first sound after a wait (2 s, doubling up to 30 s), or at once
/// when its socket has appeared anew, so a server that came back is used from then on.
class SoundOutput
{
public:
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput &) = delete;
    SoundOutput &operator=(const SoundOutput &) = delete;

    /// Cuts what is playing and starts `wave` (null: silence); returns at once. On a thread
    /// with a Qt event loop the sound goes to the server when that loop runs again, and of
    /// the requests made until then only the last.
    void play(std::shared_ptr<const WaveFile> wave);

private:
    struct Shared;
    std::unique_ptr<Shared> shared;
};

} // namespace tarnwick
