// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "media/SoundOutput.h"

#include "media/PulseLibrary.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>

namespace tarnwick {

// Through the sound server's own client library rather than an audio sink of Qt's: Qt 6.4's
// client gives up on the server for good once it has gone away, and a sink per sound costs
// a new stream, with two threads of its own, every time. Here one stream stays open and a
// sound is one message to the server: the new frames, written where the server reads now,
// over what it still holds of the old sound (silence is a drop of what it holds); nothing
// waits for an answer, so the caller never blocks on the server. A server that cannot be
// reached is tried again only after a wait (2 s, doubling up to 30 s) or once its socket has
// appeared anew: every attempt costs a context, a read of the client configuration and a
// socket, and the game asks for a sound at every shot.
//
// In play both players fire at nearly every tick, often in the same one, and each sound sent
// wakes the client thread several times (the server's requests for more, its start and
// underflow notices, the answer to a drop). So the requests made before control is back in
// the event loop go out as one: only the last is sent, as only the last would be heard (the
// others are cut microseconds later).

namespace {

// What the server may hold ahead of what it plays: a sound effect goes over in one write.
// The server asks for more each time `requestMs` of it has been played; the sounds are
// written whole whatever it asks, so those requests only wake the client, and a long step
// keeps them few. The server's latency stays the buffer less two steps, 960 ms.
constexpr int requestMs = 500;
constexpr int bufferMs = 960 + 2 * requestMs;

bool pulseSampleFormat(const PulseLibrary &pa, const SoundFormat &format, pa_sample_spec &sample)
{
    switch (format.sample) {
    case SoundFormat::Sample::uint8:
        sample.format = PA_SAMPLE_U8;
        break;
    case SoundFormat::Sample::int16:
        sample.format = PA_SAMPLE_S16LE;
        break;
    case SoundFormat::Sample::int32:
        sample.format = PA_SAMPLE_S32LE;
        break;
    case SoundFormat::Sample::float32:
        sample.format = PA_SAMPLE_FLOAT32LE;
        break;
    default:
        return false;
    }
    sample.rate = static_cast<std::uint32_t>(format.sampleRate);
    sample.channels = static_cast<std::uint8_t>(format.channelCount);
    return pa.pa_sample_spec_valid(&sample) != 0;
}

bool sameSampleFormat(const pa_sample_spec &a, const pa_sample_spec &b)
{
    return a.format == b.format && a.rate == b.rate && a.channels == b.channels;
}

bool gone(const PulseLibrary &pa, pa_context *context)
{
    return !PA_CONTEXT_IS_GOOD(pa.pa_context_get_state(context));
}

bool gone(const PulseLibrary &pa, pa_stream *stream)
{
    return !PA_STREAM_IS_GOOD(pa.pa_stream_get_state(stream));
}

void forget(const PulseLibrary &pa, pa_operation *operation)
{
    if (operation != nullptr)
        pa.pa_operation_unref(operation);
}

using Clock = std::chrono::steady_clock;
constexpr Clock::duration firstRetryWait = std::chrono::seconds(2);
constexpr Clock::duration longestRetryWait = std::chrono::seconds(30);

/// The socket the client library tries first, where the environment names one: the one
/// address of PULSE_SERVER when it is a local socket, else the per-user default. Empty where
/// the server is elsewhere (a list, a network address): then only the wait counts.
std::string serverSocket()
{
    if (const char *server = std::getenv("PULSE_SERVER"); server != nullptr && *server != '\0') {
        const QByteArray address = QByteArray(server).trimmed();
        if (address.contains(' ') || address.contains('\t'))
            return {};
        if (address.startsWith("unix:"))
            return address.mid(5).toStdString();
        return address.startsWith('/') ? address.toStdString() : std::string();
    }
    if (const char *runtime = std::getenv("PULSE_RUNTIME_PATH"); runtime != nullptr && *runtime)
        return std::string(runtime) + "/native";
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime)
        return std::string(runtime) + "/pulse/native";
    return {};
}

/// Which file lies at the server's socket: a server that starts makes a new one.
struct SocketMark
{
    bool present = false;
    dev_t device = 0;
    ino_t inode = 0;
    long long changedNs = 0;

    static SocketMark of(const std::string &path)
    {
        SocketMark mark;
        struct stat info; // filled by a stat() that succeeds, read only then
        if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode))
            return mark;
        mark.present = true;
        mark.device = info.st_dev;
        mark.inode = info.st_ino;
        mark.changedNs = info.st_ctim.tv_sec * 1000000000LL + info.st_ctim.tv_nsec;
        return mark;
    }

    bool operator==(const SocketMark &) const = default;
};

} // namespace

