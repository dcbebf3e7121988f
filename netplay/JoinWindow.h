// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "net/Endpoint.h"
#include "net/GameFinder.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tarnwick {

/// frmJoin: where a player who asked to join without an address picks the game. It lists
/// the games found on the local network, kept current while it is open, beside an address
/// field that offers the last few addresses joined. The first game found is selected; Enter
/// joins what the field names (a game picked in the list puts its address there), Esc or
/// Cancel leaves for the local game.
class JoinWindow : public QDialog
{
    Q_OBJECT
public:
    /// How many addresses the field offers again.
    static constexpr int recentLimit = 5;

    explicit JoinWindow(std::uint16_t gamePort = net::defaultPort, QWidget *parent = nullptr);

    /// After Join: the host's name or address and its port.
    QString address() const { return chosenAddress; }
    std::uint16_t port() const { return chosenPort; }

    /// The addresses last joined, newest first, at most recentLimit.
    static QStringList recentAddresses();
    /// Puts the text first among the recent addresses.
    static void rememberAddress(const QString &text);

    /// Runs the window until a join gets a socket (a name that does not resolve is told in
    /// a box, and the window comes again), or null for the local game; address is the host's.
    static std::unique_ptr<net::Endpoint> pickAndConnect(QString &address);

private:
    void showGames();
    void pickGame();
    void join();

    net::GameFinder finder;
    QListWidget *lstGames;
    QComboBox *txtAddress;
    QLabel *lblDisStatus;
    QPushButton *cmdJoin;
    QPushButton *cmdCancel;
    /// The field holds what a pick put there, so a new first game may replace it.
    bool fieldFromPick = true;
    QString chosenAddress;
    std::uint16_t chosenPort = 0;
};

} // namespace tarnwick
