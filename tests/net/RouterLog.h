// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>
#include <QString>

namespace tarnwick::test {

/// What the test's own router (igd-fixture.py) has logged so far: the file IGD_LOG names.
inline QString routerLog()
{
    QFile file(qEnvironmentVariable("IGD_LOG"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// Far above a router's answer, bounded so that a router that never answers ends the test.
inline constexpr int routerWaitMs = 15000;

} // namespace tarnwick::test
