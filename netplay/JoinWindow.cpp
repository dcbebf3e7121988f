// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "netplay/JoinWindow.h"

#include "net/CommandLine.h"
#include "screens/Product.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace tarnwick {

namespace {

// Lets the player pick a found game or type an address, and connects to it. Changes in the finder
// rebuild the list, and a pick copies the game's address into the field, which is all that join
// reads. The flag fieldFromPick tells that the field's text came from the list; typing clears it,
// so a later rebuild leaves typed text alone. pickAndConnect shows the window again until it gets
// an endpoint or the player cancels.
const QString settingsOrganisation = QStringLiteral("Tarnwick");
const QString settingsApplication = QStringLiteral("Tarnwick");
const QString recentKey = QStringLiteral("join/recentAddresses");
// Holds the bare "address:port" of a row, so that picking never has to cut it out of the shown
// text.
constexpr int addressRole = Qt::UserRole;

QString target(const net::FoundGame &game)
{
    return QStringLiteral("%1:%2").arg(QString::fromStdString(game.address)).arg(game.port);
}

/// A message of the network's, first letter up and a full stop, as a box shows it.
QString sentence(const std::string &message)
{
    QString text = QString::fromStdString(message);
    // An empty message has no first character to change. "no such host" becomes "No such host."
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text + QLatin1Char('.');
}

/// A typed address's errors in the player's language.
std::string addressTexts(const char *english)
{
    return QCoreApplication::translate(net::commandLineTextContext, english).toStdString();
}

/// Why the host cannot be joined, in the player's language.
std::string endpointTexts(const char *english)
{
    return QCoreApplication::translate(net::endpointTextContext, english).toStdString();
}

// A QSettings cannot be copied, so callers use the returned temporary directly; it writes its
// changes out when it is destroyed at the end of their statement.
QSettings settings()
{
    return QSettings(
        QSettings::NativeFormat, QSettings::UserScope, settingsOrganisation, settingsApplication);
}

} // namespace

