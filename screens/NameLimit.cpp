// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/NameLimit.h"

#include "net/Protocol.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace tarnwick {

QString wholeCharactersWithin(const QString &text, int units)
{
    if (text.size() <= units)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype next = finder.toNextBoundary(); next != -1 && next <= units;
         next = finder.toNextBoundary())
        end = next;
    return text.left(end);
}

NameLimit::NameLimit(int units, const QString &initialText, QObject *parent)
    : QValidator(parent), limit(units), accepted(wholeCharactersWithin(initialText, units))
{ }

QValidator::State NameLimit::validate(QString &input, int &pos) const
{
    // Control and direction characters go into no name, as none goes on the wire.
    for (qsizetype i = input.size(); i-- > 0;) {
        if (!net::isNameUnit(input[i].unicode())) {
            input.remove(i, 1);
            if (i < pos)
                --pos;
        }
    }
    if (input.size() > limit) {
        // The edit replaced the middle of the accepted text: what both share at the start
        // and at the end stays, and the inserted part is cut to what fits.
        const qsizetype shorter = std::min(input.size(), accepted.size());
        qsizetype head = 0;
        while (head < shorter && input[head] == accepted[head])
            ++head;
        qsizetype tail = 0;
        while (tail < shorter - head
            && input[input.size() - 1 - tail] == accepted[accepted.size() - 1 - tail])
            ++tail;
        const QString inserted = input.mid(head, input.size() - head - tail);
        const QString kept = wholeCharactersWithin(inserted, int(limit - head - tail));
        input = input.left(head) + kept + input.right(tail);
        pos = int(head + kept.size());
    }
    accepted = input;
    return Acceptable;
}

} // namespace tarnwick
