// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

class QCoreApplication;
class QTranslator;

namespace tarnwick {

/// The player's languages, most wanted first, as the environment names them: the list in
/// LANGUAGE, else the locale of LC_ALL, LC_MESSAGES or LANG (the first one set), each without
/// its codeset and modifier ("de_DE", "pt_BR"). A locale set to C or POSIX means the texts as
/// they are written, whatever LANGUAGE says: the list is empty.
QStringList playerLanguages(const QProcessEnvironment &environment);

/// Installs the translation of `program` (":/i18n/PROGRAM_LANGUAGE.qm", so "tarnwick" or
/// "uninstall"), and Qt's own for its standard buttons, for the first of the player's
/// languages that has one. English comes first where it is named before any
/// other, and then, as with no translation at all, the texts stay as written. Returns the
/// language installed, or "" for none. Called once, before the first window.
QString installTranslations(
    QCoreApplication &application, const QProcessEnvironment &environment, const QString &program);

/// The translation of `program` for the first of the player's languages that has one, as
/// installTranslations picks it, loaded but not installed: it needs no application object, so
/// what a program prints before it makes one speaks the player's language too. Null for none.
std::unique_ptr<QTranslator> loadTranslation(
    const QProcessEnvironment &environment, const QString &program);

/// Looks an English text of `context` up in `translation` (null: none), as UTF-8; the English
/// as it is where there is no translation of it.
std::function<std::string(const char *english)> textsOf(
    std::shared_ptr<const QTranslator> translation, const char *context);

} // namespace tarnwick
