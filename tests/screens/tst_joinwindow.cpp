// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The join window against a real hosting game: run by tests/net/discovery.sh in a network
// namespace joined by a veth pair to another, where `tarnwick --host` runs at 10.77.0.1.
// Nothing leaves the two namespaces; every broadcast stays on the pair.
#include "net/CommandLine.h"
#include "net/DiscoveryAnswers.h"
#include "net/Session.h"
#include "netplay/JoinWindow.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>
#include <QTranslator>
#include <QUdpSocket>

using namespace tarnwick;

namespace {

// Address and port in one string, the form in which the list rows, the address field and the
// remembered addresses all carry it.
const QString hostTarget = QStringLiteral("10.77.0.1:47474");
// Bounded, far above the one second between two queries.
constexpr int findWaitMs = 10000;

// Finds a child by its type and object name. A missing one ends the whole test program through
// qFatal, so callers use the result without a null check.
template <typename T> T *part(QWidget *window, const char *name)
{
    auto *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// A copy of the rows at this moment. The list changes as answers come in, so the waiting checks
// call this again on each try.
QStringList listed(JoinWindow &w)
{
    QStringList lines;
    auto *list = part<QListWidget>(&w, "lstGames");
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

} // namespace

// Each test opens a JoinWindow of its own and works it as a player would, by list, address field
// and buttons, then reads the result, address and port it leaves. Games are found over real
// sockets, so what depends on an answer is waited for with a limit. The remembered addresses live
// in the settings and outlast a window, which is why init clears them before each test and data
// row.
class JoinWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // XDG_CONFIG_HOME is the test's own: no player's settings are read or written.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tarnwick", "Tarnwick").clear();
    }

    void listsTheHostSelectsItAndEnterJoinsIt()
    {
        JoinWindow w;
        w.show();
        // Answers are handled in the event loop, which this macro keeps running while it tries
        // again.
        QTRY_VERIFY_WITH_TIMEOUT(!listed(w).isEmpty(), findWaitMs);
        const QString first = listed(w).first();
        QVERIFY2(first.contains(hostTarget), qPrintable(first));
        // The host runs on this same machine, only in another network namespace, so its row
        // carries this machine's name.
        QVERIFY2(first.contains(QSysInfo::machineHostName()), qPrintable(first));
        QVERIFY(!first.contains(QStringLiteral("version")));
        auto *list = part<QListWidget>(&w, "lstGames");
        // Nothing has been clicked or typed yet: the first game found is selected, its address is
        // filled in and the list has the keyboard, so Enter alone is enough to join.
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(part<QComboBox>(&w, "txtAddress")->currentText(), hostTarget);
        QCOMPARE(QApplication::focusWidget(), list);

        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // The window splits what it listed: the host without the port here, the port as a number
        // on its own.
        QCOMPARE(w.address(), QStringLiteral("10.77.0.1"));
        QCOMPARE(w.port(), 47474);
        QCOMPARE(JoinWindow::recentAddresses(), QStringList{hostTarget});

        // And joins it as --join 10.77.0.1 does: the real host takes the guest.
        std::string error;
        // A failure gives an empty pointer and puts the reason in error, which the next line
        // prints.
        auto endpoint = net::Endpoint::connect(w.address().toStdString(), w.port(), error);
        QVERIFY2(endpoint, error.c_str());
        // The session takes over the endpoint, and the local pointer is empty from here on.
        net::Session guest(std::move(endpoint));
        QSignalSpy connected(&guest, &net::Session::connected);
        // The signal is emitted from the event loop, which wait runs; the spy has been listening
        // since before that.
        QVERIFY(connected.wait(findWaitMs));
    }

