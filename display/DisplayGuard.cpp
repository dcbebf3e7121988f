// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "display/DisplayGuard.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tarnwick {

namespace {

// Between construction and destruction of the guard, Qt's messages are copied into a list, and a
// fatal one ends the process instead. Qt takes a plain function as handler, so the state sits in
// file-level variables. The texts are owned strings because a message context holds only bare
// pointers.
struct HeldMessage
{
    QtMsgType type;
    std::string category, file, function;
    int line;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;
std::string failure;

void holdOrFail(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Qt would abort next; this is the only fatal message while the guard is up.
        std::fprintf(stderr, "%s\n", failure.c_str());
        std::fflush(stderr);
        // Skips exit handlers and stdio flushing, hence the explicit fflush.
        _exit(1);
    }
    held.push_back(HeldMessage{type, context.category ? context.category : "",
        context.file ? context.file : "", context.function ? context.function : "", context.line,
        text});
}

} // namespace

DisplayGuard::DisplayGuard(std::string failureLine)
{
    failure = std::move(failureLine);
    previousHandler = qInstallMessageHandler(holdOrFail);
}

DisplayGuard::~DisplayGuard()
{
    // Restored first, so that replayed messages reach the earlier handler instead of growing held
    // during the loop.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &m : held) {
        const QMessageLogContext context(
            m.file.c_str(), m.line, m.function.c_str(), m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
    held.clear();
}

} // namespace tarnwick
