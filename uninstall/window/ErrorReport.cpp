// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/window/ErrorReport.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>

namespace tarnwick {

void reportError(const UninstallError &error)
{
    const std::string line = error.report();
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    QMessageBox::critical(nullptr,
        QCoreApplication::translate("tarnwick::UninstallWindow", "Uninstall"),
        QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
}

} // namespace tarnwick