// Every member is used under the main loop's lock: by play() on the caller's thread and by
// the callbacks, which the loop's own thread runs with the lock held.
struct SoundOutput::Shared
{
    explicit Shared(const PulseLibrary &library) : pa(library) { }

    const PulseLibrary &pa;
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_stream *stream = nullptr;
    pa_sample_spec streamFormat{};
    std::shared_ptr<const WaveFile> waiting; ///< to be written once the stream is ready
    QObject sender; ///< on the caller's thread: takes the sound waiting to the server later
    bool sendPosted = false;
    enum class Attempt { pending, answered, failed } attempt = Attempt::pending; ///< this context's
    Clock::duration retryWait = firstRetryWait; ///< after the next failed attempt
    std::optional<Clock::time_point> retryAt; ///< no attempt before, unless the socket changes
    std::string socketPath; ///< watched while waiting; empty: not known
    SocketMark socketAtFailure;

    ~Shared()
    {
        if (loop == nullptr)
            return;
        pa.pa_threaded_mainloop_lock(loop);
        dropStream();
        dropContext();
        pa.pa_threaded_mainloop_unlock(loop);
        pa.pa_threaded_mainloop_stop(loop);
        pa.pa_threaded_mainloop_free(loop);
    }

    void dropStream()
    {
        if (stream == nullptr)
            return;
        pa.pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa.pa_stream_disconnect(stream);
        pa.pa_stream_unref(stream);
        stream = nullptr;
    }

    void dropContext()
    {
        dropStream();
        if (context == nullptr)
            return;
        pa.pa_context_set_state_callback(context, nullptr, nullptr);
        pa.pa_context_disconnect(context);
        pa.pa_context_unref(context);
        context = nullptr;
    }

    void connect()
    {
        attempt = Attempt::pending;
        context = pa.pa_context_new(pa.pa_threaded_mainloop_get_api(loop), "Tarnwick");
        if (context == nullptr) {
            failed();
            return;
        }
        pa.pa_context_set_state_callback(
            context,
            [](pa_context *, void *self) { static_cast<Shared *>(self)->contextChanged(); }, this);
        if (pa.pa_context_connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
            dropContext();
            failed(); // unless its state has said so already
        }
    }

    void contextChanged()
    {
        const pa_context_state_t state = pa.pa_context_get_state(context);
        if (state == PA_CONTEXT_READY) {
            attempt = Attempt::answered;
            retryWait = firstRetryWait;
            retryAt.reset();
        } else if (!PA_CONTEXT_IS_GOOD(state)) {
            failed();
        }
        advance();
    }

    /// An attempt that found no server: the next one waits. (A server that answered and then
    /// went away is tried again with the next sound.)
    void failed()
    {
        if (attempt != Attempt::pending)
            return;
        attempt = Attempt::failed;
        retryAt = Clock::now() + retryWait;
        retryWait = std::min(retryWait * 2, longestRetryWait);
        socketPath = serverSocket();
        socketAtFailure = SocketMark::of(socketPath);
    }

    bool mustWait() const
    {
        return retryAt && Clock::now() < *retryAt && SocketMark::of(socketPath) == socketAtFailure;
    }

