// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/Fonts.h"
#include "screens/MainWindow.h"
#include "screens/Product.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(tarnwick::productTitle());
    QApplication::setApplicationVersion(tarnwick::productVersion());
    // Only Close Window on the advert window ends the game.
    QApplication::setQuitOnLastWindowClosed(false);
    tarnwick::registerFontStandIns();
    tarnwick::MainWindow frmMain;
    frmMain.show();
    return QApplication::exec();
}
