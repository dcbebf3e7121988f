// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "screens/XdgOpener.h"

#include <QProcess>
#include <memory>

namespace tarnwick {

namespace {
constexpr int xdgSuccess = 0;
constexpr int xdgNotFound = 2;
constexpr int xdgNoTool = 3;
} // namespace

XdgOpener::XdgOpener(QString openerProgram) : program(std::move(openerProgram)) { }

int XdgOpener::resultFromExitStatus(int status)
{
    switch (status) {
    case xdgSuccess:
        return ShellResult::handedOn;
    case xdgNoTool:
        return ShellResult::noAssociation;
    case xdgNotFound:
        return ShellResult::notFound;
    default:
        return status;
    }
}

void XdgOpener::open(const QString &address, std::function<void(int result)> done)
{
    auto *process = new QProcess(&processes);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    // Either signal may end the request; the shared flag makes sure `done` runs once.
    auto reported = std::make_shared<bool>(false);
    auto report = [process, done, reported](int result) {
        if (*reported)
            return;
        *reported = true;
        process->deleteLater();
        done(result);
    };
    QObject::connect(
        process, &QProcess::finished, process, [report](int exitCode, QProcess::ExitStatus status) {
            // A crashed opener failed to act on the address.
            report(status == QProcess::NormalExit ? resultFromExitStatus(exitCode)
                                                  : ShellResult::actionFailed);
        });
    QObject::connect(
        process, &QProcess::errorOccurred, process, [report](QProcess::ProcessError error) {
            // No opener installed: nothing is associated with web addresses.
            if (error == QProcess::FailedToStart)
                report(ShellResult::noAssociation);
        });
    process->start(program, {address});
}

} // namespace tarnwick
