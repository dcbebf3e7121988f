// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The game in the player's language: which language the environment asks for, that the
// German intro speaks German, and that every translated text fits its control at its font.
#include "language/Language.h"
#include "match/RunTimeError.h"
#include "net/Reach.h"
#include "screens/AdvertWindow.h"
#include "screens/CommandsWindow.h"
#include "screens/Fonts.h"
#include "screens/OverScreen.h"
#include "screens/SetupScreen.h"
#include "tests/screens/ScreensTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QTest>
#include <QTranslator>
#include <memory>
#include <string>

using namespace tarnwick;
using namespace tarnwick::test;

namespace {
// Checks the game's language handling from the environment variables through to the width of the
// captions. The environment helper turns "NAME=value" strings into the process environment that
// playerLanguages and installTranslations receive, so a row decides the outcome and not the
// machine. installTranslations leaves its translators as children of the application, and the
// tests that call it delete them so that later windows are not built in the wrong language. The
// fitting test uses the scoped Translation instead, builds the windows under it and gathers every
// text that is too large before it fails.
QProcessEnvironment environment(const QStringList &settings)
{
    // A default-built environment is empty, so nothing of the real LANG or LANGUAGE gets in.
    QProcessEnvironment env;
    // Only the first equals sign splits: the name is the part before it, the value everything
    // after it, further equals signs included.
    for (const QString &setting : settings)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    return env;
}

/// Every shown label of the widget whose text is wider than the label, or whose label
/// reaches past the widget's edge, as "name: text".
QStringList labelsThatDoNotFit(QWidget *container)
{
    QStringList misfits;
    // The search goes down through all levels, so each label is measured against its own parent
    // and not against the container.
    for (QLabel *label : container->findChildren<QLabel *>()) {
        // isHidden looks at the label's own state and not at its parents', so the labels of a
        // window that was never shown are still measured.
        if (label->isHidden() || label->text().isEmpty())
            continue;
        const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
        const QRect place = label->geometry();
        const QWidget *parent = label->parentWidget();
        // QRect::right() is the last column inside the rectangle. In a parent 100 wide, a label at
        // 40 with width 60 ends at 99 and fits; with width 61 it ends at 100 and is reported.
        if (needed > place.width() || place.right() >= parent->width())
            misfits << label->objectName() + QStringLiteral(": ") + label->text();
    }
    return misfits;
}

/// A translation of the game, installed while it lives.
struct Translation
{
    // An empty language stands for the English texts written in the code: nothing is loaded or
    // installed, and loaded stays false.
    explicit Translation(const QString &language)
    {
        if (language.isEmpty())
            return;
        // The result is kept for the test to check, because a QVERIFY in here would leave only the
        // constructor.
        loaded = translator.load(QStringLiteral(":/i18n/tarnwick_") + language);
        QCoreApplication::installTranslator(&translator);
    }
    ~Translation() { QCoreApplication::removeTranslator(&translator); }
    QTranslator translator;
    bool loaded = false;
};
} // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    // Text widths depend on the fonts, so these are registered before any window is built.
    void initTestCase() { registerFontStandIns(); }

    void theEnvironmentNamesThePlayersLanguages_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("nothing set") << QStringList{} << QStringList{};
        // The encoding after the dot is dropped: de_DE.UTF-8 is read as de_DE.
        QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"de_DE"};
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"} << QStringList{"fr_FR"};
        QTest::newRow("LC_ALL over both") << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR",
            "LC_ALL=es_ES.UTF-8"} << QStringList{"es_ES"};
        // The order of the list is kept, the empty entry between the two colons is skipped, and
        // en_US from LANG is not added behind it.
        QTest::newRow("LANGUAGE first, a list") << QStringList{"LANG=en_US.UTF-8",
            "LANGUAGE=pt_BR:de::fr"} << QStringList{"pt_BR", "de", "fr"};
        QTest::newRow("LANGUAGE with no locale set")
            << QStringList{"LANGUAGE=de"} << QStringList{"de"};
        // LANGUAGE counts when no locale is set at all, as in the row before, but a locale of C
        // switches it off and the list comes out empty.
        QTest::newRow("a C locale keeps the written texts")
            << QStringList{"LC_ALL=C", "LANGUAGE=de"} << QStringList{};
        QTest::newRow("C.UTF-8 too") << QStringList{"LANG=C.UTF-8", "LANGUAGE=fr"} << QStringList{};
        QTest::newRow("POSIX too") << QStringList{"LC_MESSAGES=POSIX"} << QStringList{};
        QTest::newRow("a modifier goes") << QStringList{"LANG=de_DE@euro"} << QStringList{"de_DE"};
    }
    void theEnvironmentNamesThePlayersLanguages()
    {
        QFETCH(QStringList, settings);
        QFETCH(QStringList, languages);
        QCOMPARE(playerLanguages(environment(settings)), languages);
    }

    void theFirstLanguageWithATranslationIsInstalled_data()
    {
        // A row holds the environment, the language installTranslations should return, and the
        // caption a window built afterwards should show.
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("next");
        QTest::newRow("German") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de"} << "de"
                                << "Weiter";
        // The returned name is the one the environment asked for, de_AT, while the caption is the
        // German one.
        QTest::newRow("Austrian German finds German") << QStringList{"LANG=de_AT.UTF-8"} << "de_AT"
                                                      << "Weiter";
        QTest::newRow("Brazilian Portuguese")
            << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR" << QString::fromUtf8("Próximo");
        QTest::newRow("past a language with none") << QStringList{"LANGUAGE=ja:es"} << "es"
                                                   << "Siguiente";
        // English needs no translation, so en_GB at the head ends the search with an empty name.
        // French comes later in the list and must not be picked, even though LANG asks for it too.
        QTest::newRow("English named first stays English")
            << QStringList{"LANGUAGE=en_GB:fr", "LANG=fr_FR.UTF-8"} << ""
            << "Next";
        QTest::newRow("C") << QStringList{"LC_ALL=C", "LANGUAGE=de"} << ""
                           << "Next";
        QTest::newRow("only languages with none") << QStringList{"LANG=ja_JP.UTF-8"} << ""
                                                  << "Next";
    }
    void theFirstLanguageWithATranslationIsInstalled()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, installed);
        QFETCH(QString, next);
        // Remembers the translators already there, so that the end of the test removes only those
        // this row added.
        const QList<QTranslator *> before = qApp->findChildren<QTranslator *>();
        QCOMPARE(installTranslations(*qApp, environment(settings), QStringLiteral("tarnwick")),
            installed);
        {
            // The window takes its texts while the translators are installed, and its block ends
            // before they are deleted.
            MainWindow window(std::make_unique<AnsweringOpener>(33));
            QCOMPARE(child<QLabel>(&window, "lblIntroPlay")->text(), next);
        }
        for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
            // Deleting a translator also uninstalls it, so the next row starts without this
            // language.
            if (!before.contains(translator))
                delete translator;
        }
    }

    void theIntroUnderGermanShowsGermanCaptions()
    {
        QVERIFY(
            !installTranslations(*qApp, environment({"LANGUAGE=de"}), QStringLiteral("tarnwick"))
                 .isEmpty());
        MainWindow window(std::make_unique<AnsweringOpener>(33));
        QVERIFY(showActive(window));
        QCOMPARE(child<QLabel>(&window, "lblIntroPlay")->text(), QStringLiteral("Weiter"));
        QCOMPARE(
            child<QLabel>(&window, "lblIntroX")->accessibleName(), QString::fromUtf8("Schließen"));
        QVERIFY(child<QLabel>(&window, "lblDisCRIntro")
                    ->text()
                    .endsWith(QStringLiteral("zwei Panzer, eine Tastatur")));
        window.setupScreen(1);
        QCOMPARE(child<QLabel>(&window, "lblDisP1Human")->text(), QStringLiteral("Mensch"));
        // The rules' error box too.
        {
            // The closer has to exist before the error is shown; afterwards it holds the text the
            // box displayed.
            MessageBoxCloser closer;
            window.host().showError(RunTimeError::overflow().what());
            QCOMPARE(closer.seen.text, QString::fromUtf8("Überlauf"));
        }
        // Qt's own buttons speak it too.
        QCOMPARE(
            QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        // Here every translator the application owns is deleted, not just the new ones.
        for (QTranslator *translator : qApp->findChildren<QTranslator *>())
            delete translator;
    }

    void everyTextFitsItsControl_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        for (const char *language : {"de", "fr", "es", "pt_BR"})
            QTest::newRow(language) << language;
    }
    void everyTextFitsItsControl()
    {
        QFETCH(QString, language);
        // Declared before the windows, so it is installed when they read their texts and outlives
        // them all.
        Translation translation(language);
        // English has nothing to load. For the others a missing file must fail here, or the
        // English texts would be measured under the wrong name.
        QVERIFY(language.isEmpty() || translation.loaded);

        MainWindow window(std::make_unique<AnsweringOpener>(33));
        window.setupScreen(1);
        QStringList misfits;
        for (const char *frame : {"fraIntro", "fraP1", "fraP2", "fraLoading", "fraOver"}) {
            // The frames are measured one after another without playing through the game to reach
            // them.
            auto *screen = child(&window, frame);
            screen->show();
            misfits << labelsThatDoNotFit(screen);
        }
        // The game-over screen's other texts: the tie.
        auto *over = child<OverScreen>(&window, "fraOver");
        // Equal values and empty names bring up the tie. The loop has already measured this screen
        // with its earlier text, so it is measured again.
        over->nameWinner(100, 100, QString(), QString());
        misfits << labelsThatDoNotFit(over);

        AnsweringOpener opener(33);
        AdvertWindow advert(opener, QStringLiteral("https://example.invalid"));
        misfits << labelsThatDoNotFit(&advert);

        // The Commands window's rows, each on one line of its narrow list.
        MatchVars vars;
        CommandsWindow commands(vars);
        commands.show();
        auto *list = child<QListWidget>(&commands, "lstShow");
        const QFontMetrics rows(list->font());
        // An item's text keeps the style's text margin on either side.
        const int room = list->viewport()->width()
            - 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        for (int i = 0; i < list->count(); ++i) {
            const QString row = list->item(i)->text();
            // The room is the viewport less the margin plus one pixel on both sides: with a
            // viewport of 200 and a margin of 2 a row may take 194.
            if (rows.horizontalAdvance(row) > room)
                misfits << QStringLiteral("lstShow: ") + row;
        }

        // Network play's captions above the name box, with the longest values they take.
        auto *caption = child<QLabel>(&window, "netCaptionP2");
        const QFontMetrics captions(caption->font());
        // The texts are measured without being put into the label. Values go in after translation,
        // since each language places %1 itself, and they are wide ones: ten times W for a name and
        // 65535, the highest port number.
        for (const QString &text :
            {QCoreApplication::translate("tarnwick::HostLink", "%1 is ready.")
                    .arg(QStringLiteral("WWWWWWWWWW")),
                QCoreApplication::translate(
                    "tarnwick::HostLink", "Player 2 has joined, waiting for a name..."),
                QCoreApplication::translate(
                    tarnwick::net::reachTextContext, "Waiting for Player 2 to join on port %1...")
                    .arg(65535),
                QCoreApplication::translate(
                    "tarnwick::GuestLink", "Waiting for Player 1 to start the match..."),
                QCoreApplication::translate(
                    "tarnwick::GuestLink", "Joined: type your name, then Next.")}) {
            if (captions.horizontalAdvance(text) > caption->width())
                misfits << QStringLiteral("netCaptionP2: ") + text;
        }
        // The host's addresses take up to the caption's three lines.
        const net::ReachTexts texts = [](const char *english) {
            return QCoreApplication::translate(net::reachTextContext, english).toStdString();
        };
        // The three cases are two listed addresses alone, the separate address alone, and one of
        // each.
        for (const std::string &text :
            {net::waitingCaption({"192.168.100.200", "10.100.200.250"}, 65535, "", texts),
                net::waitingCaption({}, 65535, "203.0.113.250", texts),
                net::waitingCaption({"192.168.100.200"}, 65535, "203.0.113.250", texts)}) {
            const QString shown = QString::fromStdString(text);
            // The rectangle has the caption's width but 1000 pixels of height, so the text wraps
            // as in the label while its full height can still be measured.
            const QRect needed = captions.boundingRect(
                QRect(0, 0, caption->width(), 1000), Qt::TextWordWrap, shown);
            if (needed.height() > caption->height())
                misfits << QStringLiteral("netCaptionP2: ") + shown;
        }
        // One failure lists all the misfits of a language, a line for each, instead of stopping at
        // the first.
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
