// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QValidator>

namespace tarnwick {

/// The longest start of text that ends between two characters as a reader sees them
/// (grapheme clusters: a surrogate pair, a letter with its combining marks) and has at most
/// units UTF-16 units.
QString wholeCharactersWithin(const QString &text, int units);

/// Keeps a name box at a number of UTF-16 units, as a maximum length would, but never cuts
/// a character in two: of what is typed or pasted, the characters that fit are kept and the
/// rest is left out, each character whole. The text already in the box stays.
class NameLimit : public QValidator
{
    Q_OBJECT
public:
    NameLimit(int units, const QString &initialText, QObject *parent);

    State validate(QString &input, int &pos) const override;

private:
    int limit;
    // The text last let through: what an edit is compared with to find what it inserted.
    mutable QString accepted;
};

} // namespace tarnwick