    void aGameThatStopsHostingLeavesTheList()
    {
        // A second host beside the real one, in this namespace.
        std::string error;
        // The port can be the same as the real host's, because each network namespace has its own
        // set of ports.
        auto endpoint = net::Endpoint::listen(47474, error);
        QVERIFY2(endpoint, error.c_str());
        // Has to come before the endpoint is moved into the session, as the local pointer can't be
        // used after that.
        net::answerDiscovery(*endpoint, u"second game");
        // Held by pointer so that the test can stop the hosting at a moment of its own by
        // destroying the session.
        auto second = std::make_unique<net::Session>(std::move(endpoint));
        JoinWindow w;
        w.show();
        QTRY_COMPARE_WITH_TIMEOUT(listed(w).size(), 2, findWaitMs);
        QVERIFY(listed(w).join('\n').contains(QStringLiteral("second game - 10.77.0.2:47474")));
        // The user's pick stays picked while the list changes.
        auto *list = part<QListWidget>(&w, "lstGames");
        // The two games may be listed in either order, so the row is searched for. The list's
        // indexOf wants the expression to match the whole row, hence the .* at both ends, and the
        // dots of the address are escaped to stand for themselves.
        const int picked
            = listed(w).indexOf(QRegularExpression(QStringLiteral(".*10\\.77\\.0\\.1.*")));
        list->setCurrentRow(picked);
        // With the session goes its endpoint, and this game stops answering queries.
        second.reset();
        QTRY_COMPARE_WITH_TIMEOUT(listed(w).size(), 1, findWaitMs);
        QVERIFY(listed(w).first().contains(hostTarget));
        // The selection follows the game and not the row number: if the real host was in row 1, it
        // is now in row 0 and still the current one.
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(part<QComboBox>(&w, "txtAddress")->currentText(), hostTarget);
    }

    void aTypedAddressIsJoinedAndRememberedAmongTheLastFew()
    {
        // Two joins more than the limit, so that the oldest two have to drop out. Each round opens
        // a new window, which proves that the addresses come from the settings and not from the
        // window before.
        for (int i = 1; i <= JoinWindow::recentLimit + 2; ++i) {
            JoinWindow w;
            w.show();
            auto *field = part<QComboBox>(&w, "txtAddress");
            // Round i finds i - 1 remembered addresses until the limit is reached: none in the
            // first round, four in the fifth, five in both the sixth and seventh.
            QCOMPARE(field->count(), std::min(i - 1, JoinWindow::recentLimit));
            field->setFocus();
            // Emptied first, since keyClicks adds to what is there, and a found game may already
            // have filled the field.
            field->lineEdit()->clear();
            // arg replaces both %1 marks with the same number, so round 7 types port 5007. This
            // agrees with 5000 + i only while i has one digit.
            QTest::keyClicks(field->lineEdit(), QStringLiteral("box%1.lan:500%1").arg(i));
            QTest::keyClick(field->lineEdit(), Qt::Key_Return);
            QCOMPARE(w.result(), int(QDialog::Accepted));
            QCOMPARE(w.address(), QStringLiteral("box%1.lan").arg(i));
            QCOMPARE(w.port(), 5000 + i);
        }
        const QStringList recent = JoinWindow::recentAddresses();
        QCOMPARE(recent.size(), JoinWindow::recentLimit);
        // Newest first: after seven rounds the seventh leads and the third is last, which makes
        // five.
        QCOMPARE(recent.first(), QStringLiteral("box7.lan:5007"));
        QCOMPARE(recent.last(), QStringLiteral("box3.lan:5003"));
        // Joining one again puts it first, once.
        JoinWindow::rememberAddress(QStringLiteral("box5.lan:5005"));
        // The fifth address was still in the list, so it has to move and not be added again. The
        // size checked next would not show a duplicate on its own, as the limit would hide it.
        QCOMPARE(JoinWindow::recentAddresses().mid(0, 2),
            (QStringList{QStringLiteral("box5.lan:5005"), QStringLiteral("box7.lan:5007")}));
        QCOMPARE(JoinWindow::recentAddresses().size(), JoinWindow::recentLimit);
    }

