// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "screens/MainWindow.h"
#include "screens/WebOpener.h"

#include <QMessageBox>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Tables of cases name their screens.
Q_DECLARE_METATYPE(tarnwick::Screen)

namespace tarnwick::test {

/// The one frame of the main window that is shown, by name, or "" when none is.
QString shownFrame(const MainWindow &window);

/// The game's real host, with its sound requests and error boxes written down: the sound
/// still plays, but an error box is recorded instead of blocking the test.
class RecordingGameHost : public GameHost
{
public:
    using GameHost::GameHost;

    bool PlayWav(const std::string &fileName) override
    {
        sounds.push_back(fileName);
        framesAtSound.push_back(shownFrame(parts().window));
        playersAtSound.push_back(parts().vars.strPlayers);
        return GameHost::PlayWav(fileName);
    }
    void showError(const std::string &description) override { errors.push_back(description); }

    std::vector<std::string> sounds;
    std::vector<QString> framesAtSound; ///< the screen shown as each sound started
    std::vector<std::string> playersAtSound; ///< strPlayers as each sound started
    std::vector<std::string> errors;
};

/// The real main window with a recording host of the given kind.
template <typename Host = RecordingGameHost> class RecordingWindowWith : public MainWindow
{
public:
    explicit RecordingWindowWith(
        std::unique_ptr<WebOpener> webOpener, std::unique_ptr<RandomSource> randomSource = nullptr)
        : MainWindow(std::move(webOpener), std::move(randomSource),
            [](const GameHost::Parts &parts) { return std::make_unique<Host>(parts); }),
          sounds(recorder().sounds), framesAtSound(recorder().framesAtSound),
          playersAtSound(recorder().playersAtSound), errors(recorder().errors)
    { }

    Host &recorder() const { return static_cast<Host &>(host()); }

    std::vector<std::string> &sounds;
    std::vector<QString> &framesAtSound;
    std::vector<std::string> &playersAtSound;
    std::vector<std::string> &errors;
};

using RecordingWindow = RecordingWindowWith<>;

/// An opener that answers every request at once with a chosen result.
class AnsweringOpener : public WebOpener
{
public:
    explicit AnsweringOpener(int answer) : result(answer) { }
    void open(const QString &address, std::function<void(int)> done) override
    {
        addresses << address;
        done(result);
    }
    int result;
    QStringList addresses;
};

/// What a message box showed before the test closed it.
struct SeenMessage
{
    bool seen = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
};

/// Watches, while it lives, for the next message box from a timer (which runs inside the box's
/// own event loop), writes down what it showed and closes it. Gives up after a bounded time.
class MessageBoxCloser
{
public:
    MessageBoxCloser();
    ~MessageBoxCloser();
    SeenMessage seen;

private:
    std::unique_ptr<QTimer> timer;
    int polls = 0;
};

/// Finds a child by its object name or fails the test.
template <typename T = QWidget> T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child named %s", name);
    return found;
}

/// A left click at the middle of the named control, sent to its window as a player's click
/// is, so that whatever lies in front there takes it.
void clickAt(QWidget *control);
/// A left click at a point of a window, in the window's coordinates.
void clickWindowAt(QWidget *window, QPoint point);

/// Shows the window and waits (bounded) until it is active, so key events reach its focus.
bool showActive(QWidget &window);

/// A top-level widget by object name, or null.
QWidget *topLevel(const char *name);

} // namespace tarnwick::test

namespace tarnwick::test {
/// Keeps a timer of the window running but far from its next event, so that a test steps
/// its handler by hand without the real timer stepping in between.
void holdTimer(QObject *window, const char *name);
} // namespace tarnwick::test
