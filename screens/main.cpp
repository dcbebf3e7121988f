// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/Fonts.h"
#include "screens/MainWindow.h"
#include "screens/Product.h"
#include "screens/StartUp.h"

#include <QApplication>
#include <optional>

int main(int argc, char *argv[])
{
    // Fonts and pictures are read while the application object connects to the display.
    tarnwick::EarlyLoader loader;
    std::optional<tarnwick::DisplayGuard> guard(std::in_place, "tarnwick", argc, argv);
    QApplication app(argc, argv);
    guard.reset();
    loader.wait();
    QApplication::setApplicationName(tarnwick::productTitle());
    QApplication::setApplicationVersion(tarnwick::productVersion());
    // Only Close Window on the advert window ends the game.
    QApplication::setQuitOnLastWindowClosed(false);
    tarnwick::registerFontStandIns();
    tarnwick::MainWindow frmMain;
    frmMain.show();
    return QApplication::exec();
}