    void aBadAddressIsNamedAndTheWindowStays_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        // A port has 16 bits, so 65535 is the highest and 99999 can't be one.
        QTest::newRow("bad port") << "box.lan:99999"
                                  << "box.lan:99999: \"99999\" is not a port";
        QTest::newRow("no port after colon") << "box.lan:"
                                             << "the port is missing";
        // Blanks count as no address, and the player is told what to do instead of what is wrong.
        QTest::newRow("only blanks") << "   "
                                     << "Pick a game above, or type";
    }

    void aBadAddressIsNamedAndTheWindowStays()
    {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        JoinWindow w;
        w.show();
        auto *field = part<QComboBox>(&w, "txtAddress");
        field->setFocus();
        field->lineEdit()->setText(typed);
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
        QVERIFY(w.isVisible());
        // Zero is also the value of QDialog::Rejected, so this check alone can't tell a window
        // still open from a cancelled one. The isVisible check before it does.
        QCOMPARE(w.result(), 0);
        QVERIFY2(part<QLabel>(&w, "lblDisStatus")->text().contains(said),
            qPrintable(part<QLabel>(&w, "lblDisStatus")->text()));
        // A refused address must not be offered again the next time.
        QVERIFY(JoinWindow::recentAddresses().isEmpty());
    }

    void escapeOrCancelPlaysTheLocalGame_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("Cancel") << false;
    }

    void escapeOrCancelPlaysTheLocalGame()
    {
        QFETCH(bool, escape);
        JoinWindow w;
        w.show();
        // Waits for a game so that one is selected and its address filled in. Only then does
        // leaving the window show that this address is neither joined nor remembered.
        QTRY_VERIFY_WITH_TIMEOUT(!listed(w).isEmpty(), findWaitMs);
        if (escape)
            QTest::keyClick(part<QListWidget>(&w, "lstGames"), Qt::Key_Escape);
        else
            part<QPushButton>(&w, "cmdCancel")->click();
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QVERIFY(JoinWindow::recentAddresses().isEmpty());
    }

    void speaksThePlayersLanguageAndEveryTextFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        // The empty language stands for the built-in English texts, for which no translation is
        // loaded.
        QTest::newRow("English") << QString() << QStringLiteral("Join a Network Game");
        QTest::newRow("de") << QStringLiteral("de")
                            << QStringLiteral("Einem Netzwerkspiel beitreten");
        QTest::newRow("fr") << QStringLiteral("fr")
                            << QStringLiteral("Rejoindre une partie en réseau");
        QTest::newRow("es") << QStringLiteral("es")
                            << QStringLiteral("Unirse a una partida en red");
        QTest::newRow("pt_BR") << QStringLiteral("pt_BR")
                               << QStringLiteral("Entrar em um jogo em rede");
    }
    void speaksThePlayersLanguageAndEveryTextFits()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(":/i18n/tarnwick_") + language));
            // Installed before the window is made, so that the texts set while it is being built
            // are translated already.
            QCoreApplication::installTranslator(&translator);
        }
        // A failed check returns from the function at once, so a guard takes the translator out
        // instead of a last line. Being declared after the translator and before the window, it
        // runs once the window is gone and while the translator still exists.
        const auto english
            = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        JoinWindow w;
        w.show();
        QCOMPARE(w.windowTitle(), title);
        auto *status = part<QLabel>(&w, "lblDisStatus");
        QVERIFY(!status->text().isEmpty());
        if (!language.isEmpty())
            QVERIFY2(
                !status->text().startsWith(QStringLiteral("Looking")), qPrintable(status->text()));
        // The window's layout gives every label and button at least the room its text asks.
        QStringList cut;
        for (QLabel *label : w.findChildren<QLabel *>()) {
            // Labels that wrap are left out, since they need height and not width. The status line
            // is measured in lines further down.
            if (!label->wordWrap() && label->width() < label->sizeHint().width())
                cut << label->text();
        }
        for (QPushButton *button : w.findChildren<QPushButton *>()) {
            if (button->width() < button->sizeHint().width())
                cut << button->text();
        }
        // The cut texts are gathered first, so one run names them all instead of stopping at the
        // first.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));

        // Each kind of address the window refuses, named in the player's language in the room
        // the status line has, or in no more lines than the English takes.
        auto *field = part<QComboBox>(&w, "txtAddress");
        // Counts the lines a text takes when wrapped at the status line's width and font, by
        // asking a label that is never shown for its height. A height of 34 with a line spacing of
        // 17 gives 2 lines.
        const auto lines = [status](const QString &text) {
            QLabel label(text);
            label.setFont(status->font());
            label.setWordWrap(true);
            return label.heightForWidth(status->width()) / status->fontMetrics().lineSpacing();
        };
        // The division rounds down, so a line that fits only in part doesn't count as room.
        const int room = status->height() / status->fontMetrics().lineSpacing();
        // Each entry breaks off at a different point: port out of range, port missing, host
        // missing, bracket not closed, text after the bracket, bracket with an empty port. The
        // last has a port in range, so its refusal has to be about the host part.
        for (const char *typed : {"box.lan:99999", "box.lan:", ":5000", "[::1", "[::1]x",
                 "[::1]:", "[192.168.100.200]:65535"}) {
            // The parser needs somewhere to put host and port, but only the message it returns is
            // used here.
            std::string host;
            std::uint16_t port = 0;
            // The parser's own message plus the full stop the window adds. It serves as the
            // English reference in every language.
            const QString inEnglish
                = QString::fromStdString(net::parseJoinAddress(typed, host, port)) + '.';
            field->setFocus();
            field->lineEdit()->setText(QString::fromLatin1(typed));
            QTest::keyClick(field->lineEdit(), Qt::Key_Return);
            QVERIFY(w.isVisible());
            const QString said = status->text();
            // In English the status must be that message word for word. A translation must differ
            // from it, yet still begin with what was typed, so that the player sees what was
            // refused.
            if (language.isEmpty())
                QCOMPARE(said, inEnglish);
            else
                QVERIFY2(
                    said != inEnglish && said.startsWith(QLatin1String(typed)), qPrintable(said));
            // A translation may be as long as the status line has room for, or as long as the
            // English if that is longer: with room for 2 lines and English taking 3, a third line
            // passes and a fourth is reported.
            if (lines(said) > std::max(room, lines(inEnglish)))
                cut << QStringLiteral("%1 (%2 lines, room for %3)")
                           .arg(said)
                           .arg(lines(said))
                           .arg(room);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }

    void aFloodOfQueriesGetsABoundedNumberOfAnswers()
    {
        QUdpSocket asker;
        // Port 0 lets the system choose a free one. The answers come back to it.
        QVERIFY(asker.bind(QHostAddress(QHostAddress::AnyIPv4), 0));
        const std::vector<std::uint8_t> query
            = net::encodeDiscovery(net::DiscoveryQuery{net::protocolVersion});
        const QByteArray bytes(
            reinterpret_cast<const char *>(query.data()), qsizetype(query.size()));
        constexpr int queries = 2000;
        QElapsedTimer clock;
        clock.start();
        // All queries go out before any answer is read, to reach the host as fast as this socket
        // can send them.
        for (int i = 0; i < queries; ++i)
            asker.writeDatagram(bytes, QHostAddress(QStringLiteral("10.77.0.1")), 47474);
        // Taken here so that the reading below gets a full second, however long the sending took.
        const qint64 sending = clock.elapsed();
        int answers = 0;
        while (clock.elapsed() < sending + 1000) {
            // Waits 100 ms at most, so that the loop gets back to its clock even when no more
            // answers come.
            asker.waitForReadyRead(100);
            while (asker.hasPendingDatagrams()) {
                const QNetworkDatagram datagram = asker.receiveDatagram();
                // Only datagrams that decode to a discovery message count as answers. The datagram
                // keeps its bytes while they are being decoded.
                if (net::decodeDiscovery(
                        {reinterpret_cast<const std::uint8_t *>(datagram.data().constData()),
                            std::size_t(datagram.data().size())})
                        .message)
                    ++answers;
            }
        }
        // One burst, then what the rate refills while they came and were read.
        const double seconds = double(clock.elapsed()) / 1000.0;
        // One second's allowance at once, then the rate for the time measured, and one more for
        // the fraction cut off. With a rate of 10 and 1.5 seconds, that would be 10 + 15 + 1 = 26.
        const int bound = net::answersPerSecond + int(net::answersPerSecond * seconds) + 1;
        // The lower limit matters too: a host that answered nobody would otherwise pass.
        QVERIFY2(answers >= 1 && answers <= bound,
            qPrintable(QStringLiteral("%1 answers to %2 queries in %3 s, bound %4")
                           .arg(answers)
                           .arg(queries)
                           .arg(seconds)
                           .arg(bound)));
    }
};

QTEST_MAIN(JoinWindowTest)
#include "tst_joinwindow.moc"
