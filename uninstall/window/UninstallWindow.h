// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "uninstall/RemovalRun.h"
#include "uninstall/RemovalWindow.h"
#include "uninstall/UninstallVars.h"

#include <QPixmap>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace tarnwick {

/// The uninstaller's one window, `frmMain`: the question, then the removal run's progress,
/// then "Finish", which deletes the uninstaller's own executable. When something could not be
/// removed, the finished state says so, lists it under Details and keeps the uninstaller;
/// what was kept on purpose is listed there too. Closing the finished window is Finish.
class UninstallWindow : public QWidget, public RemovalWindow
{
    Q_OBJECT

public:
    /// Fills the captions from the decoded trailer; the window starts in the asking state.
    explicit UninstallWindow(const UninstallVars &vars, QWidget *parent = nullptr);

    const UninstallVars &vars() const { return state; }
    /// How the removal run ended; Finished until it has run.
    const RemovalOutcome &outcome() const { return result; }

    void setWindowEnabled(bool enabled) override;
    void setBusyPointer(bool busy) override;
    void setConfirmText(const std::string &text) override;
    void hideYesButton() override;
    void setNoCaption(const std::string &caption) override;
    void processEvents() override;

public slots:
    void cmdYesClick();
    void cmdNoClick();
    /// The box that lists what could not be removed, paths elided in the middle.
    void showStayed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    /// What Finish does: the self-removal unless the uninstaller must stay. Returns the exit
    /// status.
    int finish();
    /// Deletes the uninstaller's executable (and the install folder when the install made
    /// it and it is empty). Returns the exit status: 0, or the error number after the error
    /// report.
    int removeOwnExecutable();

    UninstallVars state;
    QPixmap banner;
    QLabel *lblProgTitle;
    QFrame *L1;
    QFrame *L2;
    QLabel *lblConfirm;
    QPushButton *cmdYes;
    QPushButton *cmdNo;
    QPushButton *cmdDetails;
    RemovalOutcome result;
    bool busyPointerSet = false;
    bool finished = false;
    bool ending = false;
};

} // namespace tarnwick
