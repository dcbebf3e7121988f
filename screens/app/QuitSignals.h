// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tarnwick {

/// SIGINT and SIGTERM (Ctrl+C in a terminal, a session's end) end the event loop as the
/// advert window's Close Window does, so that everything is undone on the way out: a host's
/// router mapping is removed and the guest told goodbye. The handler only writes a byte to a
/// socket; the rest runs on the window's thread. One per program.
class QuitSignals : public QObject
{
    Q_OBJECT
public:
    QuitSignals();
    ~QuitSignals() override;
    QuitSignals(const QuitSignals &) = delete;
    QuitSignals &operator=(const QuitSignals &) = delete;

private:
    QSocketNotifier *notifier = nullptr;
};

} // namespace tarnwick
