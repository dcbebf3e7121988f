// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The advert window: its links, the messages for the opener's results, Close Window, and the
// real xdg-open opener run against stand-in programs.
#include "screens/AdvertWindow.h"
#include "screens/Fonts.h"
#include "screens/XdgOpener.h"
#include "tests/screens/ScreensTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tarnwick;
using namespace tarnwick::test;

namespace {
// Tests the advert window with an opener that answers at once with a chosen number, then the real
// opener with a small shell script as its program. A click on a link sends an address to the
// opener, whose number comes back to the window and decides between a warning, an error and no
// message. The answer arrives during the click, so a test that expects a box has to be ready to
// close it before clicking.
const QString site = QStringLiteral("https://site.example");
// Built from site when the program starts, in the order written here, so site has to stay above
// both pages.
const QString indexPage = site + QStringLiteral("/index.asp?from=TarnwickAd");
const QString feedbackPage = site + QStringLiteral("/feedback.asp?from=TarnwickAd");
} // namespace

class AdvertTest : public QObject
{
    Q_OBJECT

private slots:
    // Done once, before any test makes a window.
    void initTestCase() { registerFontStandIns(); }

    void theWindowIsBorderlessAndCentred()
    {
        AnsweringOpener opener(33);
        AdvertWindow window(opener, site);
        window.show();
        QCOMPARE(window.objectName(), QStringLiteral("frmAddIn"));
        QCOMPARE(window.size(), QSize(350, 199));
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Centres in whole pixels are rounded, so a difference of one pixel is allowed.
        QVERIFY(qAbs(window.frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(window.frameGeometry().center().y() - screen.center().y()) <= 1);
    }

    // The numbers follow ShellExecute, where anything above 32 means success. 31 stands for no
    // program, 2 and 3 for not found, and other failures put the number in the text; 0 shows
    // nothing. The icon and text of rows without a box are not compared.
    void theOpenersResultIsReported_data()
    {
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("boxShown");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");
        const QString noBrowser = QStringLiteral(
            "No Association Found for HTTP Addresses. A Web Browser Should be Installed or "
            "Reinstalled.");
        QTest::newRow("31: no program, WebSite")
            << QByteArray("lblWebSite") << 31 << true << int(QMessageBox::Warning) << noBrowser;
        QTest::newRow("2: not found, Feedback")
            << QByteArray("lblFeedBack") << 2 << true << int(QMessageBox::Warning)
            << "The '" + feedbackPage + "' File or Path was Not Found.";
        QTest::newRow("3: path not found, WebSite")
            << QByteArray("lblWebSite") << 3 << true << int(QMessageBox::Warning)
            << "The '" + indexPage + "' File or Path was Not Found.";
        QTest::newRow("5: any other failure, WebSite")
            << QByteArray("lblWebSite") << 5 << true << int(QMessageBox::Critical)
            << "An error occurred attempting to open '" + indexPage + "' (ShellExecute code 5).";
        // 32 and 33 sit on either side of the limit: 32 is the highest failure and 33 the lowest
        // success.
        QTest::newRow("32: still a failure, Feedback")
            << QByteArray("lblFeedBack") << 32 << true << int(QMessageBox::Critical)
            << "An error occurred attempting to open '" + feedbackPage
                + "' (ShellExecute code 32).";
        QTest::newRow("0: no message") << QByteArray("lblWebSite") << 0 << false << 0 << QString();
        QTest::newRow("33: handed on")
            << QByteArray("lblFeedBack") << 33 << false << 0 << QString();
    }
    void theOpenersResultIsReported()
    {
        QFETCH(QByteArray, label);
        QFETCH(int, result);
        QFETCH(bool, boxShown);
        QFETCH(int, icon);
        QFETCH(QString, text);
        AnsweringOpener opener(result);
        AdvertWindow window(opener, site);
        QVERIFY(showActive(window));
        // Has to be running before the click, which does not return while a box is open.
        MessageBoxCloser closer;
        // A reference, as the closer fills this in during the click below.
        const SeenMessage &seen = closer.seen;
        clickAt(child(&window, label.constData()));
        // Comparing the whole list also proves that one click sent just one request.
        QCOMPARE(opener.addresses, QStringList{label == "lblWebSite" ? indexPage : feedbackPage});
        if (!boxShown) {
            // Give a wrongly shown box the chance to appear before saying none did.
            QTest::qWait(50);
        }
        QCOMPARE(seen.seen, boxShown);
        if (boxShown) {
            QCOMPARE(int(seen.icon), icon);
            QCOMPARE(seen.text, text);
            QCOMPARE(seen.title, QStringLiteral("Tarnwick"));
            QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        // Neither a message nor a successful hand-over may close the advert.
        QVERIFY(window.isVisible());
    }

    // Each request is already answered when the next click comes, and the same address must go out
    // again rather than be dropped as a repeat.
    void clickingTwiceSendsTwoRequests()
    {
        AnsweringOpener opener(33);
        AdvertWindow window(opener, site);
        QVERIFY(showActive(window));
        clickAt(child(&window, "lblWebSite"));
        clickAt(child(&window, "lblWebSite"));
        QCOMPARE(opener.addresses, (QStringList{indexPage, indexPage}));
    }

    void closeWindowAndCloseRequestsEndTheProgram()
    {
        AnsweringOpener opener(33);
        AdvertWindow window(opener, site);
        int ends = 0;
        // The callback only counts, so the test goes on after the first end. The close request
        // that follows runs it a second time, which takes the count from 1 to 2.
        window.setProgramEnd([&ends] { ++ends; });
        QVERIFY(showActive(window));
        clickAt(child(&window, "lblClose"));
        QCOMPARE(ends, 1);
        window.close();
        QCOMPARE(ends, 2);
        QVERIFY(opener.addresses.isEmpty());
    }

    // Statuses 1, 2 and 4 keep their number. 0 becomes 33, the success value, and 3 becomes 31,
    // because the advert window would report a plain 3 as a path not found.
    void xdgOpenExitStatusesBecomeShellResults_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("result");
        QTest::newRow("0 handed on") << 0 << 33;
        QTest::newRow("1 bad syntax") << 1 << 1;
        QTest::newRow("2 not found") << 2 << 2;
        QTest::newRow("3 no tool") << 3 << 31;
        QTest::newRow("4 action failed") << 4 << 4;
    }
    void xdgOpenExitStatusesBecomeShellResults()
    {
        QFETCH(int, status);
        QFETCH(int, result);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A stand-in opener that records its arguments one a line, then exits as told.
        const QString script = dir.filePath(QStringLiteral("opener"));
        const QString argsFile = dir.filePath(QStringLiteral("args"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script writes the number of its arguments first and then each on its own line, so a
        // single address gives "1", a line break and the address.
        file.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1'\nexit %2\n")
                       .arg(argsFile)
                       .arg(status)
                       .toUtf8());
        // Closed before it is run: the text has to reach the disk, and Linux refuses to execute a
        // file that is still open for writing.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        XdgOpener opener(script);
        // Shell characters in an address stay text: the opener gets one argument.
        const QString address
            = QStringLiteral("https://a.example/x y;touch '%1/pwned'$(id)").arg(dir.path());
        // Marks "no answer yet"; no row expects it as a result.
        int answer = -1;
        opener.open(address, [&answer](int r) { answer = r; });
        QCOMPARE(answer, -1); // the request does not wait for the opener
        // Waiting runs the event loop, through which the end of the script is noticed.
        QTRY_VERIFY_WITH_TIMEOUT(answer != -1, 10000);
        QCOMPARE(answer, result);
        // Read only after the answer, since the script writes this file before it exits.
        QFile args(argsFile);
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(args.readAll()), QStringLiteral("1\n") + address + "\n");
        // The address contains a touch command for this file, so the file would exist if a shell
        // had run the text.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("pwned"))));
    }

    // The program cannot start, so there is no exit status to translate. The answer must still
    // come, as 31, the same as for status 3, which the advert window reports as a missing browser.
    void aMissingOpenerMeansNoProgramForAddresses()
    {
        XdgOpener opener(QStringLiteral("/nonexistent/xdg-open"));
        int answer = -1;
        opener.open(indexPage, [&answer](int r) { answer = r; });
        QTRY_VERIFY_WITH_TIMEOUT(answer != -1, 10000);
        QCOMPARE(answer, 31);
    }
};

// The tests show widgets, so they need a full QApplication.
QTEST_MAIN(AdvertTest)
#include "tst_advert.moc"
