// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "display/DisplayGuard.h"
#include "language/Language.h"
#include "uninstall/RunTexts.h"
#include "uninstall/Startup.h"
#include "uninstall/UninstallError.h"
#include "uninstall/window/ErrorReport.h"
#include "uninstall/window/UninstallWindow.h"

#include <QApplication>
#include <QFile>
#include <QTranslator>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

/// Texts looked up in a translation loaded before the application object exists.
class EarlyTexts : public tarnwick::RunTexts
{
public:
    explicit EarlyTexts(std::function<std::string(const char *english)> lookUp)
        : look(std::move(lookUp))
    { }
    std::string translated(const char *english) const override { return look(english); }

private:
    std::function<std::string(const char *english)> look;
};

/// The uninstaller's line for a display that could not be opened: the display and the
/// platform the environment names.
std::string displayFailureLine(const tarnwick::RunTexts &texts)
{
    const char *display = std::getenv("DISPLAY");
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    return "uninstall: "
        + texts.format(QT_TRANSLATE_NOOP("tarnwick::DisplayGuard",
                           "cannot open the display \"%1\" (platform %2)"),
            {display ? display : "", platform && *platform ? platform : "xcb"});
}

} // namespace

int main(int argc, char *argv[])
{
    // What is printed before the application object exists speaks the player's language too:
    // the translation is read now; the application object installs the same one below.
    const std::shared_ptr<const QTranslator> early = tarnwick::loadTranslation(
        QProcessEnvironment::systemEnvironment(), QStringLiteral("uninstall"));
    std::optional<tarnwick::DisplayGuard> guard(std::in_place,
        displayFailureLine(
            EarlyTexts(tarnwick::textsOf(early, tarnwick::DisplayGuard::textContext))));
    QApplication app(argc, argv);
    guard.reset();
    // The player's language, before the first text is made; an error report speaks it too.
    tarnwick::installTranslations(
        app, QProcessEnvironment::systemEnvironment(), QStringLiteral("uninstall"));
    tarnwick::UninstallVars vars;
    try {
        vars = tarnwick::readStartup(
            QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString(),
            tarnwick::TranslatedTexts("Startup"));
    } catch (const tarnwick::UninstallError &e) {
        // Before any window: nothing has been touched yet.
        tarnwick::reportError(e);
        return static_cast<int>(e.number());
    }
    tarnwick::UninstallWindow frmMain(vars);
    frmMain.show();
    return app.exec();
}
