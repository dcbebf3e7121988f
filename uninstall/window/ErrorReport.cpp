// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/window/ErrorReport.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>

namespace tarnwick {

// Carries text across the border between the core's local 8-bit strings and Qt's QString, outward
// for translations and inward for error descriptions, which end up on stderr and in a modal box.
std::string TranslatedTexts::translated(const char *english) const
{
    return QCoreApplication::translate(context, english).toLocal8Bit().toStdString();
}

void reportError(const UninstallError &error)
{
    const std::string &description = error.description();
    // Both values go into one arg() call, so a description that itself contains "%1" stays
    // literal; chained calls would substitute into it.
    const QString line = QCoreApplication::translate("tarnwick::ErrorReport", "Error %1: %2")
                             .arg(QString::number(static_cast<int>(error.number())),
                                 QString::fromLocal8Bit(description.data(),
                                     static_cast<qsizetype>(description.size())));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    // Flushed first because the box below blocks until it is dismissed.
    std::fflush(stderr);
    QMessageBox::critical(
        nullptr, QCoreApplication::translate("tarnwick::UninstallWindow", "Uninstall"), line);
}

} // namespace tarnwick
