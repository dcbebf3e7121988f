// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "language/Language.h"
#include "uninstall/Startup.h"
#include "uninstall/UninstallError.h"
#include "uninstall/window/ErrorReport.h"
#include "uninstall/window/UninstallWindow.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>

namespace {
// Without a display Qt aborts with advice to reinstall; one line naming the display says what
// is wrong. Qt's own lines about the display platform are dropped for it.
QtMessageHandler qtHandler = nullptr;
void displayMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        const char *display = std::getenv("DISPLAY");
        const char *platform = std::getenv("QT_QPA_PLATFORM");
        std::fprintf(stderr, "uninstall: cannot open the display \"%s\" (platform %s)\n",
            display ? display : "", platform && *platform ? platform : "xcb");
        std::_Exit(1);
    }
    if (qtHandler && !QByteArray(context.category).startsWith("qt.qpa."))
        qtHandler(type, context, text);
}
} // namespace

int main(int argc, char *argv[])
{
    qtHandler = qInstallMessageHandler(displayMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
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
