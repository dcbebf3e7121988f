// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/app/StartUp.h"

#include "media/SpriteSheet.h"
#include "net/Texts.h"
#include "screens/Controls.h"

#include <QtGlobal>
#include <cstdlib>
#include <cstring>
#include <fontconfig/fontconfig.h>

namespace tarnwick {

EarlyLoader::EarlyLoader()
    // What the first font use would otherwise read on the UI thread.
    : fonts([] { FcInit(); })
{
    // Meanwhile, here: nothing of Qt may run on another thread while the application object
    // is being made (its plugin paths are rebuilt then).
    SpriteSheet::frmHold(); // the border
    // What the intro's first picture shows, and the window's icon; the later screens'
    // pictures are read as they are built, after that picture.
    preloadArt({"icon", "sideTank", "introWood", "logo", "introBomb", "banner"});
}

void EarlyLoader::wait()
{
    if (fonts.joinable())
        fonts.join();
}

namespace {

// Qt's own options, which name the platform and the display before the environment does.
const char *option(int argc, char **argv, const char *name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0
            || (argv[i][0] == '-' && std::strcmp(argv[i] + 1, name) == 0))
            return argv[i + 1];
    return nullptr;
}

} // namespace

std::string displayFailureLine(
    const char *program, int argc, char **argv, const net::NetTexts &texts)
{
    const char *platform = option(argc, argv, "-platform");
    if (platform == nullptr)
        platform = std::getenv("QT_QPA_PLATFORM");
    std::string kind = platform != nullptr && *platform != '\0' ? platform : "xcb";
    kind = kind.substr(0, kind.find_first_of(":;"));
    const std::string start = std::string(program) + ": ";
    if (kind == "xcb") {
        const char *display = option(argc, argv, "-display");
        if (display == nullptr)
            display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0')
            return start
                + net::formatText(texts,
                    QT_TRANSLATE_NOOP(
                        "tarnwick::DisplayGuard", "cannot open a display: DISPLAY is not set"),
                    {});
        return start
            + net::formatText(texts,
                QT_TRANSLATE_NOOP("tarnwick::DisplayGuard", "cannot open the X display \"%1\""),
                {display});
    }
    if (kind == "wayland") {
        const char *display = std::getenv("WAYLAND_DISPLAY");
        return start
            + net::formatText(texts,
                QT_TRANSLATE_NOOP(
                    "tarnwick::DisplayGuard", "cannot open the Wayland display \"%1\""),
                {display ? display : "wayland-0"});
    }
    return start
        + net::formatText(texts,
            QT_TRANSLATE_NOOP("tarnwick::DisplayGuard",
                "cannot open a display: no display platform \"%1\" could be started"),
            {kind});
}

} // namespace tarnwick
