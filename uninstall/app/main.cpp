#include "ErrorReport.h"
#include "Startup.h"
#include "UninstallError.h"
#include "UninstallWindow.h"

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
