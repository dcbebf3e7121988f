// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "language/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace tarnwick {

QStringList playerLanguages(const QProcessEnvironment &environment)
{
    QString locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(name));
        if (!locale.isEmpty())
            break;
    }
    const QString bare = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (bare == QLatin1String("C") || bare == QLatin1String("POSIX"))
        return {};
    QStringList wanted
        = environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (wanted.isEmpty() && !bare.isEmpty())
        wanted << bare;
    for (QString &language : wanted)
        language = language.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return wanted;
}

QString installTranslations(
    QCoreApplication &application, const QProcessEnvironment &environment, const QString &program)
{
    for (const QString &language : playerLanguages(environment)) {
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_")))
            return {};
        auto own = std::make_unique<QTranslator>(&application);
        // "de_AT" finds tarnwick_de; "pt_BR" finds tarnwick_pt_BR.
        if (!own->load(program + QLatin1Char('_') + language, QStringLiteral(":/i18n")))
            continue;
        QCoreApplication::installTranslator(own.release());
        auto qt = std::make_unique<QTranslator>(&application);
        if (qt->load(QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt.release());
        return language;
    }
    return {};
}

} // namespace tarnwick
