// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Start-up of the real game against a bare Qt window of the same size, launched one after the
// other under a private X server with a black root and no window manager. For each launch:
// the moment its 491 x 311 window is mapped, and the moment the first picture is on the
// screen (the first time any pixel of the window differs from the black it was mapped on).
// A third launch in each round shows the bare window with one word of text, for how much of
// the difference text alone makes. Prints the medians and, last, "first picture N ms, bare Qt
// N ms, ratio R".
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int windowWidth = 491;
constexpr int windowHeight = 311;
constexpr int rounds = 5;
constexpr auto launchLimit = std::chrono::seconds(20);

double msSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

pid_t spawn(
    const char *program, const char *argument, const std::vector<std::string> &env, const char *dir)
{
    std::vector<char *> envp;
    envp.reserve(env.size() + 1);
    for (const std::string &e : env)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (dir != nullptr)
        posix_spawn_file_actions_addchdir_np(&actions, dir);
    char *argv[] = {const_cast<char *>(program), const_cast<char *>(argument), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program, &actions, nullptr, argv, envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

/// Starts Xvfb on the display number given, or on one it picks itself; returns the number,
/// or nothing.
std::optional<int> startX(pid_t &server, const char *number = nullptr)
{
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The display, where one is given, comes first. The abstract socket alone: a server in
    // another network namespace picks its number among its own abstract names, and would
    // replace and then delete a socket file under /tmp/.X11-unix.
    std::vector<const char *> argv{"Xvfb"};
    if (number != nullptr)
        argv.push_back(number);
    for (const char *option : {"-displayfd", "3", "-screen", "0", "1024x768x24", "-br", "-nolisten",
             "tcp", "-nolisten", "unix", "-noreset"})
        argv.push_back(option);
    argv.push_back(nullptr);
    const int failed = posix_spawnp(
        &server, "Xvfb", &actions, nullptr, const_cast<char **>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (failed != 0) {
        close(fds[0]);
        return std::nullopt;
    }
    char text[32] = {};
    const ssize_t got = read(fds[0], text, sizeof text - 1); // blocks until Xvfb is ready
    close(fds[0]);
    if (got <= 0) {
        stop(server);
        return std::nullopt;
    }
    return std::atoi(text);
}

bool anyPixelLit(Display *display, Window window)
{
    XImage *image = XGetImage(display, window, 0, 0, windowWidth, windowHeight, AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    bool lit = false;
    for (int y = 0; y < windowHeight && !lit; ++y)
        for (int x = 0; x < windowWidth && !lit; ++x)
            lit = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return lit;
}

struct Launch
{
    double mappedMs = -1;
    double pictureMs = -1;
};

Launch launch(Display *display, const char *program, const std::vector<std::string> &env,
    const char *argument = nullptr)
{
    Launch result;
    XSync(display, True); // forget the events of earlier launches
    const Clock::time_point start = Clock::now();
    const pid_t pid = spawn(program, argument, env, TARNWICK_SOURCE_ROOT);
    if (pid < 0)
        return result;
    Window window = 0;
    while (Clock::now() - start < launchLimit && window == 0) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify)
                continue;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xmap.window, &attributes) != 0
                && attributes.width == windowWidth && attributes.height == windowHeight) {
                window = event.xmap.window;
                result.mappedMs = msSince(start, Clock::now());
                break;
            }
        }
        if (window == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    while (window != 0 && Clock::now() - start < launchLimit) {
        if (anyPixelLit(display, window)) {
            result.pictureMs = msSince(start, Clock::now());
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    stop(pid);
    return result;
}

// A busy machine may take a moment between the number and the first connection.
Display *openDisplay(const std::string &name)
{
    Display *display = nullptr;
    for (int attempt = 0; attempt < 30 && display == nullptr; ++attempt) {
        display = XOpenDisplay(name.c_str());
        if (display == nullptr)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return display;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

} // namespace

int main(int, char **)
{
    pid_t server = -1;
    std::optional<int> number = startX(server);
    if (!number) {
        std::printf("no Xvfb: start-up not measured\n");
        return 0;
    }
    std::string displayName = ":" + std::to_string(*number);
    Display *display = openDisplay(displayName);
    if (display == nullptr) {
        // Seen after a run of other X tests: the lowest free number did not answer. Once more
        // on a number of our own, well away from the ones tests pick.
        stop(server);
        int spare = 150 + static_cast<int>(getpid() % 100);
        while (access(("/tmp/.X" + std::to_string(spare) + "-lock").c_str(), F_OK) == 0)
            ++spare;
        const std::string wanted = ":" + std::to_string(spare);
        number = startX(server, wanted.c_str());
        displayName = wanted;
        display = number ? openDisplay(displayName) : nullptr;
    }
    if (display == nullptr) {
        if (number)
            stop(server);
        std::printf("display %s does not answer: start-up not measured\n", displayName.c_str());
        return 0;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    // The same clean surroundings for both programs: a private home, no desktop session and
    // no sound server.
    char home[] = "/tmp/tarnwick-startup.XXXXXX";
    if (mkdtemp(home) == nullptr) {
        std::printf("no private home: start-up not measured\n");
        return 0;
    }
    const std::vector<std::string> env = {"DISPLAY=" + displayName, "QT_QPA_PLATFORM=xcb",
        std::string("HOME=") + home, std::string("XDG_RUNTIME_DIR=") + home,
        std::string("PATH=") + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"),
        std::string("PULSE_SERVER=unix:") + home + "/no-sound-server"};

    // One launch of each, unmeasured, so that both start from warm file caches.
    launch(display, TARNWICK_BIN, env);
    launch(display, BARE_WINDOW_BIN, env);
    launch(display, BARE_WINDOW_BIN, env, "--text");
    std::vector<double> gameMap, gamePicture, bareMap, barePicture, textPicture;
    for (int i = 0; i < rounds; ++i) {
        const Launch game = launch(display, TARNWICK_BIN, env);
        const Launch bare = launch(display, BARE_WINDOW_BIN, env);
        const Launch text = launch(display, BARE_WINDOW_BIN, env, "--text");
        std::printf("round %d: tarnwick mapped %.1f ms, picture %.1f ms; bare Qt mapped %.1f ms, "
                    "picture %.1f ms; with text, picture %.1f ms\n",
            i + 1, game.mappedMs, game.pictureMs, bare.mappedMs, bare.pictureMs, text.pictureMs);
        gameMap.push_back(game.mappedMs);
        gamePicture.push_back(game.pictureMs);
        bareMap.push_back(bare.mappedMs);
        barePicture.push_back(bare.pictureMs);
        textPicture.push_back(text.pictureMs);
    }
    XCloseDisplay(display);
    stop(server);
    rmdir(home);

    const double game = median(gamePicture);
    const double bare = median(barePicture);
    std::printf("window mapped %.0f ms, bare Qt %.0f ms (medians of %d)\n", median(gameMap),
        median(bareMap), rounds);
    if (game <= 0 || bare <= 0) {
        std::printf("a window was never seen: start-up not measured\n");
        return 0;
    }
    const double text = median(textPicture);
    if (text > 0)
        std::printf("bare Qt with one word of text %.0f ms, ratio %.2f to bare Qt; tarnwick to it "
                    "%.2f\n",
            text, text / bare, game / text);
    std::printf("first picture %.0f ms, bare Qt %.0f ms, ratio %.2f\n", game, bare, game / bare);
    return 0;
}
