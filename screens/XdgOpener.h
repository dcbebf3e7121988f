// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "screens/WebOpener.h"

#include <QObject>

namespace tarnwick {

/// The Linux opener: xdg-open started with the address as its only argument (no shell), its
/// exit status mapped onto the shell's result codes when it ends.
class XdgOpener : public WebOpener
{
public:
    explicit XdgOpener(QString program = QStringLiteral("xdg-open"));

    void open(const QString &address, std::function<void(int result)> done) override;

    /// xdg-open's exit status as a shell result: 0 handed on, 3 (no tool found) is 31,
    /// 2 (not found) stays 2, anything else is reported with its own number.
    static int resultFromExitStatus(int status);

private:
    QString program;
    QObject processes; // parent of the running requests
};

} // namespace tarnwick
