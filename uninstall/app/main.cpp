// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/Startup.h"
#include "uninstall/UninstallError.h"
#include "uninstall/window/ErrorReport.h"
#include "uninstall/window/UninstallWindow.h"

#include <QApplication>
#include <QFile>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tarnwick::UninstallVars vars;
    try {
        vars = tarnwick::readStartup(
            QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
    } catch (const tarnwick::UninstallError &e) {
        // Before any window: nothing has been touched yet.
        tarnwick::reportError(e);
        return static_cast<int>(e.number());
    }
    tarnwick::UninstallWindow frmMain(vars);
    frmMain.show();
    return app.exec();
}