JoinWindow::JoinWindow(std::uint16_t gamePort, QWidget *parent)
    : QDialog(parent), finder(gamePort, this), lstGames(new QListWidget(this)),
      txtAddress(new QComboBox(this)), lblDisStatus(new QLabel(this)),
      cmdJoin(new QPushButton(tr("Join"), this)), cmdCancel(new QPushButton(tr("Cancel"), this))
{
    setObjectName(QStringLiteral("frmJoin"));
    setWindowTitle(tr("Join a Network Game"));
    lstGames->setObjectName(QStringLiteral("lstGames"));
    txtAddress->setObjectName(QStringLiteral("txtAddress"));
    lblDisStatus->setObjectName(QStringLiteral("lblDisStatus"));
    cmdJoin->setObjectName(QStringLiteral("cmdJoin"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *gamesLabel = new QLabel(tr("&Games on this network:"), this);
    gamesLabel->setBuddy(lstGames);
    auto *addressLabel = new QLabel(tr("Host's &name or address:"), this);
    addressLabel->setBuddy(txtAddress);
    // Must come before any use of lineEdit(), which is null while the box is not editable.
    txtAddress->setEditable(true);
    // Enter adds nothing to the drop-down by itself; rememberAddress decides what is kept.
    txtAddress->setInsertPolicy(QComboBox::NoInsert);
    txtAddress->addItems(recentAddresses());
    // Adding items to an empty box selects the first one. Without this the last address would fill
    // the field and hide the placeholder.
    txtAddress->setCurrentIndex(-1);
    txtAddress->lineEdit()->setPlaceholderText(tr("box.lan or 192.168.1.20:5000"));
    lblDisStatus->setWordWrap(true);
    cmdJoin->setDefault(true);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(cmdJoin, QDialogButtonBox::AcceptRole);
    buttons->addButton(cmdCancel, QDialogButtonBox::RejectRole);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gamesLabel);
    layout->addWidget(lstGames);
    layout->addWidget(addressLabel);
    layout->addWidget(txtAddress);
    layout->addWidget(lblDisStatus);
    layout->addWidget(buttons);
    setTabOrder(lstGames, txtAddress);
    setTabOrder(txtAddress, cmdJoin);
    setTabOrder(cmdJoin, cmdCancel);

    connect(&finder, &net::GameFinder::gamesChanged, this, &JoinWindow::showGames);
    connect(lstGames, &QListWidget::currentItemChanged, this, &JoinWindow::pickGame);
    // textEdited comes from the player's typing and not from setEditText, so filling the field
    // from the list does not clear the flag.
    connect(
        txtAddress->lineEdit(), &QLineEdit::textEdited, this, [this] { fieldFromPick = false; });
    // The button goes to join and not straight to accept, so the window stays open when the
    // address is bad.
    connect(cmdJoin, &QPushButton::clicked, this, &JoinWindow::join);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Started after the connections above, so no change in the games is missed. The addresses are
    // looked at only if the start succeeded.
    const bool asking = finder.start() && !net::GameFinder::broadcastAddresses().isEmpty();
    lblDisStatus->setText(asking ? tr("Looking for games on this network...")
                                 : tr("This computer is on no network to look on; "
                                      "type the host's address."));
    lstGames->setFocus();
}

void JoinWindow::showGames()
{
    // Read before clear(), which deletes the items; the text is what finds the same game again
    // below.
    const QString picked = lstGames->currentItem()
        ? lstGames->currentItem()->data(addressRole).toString()
        : QString();
    // Clearing and refilling change the current item, and pickGame would then overwrite a typed
    // address. The block lasts to the end of the method, so the last lines fill the field
    // themselves.
    const QSignalBlocker quiet(lstGames);
    lstGames->clear();
    QListWidgetItem *pickedAgain = nullptr;
    QListWidgetItem *firstFitting = nullptr;
    for (const net::FoundGame &game : finder.games()) {
        // A game without a name shows the question mark, which reads the same in every
        // language the game speaks: a mark, not a word to translate.
        const QString name = QString::fromStdU16String(game.name);
        // Both arguments go in at once, so a game named "%2" is shown as it is and does not
        // swallow the address.
        QString text = QStringLiteral("%1 - %2").arg(
            name.isEmpty() ? QStringLiteral("?") : name, target(game));
        if (!game.fits())
            text += tr(" (network version %1; this game speaks %2)")
                        .arg(game.version)
                        .arg(net::protocolVersion);
        auto *item = new QListWidgetItem(text, lstGames);
        item->setData(addressRole, target(game));
        if (!game.fits()) {
            // A game of another version stays visible with its reason but cannot be chosen, and
            // the continue keeps it from becoming the current row.
            item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
            continue;
        }
        if (!firstFitting)
            firstFitting = item;
        if (target(game) == picked)
            pickedAgain = item;
    }
    // Counts all games found, those that do not fit included.
    lblDisStatus->setText(finder.games().empty() ? tr("Looking for games on this network...")
            : finder.games().size() == 1         ? tr("Found 1 game.")
                                         : tr("Found %1 games.").arg(finder.games().size()));
    // The earlier pick wins if it is still there and fits, else the first fitting game. With
    // neither this is null, which leaves no current row and the field untouched.
    QListWidgetItem *current = pickedAgain ? pickedAgain : firstFitting;
    lstGames->setCurrentItem(current);
    if (current && fieldFromPick)
        txtAddress->setEditText(current->data(addressRole).toString());
}

void JoinWindow::pickGame()
{
    if (QListWidgetItem *item = lstGames->currentItem()) {
        txtAddress->setEditText(item->data(addressRole).toString());
        fieldFromPick = true;
    }
}

void JoinWindow::join()
{
    // The trimmed text is also what is remembered, so stray spaces do not make a second entry.
    const QString text = txtAddress->currentText().trimmed();
    if (text.isEmpty()) {
        lblDisStatus->setText(tr("Pick a game above, or type the host's name or address."));
        return;
    }
    std::string host;
    std::uint16_t hostPort = 0;
    if (const std::string error
        = net::parseJoinAddress(text.toStdString(), host, hostPort, addressTexts);
        !error.empty()) {
        lblDisStatus->setText(QString::fromStdString(error) + QLatin1Char('.'));
        return;
    }
    chosenAddress = QString::fromStdString(host);
    chosenPort = hostPort;
    // Only text that parsed gets here. It is stored as typed, port included, and before any
    // connection is tried, so a host that fails is still offered next time.
    rememberAddress(text);
    accept();
}

QStringList JoinWindow::recentAddresses()
{
    QStringList recent = settings().value(recentKey).toStringList();
    // Blanks and repeats go before the cut, so they take no places from real addresses.
    recent.removeAll(QString());
    recent.removeDuplicates();
    return recent.mid(0, recentLimit);
}

void JoinWindow::rememberAddress(const QString &text)
{
    QStringList recent = recentAddresses();
    // Moves a known address to the front: with a, b, c stored, joining c gives c, a, b. A new one
    // pushes the oldest out once the limit is reached.
    recent.removeAll(text);
    recent.prepend(text);
    settings().setValue(recentKey, QStringList(recent.mid(0, recentLimit)));
}

std::unique_ptr<net::Endpoint> JoinWindow::pickAndConnect(QString &address)
{
    for (;;) {
        // Built anew each round, so the search restarts and the address just tried is in the
        // drop-down.
        JoinWindow window;
        if (window.exec() != QDialog::Accepted)
            return nullptr;
        std::string error;
        auto endpoint = net::Endpoint::connect(window.address().toStdString(), window.port(), error,
            net::protocolVersion, endpointTexts);
        if (endpoint) {
            // The caller's address is written only on success; after a cancel it keeps its old
            // value.
            address = window.address();
            return endpoint;
        }
        QMessageBox box(QMessageBox::NoIcon, productTitle(), sentence(error), QMessageBox::Ok);
        box.exec();
    }
}

} // namespace tarnwick