    void openStream(const pa_sample_spec &sample)
    {
        // What a desktop's sound settings show and group the stream by: a game's effects,
        // with the game's icon.
        pa_proplist *properties = pa.pa_proplist_new();
        pa.pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
        pa.pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, TARNWICK_APP_ID);
        stream = pa.pa_stream_new_with_proplist(context, "effects", &sample, nullptr, properties);
        pa.pa_proplist_free(properties);
        if (stream == nullptr)
            return;
        streamFormat = sample;
        pa.pa_stream_set_state_callback(
            stream, [](pa_stream *, void *self) { static_cast<Shared *>(self)->advance(); }, this);
        pa_buffer_attr attr;
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.tlength = static_cast<std::uint32_t>(pa.pa_usec_to_bytes(bufferMs * 1000ULL, &sample));
        // Play as soon as there is a frame: a short sound must not wait for the buffer to fill.
        attr.prebuf = static_cast<std::uint32_t>(pa.pa_frame_size(&sample));
        attr.minreq = static_cast<std::uint32_t>(pa.pa_usec_to_bytes(requestMs * 1000ULL, &sample));
        attr.fragsize = static_cast<std::uint32_t>(-1);
        if (pa.pa_stream_connect_playback(
                stream, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr)
            < 0)
            dropStream();
    }

    /// Takes the sound waiting as far as the connection allows: the stream once the server
    /// answers, the frames once the stream is ready.
    void advance()
    {
        if (!waiting || context == nullptr || pa.pa_context_get_state(context) != PA_CONTEXT_READY)
            return;
        if (stream == nullptr) {
            pa_sample_spec sample{};
            if (pulseSampleFormat(pa, waiting->format, sample))
                openStream(sample);
            return;
        }
        if (pa.pa_stream_get_state(stream) != PA_STREAM_READY)
            return;
        // The cut: the new frames go where the server reads now, over what it still holds of
        // the last sound; what lies past them is never read.
        const QByteArray &frames = waiting->frames;
        pa.pa_stream_write(stream, frames.constData(), static_cast<size_t>(frames.size()), nullptr,
            0, PA_SEEK_RELATIVE_ON_READ);
        waiting.reset();
    }

    /// Sends the sound waiting when control is back in the caller's event loop, so that the
    /// requests made until then go out as one; at once where there is no such loop.
    void sendSoon()
    {
        if (QCoreApplication::instance() == nullptr
            || sender.thread() != QThread::currentThread()) {
            advance();
            return;
        }
        if (sendPosted)
            return;
        sendPosted = true;
        QMetaObject::invokeMethod(
            &sender,
            [this] {
                pa.pa_threaded_mainloop_lock(loop);
                sendPosted = false;
                advance();
                pa.pa_threaded_mainloop_unlock(loop);
            },
            Qt::QueuedConnection);
    }

    void play(std::shared_ptr<const WaveFile> wave)
    {
        // A server that went away is tried again from scratch with this sound.
        if (context != nullptr && gone(pa, context))
            dropContext();
        if (stream != nullptr && gone(pa, stream))
            dropStream();
        pa_sample_spec sample{};
        if (!wave || !pulseSampleFormat(pa, wave->format, sample)) {
            waiting.reset();
            if (stream != nullptr && pa.pa_stream_get_state(stream) == PA_STREAM_READY)
                forget(pa, pa.pa_stream_flush(stream, nullptr, nullptr)); // silence cuts as well
            return;
        }
        if (stream != nullptr && !sameSampleFormat(sample, streamFormat)) {
            // Another format: a stream of its own (the game's sounds share one). The old
            // stream's sound ends with it.
            dropStream();
        }
        if (context == nullptr) {
            if (mustWait()) {
                waiting.reset(); // silence meanwhile, as without a server
                return;
            }
            connect();
        }
        waiting = std::move(wave);
        if (stream != nullptr && pa.pa_stream_get_state(stream) == PA_STREAM_READY)
            sendSoon();
        else
            advance(); // the stream is on its way; its state change writes the sound
    }
};

SoundOutput::SoundOutput()
{
    // Opened here, when the game's sound is set up, and not with the program.
    std::string error;
    if (const PulseLibrary *library = PulseLibrary::shared(error))
        shared = std::make_unique<Shared>(*library);
    else
        std::fprintf(stderr, "Tarnwick: %s\n",
            QCoreApplication::translate("tarnwick::SoundOutput", "no sound: %1")
                .arg(QString::fromLocal8Bit(error.c_str()))
                .toLocal8Bit()
                .constData());
}

SoundOutput::~SoundOutput() = default;

void SoundOutput::play(std::shared_ptr<const WaveFile> wave)
{
    if (!shared)
        return;
    Shared &s = *shared;
    const PulseLibrary &pa = s.pa;
    if (s.loop == nullptr) {
        // Started with the first sound, so that a start without sound pays nothing for it;
        // silence before then has nothing to cut (the sounds off: no thread at all).
        if (!wave)
            return;
        s.loop = pa.pa_threaded_mainloop_new();
        if (s.loop != nullptr && pa.pa_threaded_mainloop_start(s.loop) < 0) {
            pa.pa_threaded_mainloop_free(s.loop);
            s.loop = nullptr;
        }
        if (s.loop == nullptr)
            return; // no sound this time; the next one tries again
    }
    pa.pa_threaded_mainloop_lock(s.loop);
    s.play(std::move(wave));
    pa.pa_threaded_mainloop_unlock(s.loop);
}

} // namespace tarnwick
