// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The title and version come from the build's project settings, so they are set in one place.
#include "screens/Product.h"

#include <QCoreApplication>

namespace tarnwick {

QString productTitle()
{
    return QStringLiteral(TARNWICK_TITLE);
}

QString productVersion()
{
    return QStringLiteral(TARNWICK_VERSION);
}

QString noticeLine()
{
    return productTitle() + QLatin1Char(' ') + productVersion()
        + QCoreApplication::translate("tarnwick::Product", "  -  two tanks, one keyboard");
}

} // namespace tarnwick
