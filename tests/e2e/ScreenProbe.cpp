// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Screen grabs and pixel reads for the end-to-end tests, so the shell scripts need no image
// tools of their own.
//   screenprobe grab FILE               the whole X screen of $DISPLAY, saved as PNG
//   screenprobe pixel FILE X Y [X Y...] one "R G B" line per point
//   screenprobe hash FILE X Y W H       a digest of a region, to see whether it changed
//   screenprobe close WINDOW            asks the window manager to close a window, as its
//                                       title bar's close button does (_NET_CLOSE_WINDOW)
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int usageError = 2;
// _NET_CLOSE_WINDOW's source: a pager or task bar, which window managers obey as they obey a
// click on the close button.
constexpr long sourcePager = 2;
constexpr std::uint64_t fnvOffset = 14695981039346656037ull;
constexpr std::uint64_t fnvPrime = 1099511628211ull;

int fail(const std::string &message)
{
    std::fprintf(stderr, "screenprobe: %s\n", message.c_str());
    return usageError;
}

std::optional<int> toInt(const char *text)
{
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < -100000 || value > 100000)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<std::vector<int>> toInts(int count, char **texts)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        const auto value = toInt(texts[i]);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

int grab(int argc, char **argv, const char *file)
{
    // The tests look at what the X server shows, never at an offscreen copy.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return fail("no screen on this display");
    const QImage image = screen->grabWindow(0).toImage();
    if (image.isNull())
        return fail("the screen grab came back empty");
    if (!image.save(QString::fromLocal8Bit(file), "PNG"))
        return fail(std::string("cannot write ") + file);
    return 0;
}

int requestClose(const char *window)
{
    char *end = nullptr;
    const unsigned long id = std::strtoul(window, &end, 0);
    if (end == window || *end != '\0' || id == 0)
        return fail(std::string("not a window id: ") + window);
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return fail("cannot open the display");
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(id);
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = sourcePager;
    const Status sent = XSendEvent(display, DefaultRootWindow(display), False,
        SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XCloseDisplay(display);
    return sent ? 0 : fail("the close request was not sent");
}

std::optional<QImage> load(const char *file)
{
    QImage image(QString::fromLocal8Bit(file));
    if (image.isNull())
        return std::nullopt;
    return image.convertToFormat(QImage::Format_RGB32);
}

int pixels(const QImage &image, const std::vector<int> &points)
{
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        const int x = points[i];
        const int y = points[i + 1];
        if (!image.valid(x, y))
            return fail("point " + std::to_string(x) + "," + std::to_string(y)
                + " lies outside the picture");
        const QRgb rgb = image.pixel(x, y);
        std::printf("%d %d %d\n", qRed(rgb), qGreen(rgb), qBlue(rgb));
    }
    return 0;
}

int hash(const QImage &image, int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0 || !image.rect().contains(QRect(x, y, w, h)))
        return fail("region lies outside the picture");
    std::uint64_t digest = fnvOffset;
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col) {
            const QRgb rgb = image.pixel(col, row);
            for (const int channel : {qRed(rgb), qGreen(rgb), qBlue(rgb)})
                digest = (digest ^ static_cast<std::uint64_t>(channel)) * fnvPrime;
        }
    std::printf("%016llx\n", static_cast<unsigned long long>(digest));
    return 0;
}

int crop(const QImage &image, const std::vector<int> &n, const char *out)
{
    const QRect region(n[0], n[1], n[2], n[3]);
    if (region.isEmpty() || !image.rect().contains(region))
        return fail("region lies outside the picture");
    if (!image.copy(region).save(QString::fromLocal8Bit(out), "PNG"))
        return fail(std::string("cannot write ") + out);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return fail("usage: screenprobe grab|pixel|hash|crop|close FILE-OR-WINDOW ...");
    const std::string command = argv[1];
    const char *file = argv[2];
    if (command == "grab" && argc == 3)
        return grab(argc, argv, file);
    if (command == "close" && argc == 3)
        return requestClose(file);

    // crop FILE X Y W H OUT: the region as a picture of its own.
    const bool cropArgs = command == "crop" && argc == 8;
    const auto numbers = toInts(argc - 3 - (cropArgs ? 1 : 0), argv + 3);
    if (!numbers)
        return fail("coordinates must be whole numbers");
    const bool pixelArgs = command == "pixel" && !numbers->empty() && numbers->size() % 2 == 0;
    const bool hashArgs = command == "hash" && numbers->size() == 4;
    if (!pixelArgs && !hashArgs && !cropArgs)
        return fail("usage: screenprobe grab FILE | pixel FILE X Y... | hash FILE X Y W H | crop "
                    "FILE X Y W H OUT | close WINDOW");

    const auto image = load(file);
    if (!image)
        return fail(std::string("cannot read ") + file);
    if (pixelArgs)
        return pixels(*image, *numbers);
    if (cropArgs)
        return crop(*image, *numbers, argv[7]);
    const auto &n = *numbers;
    return hash(*image, n[0], n[1], n[2], n[3]);
}
