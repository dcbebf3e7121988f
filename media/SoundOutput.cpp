// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "media/SoundOutput.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <pulse/simple.h>
#include <thread>

namespace tarnwick {

// Through the sound server's own simple client rather than an audio sink of Qt's: Qt 6.4's
// client gives up on the server for good once it has gone away, and a sink per sound costs
// a new stream, with two threads of its own, every time.

namespace {

// The server holds up to a second ahead of what it plays: a sound effect goes over in one
// write, and a new sound drops what is left of the old one (a flush) before it starts.
constexpr int bufferMs = 1000;
constexpr int chunkMs = bufferMs / 2; ///< a longer sound goes in pieces of this length
constexpr auto stopLimit = std::chrono::seconds(2);

bool sampleSpec(const QAudioFormat &format, pa_sample_spec &spec)
{
    switch (format.sampleFormat()) {
    case QAudioFormat::UInt8:
        spec.format = PA_SAMPLE_U8;
        break;
    case QAudioFormat::Int16:
        spec.format = PA_SAMPLE_S16LE;
        break;
    case QAudioFormat::Int32:
        spec.format = PA_SAMPLE_S32LE;
        break;
    case QAudioFormat::Float:
        spec.format = PA_SAMPLE_FLOAT32LE;
        break;
    default:
        return false;
    }
    spec.rate = static_cast<std::uint32_t>(format.sampleRate());
    spec.channels = static_cast<std::uint8_t>(format.channelCount());
    return pa_sample_spec_valid(&spec) != 0;
}

bool sameSpec(const pa_sample_spec &a, const pa_sample_spec &b)
{
    return a.format == b.format && a.rate == b.rate && a.channels == b.channels;
}

pa_simple *connect(const pa_sample_spec &spec)
{
    const std::uint32_t bytesPerMs = static_cast<std::uint32_t>(pa_bytes_per_second(&spec) / 1000);
    pa_buffer_attr attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = bytesPerMs * bufferMs;
    // Play as soon as there is a frame: a short sound must not wait for the buffer to fill.
    attr.prebuf = static_cast<std::uint32_t>(pa_frame_size(&spec));
    attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    return pa_simple_new(
        nullptr, "Tarnwick", PA_STREAM_PLAYBACK, nullptr, "effects", &spec, nullptr, &attr, &error);
}

} // namespace

struct SoundOutput::Shared
{
    std::mutex lock;
    std::condition_variable changed;
    std::shared_ptr<const WaveFile> request;
    bool pending = false;
    bool quit = false;
    bool finished = false;
    bool started = false;

    bool interrupted()
    {
        std::lock_guard hold(lock);
        return pending || quit;
    }

    void run();
};

void SoundOutput::Shared::run()
{
    pa_simple *stream = nullptr;
    pa_sample_spec streamSpec{};
    const auto drop = [&stream] {
        pa_simple_free(stream);
        stream = nullptr;
    };
    std::unique_lock hold(lock);
    for (;;) {
        changed.wait(hold, [this] { return pending || quit; });
        if (quit)
            break;
        const std::shared_ptr<const WaveFile> wave = std::move(request);
        pending = false;
        hold.unlock();

        int error = 0;
        // Cut the sound still playing: whatever the server holds of it is dropped.
        if (stream != nullptr && pa_simple_flush(stream, &error) < 0)
            drop();
        pa_sample_spec spec{};
        if (wave && sampleSpec(wave->format, spec)) {
            if (stream != nullptr && !sameSpec(spec, streamSpec))
                drop(); // another format: a stream of its own (the game's sounds share one)
            if (stream == nullptr) {
                stream = connect(spec); // tried again at every sound while there is none
                streamSpec = spec;
            }
            const QByteArray &frames = wave->frames;
            const qsizetype chunk
                = static_cast<qsizetype>(pa_usec_to_bytes(chunkMs * 1000ULL, &spec));
            for (qsizetype at = 0; stream != nullptr && at < frames.size(); at += chunk) {
                if (interrupted())
                    break;
                const qsizetype n = std::min(chunk, frames.size() - at);
                if (pa_simple_write(stream, frames.constData() + at, static_cast<size_t>(n), &error)
                    < 0)
                    drop(); // the server went away: silence until it answers again
            }
        }
        hold.lock();
    }
    hold.unlock();
    if (stream != nullptr)
        drop();
    hold.lock();
    finished = true;
    changed.notify_all();
}

SoundOutput::SoundOutput() : shared(std::make_shared<Shared>()) { }

SoundOutput::~SoundOutput()
{
    std::unique_lock hold(shared->lock);
    if (!shared->started)
        return;
    shared->quit = true;
    shared->changed.notify_all();
    shared->changed.wait_for(hold, stopLimit, [this] { return shared->finished; });
}

void SoundOutput::play(std::shared_ptr<const WaveFile> wave)
{
    std::lock_guard hold(shared->lock);
    shared->request = std::move(wave);
    shared->pending = true;
    if (!shared->started) {
        // Started with the first sound, so that a start without sound pays nothing for it.
        // Detached: the thread keeps its own share of the state and ends on its own.
        std::thread([state = shared] { state->run(); }).detach();
        shared->started = true;
    }
    shared->changed.notify_all();
}

} // namespace tarnwick
