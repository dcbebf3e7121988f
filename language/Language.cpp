// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "language/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace tarnwick {

// Chooses the player's language from the environment and loads the matching translation.
// playerLanguages produces the ordered wishes, and loadFirst tries them one by one;
// installTranslations and loadTranslation share it, so they pick the same language from the same
// input. textsOf then wraps a loaded translator in a lookup that falls back to the English text.
QStringList playerLanguages(const QProcessEnvironment &environment)
{
    QString locale;
    // A variable set to an empty string counts as not set, so the search goes on to the next name.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(name));
        if (!locale.isEmpty())
            break;
    }
    // "de_DE.UTF-8" and "de_DE@euro" both become "de_DE".
    const QString bare = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (bare == QLatin1String("C") || bare == QLatin1String("POSIX"))
        return {};
    // LANGUAGE is a list parted by colons: "de_AT:fr" gives two wishes, and empty parts are
    // dropped. The locale is used only when the list is empty.
    QStringList wanted
        = environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (wanted.isEmpty() && !bare.isEmpty())
        wanted << bare;
    for (QString &language : wanted)
        language = language.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return wanted;
}

namespace {

/// The first of the player's languages that `program` has a translation for, loaded into
/// `translation`; "" for none, or where English comes first.
QString loadFirst(
    QTranslator &translation, const QProcessEnvironment &environment, const QString &program)
{
    for (const QString &language : playerLanguages(environment)) {
        // English needs no file, so reaching it ends the search: with "fr:en:de" and no French
        // translation, German is not tried.
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_")))
            return {};
        // "de_AT" finds tarnwick_de; "pt_BR" finds tarnwick_pt_BR.
        if (translation.load(program + QLatin1Char('_') + language, QStringLiteral(":/i18n")))
            return language;
    }
    return {};
}

} // namespace

QString installTranslations(
    QCoreApplication &application, const QProcessEnvironment &environment, const QString &program)
{
    // The application is the parent, so it deletes the translator once release() has let go of it.
    // Until then the unique_ptr deletes one that found no file.
    auto own = std::make_unique<QTranslator>(&application);
    QString language = loadFirst(*own, environment, program);
    if (language.isEmpty())
        return {};
    QCoreApplication::installTranslator(own.release());
    auto qt = std::make_unique<QTranslator>(&application);
    // Qt's own texts are optional: without them the program's translation stays installed and its
    // language is still returned.
    if (qt->load(QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.release());
    return language;
}

std::unique_ptr<QTranslator> loadTranslation(
    const QProcessEnvironment &environment, const QString &program)
{
    auto translation = std::make_unique<QTranslator>();
    if (loadFirst(*translation, environment, program).isEmpty())
        return nullptr;
    return translation;
}

std::function<std::string(const char *english)> textsOf(
    std::shared_ptr<const QTranslator> translation, const char *context)
{
    // The lambda shares ownership of the translator, but keeps context as a bare pointer, so that
    // string must outlive the returned function.
    return [translation = std::move(translation), context](const char *english) {
        const QString text = translation ? translation->translate(context, english) : QString();
        return text.isEmpty() ? std::string(english) : text.toStdString();
    };
}

} // namespace tarnwick
