// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include "uninstall/RemovalWindow.h"
#include "uninstall/UninstallVars.h"

#include <QPixmap>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace tarnwick {

/// The uninstaller's one window, `frmMain`: the question, then the removal run's progress,
/// then "Finish", which hands the executable to the self-removal script.
class UninstallWindow : public QWidget, public RemovalWindow
{
    Q_OBJECT

public:
    /// Fills the captions from the decoded trailer; the window starts in the asking state.
    explicit UninstallWindow(const UninstallVars &vars, QWidget *parent = nullptr);

    const UninstallVars &vars() const { return state; }

    void setWindowEnabled(bool enabled) override;
    void setBusyPointer(bool busy) override;
    void setConfirmText(const std::string &text) override;
    void hideYesButton() override;
    void setNoCaption(const std::string &caption) override;
    void processEvents() override;

public slots:
    void cmdYesClick();
    void cmdNoClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    /// Writes and starts the self-removal script. Returns the exit status: 0, or the error
    /// number after the error report.
    int startSelfRemoval();

    UninstallVars state;
    QPixmap banner;
    QLabel *lblProgTitle;
    QFrame *L1;
    QFrame *L2;
    QLabel *lblConfirm;
    QPushButton *cmdYes;
    QPushButton *cmdNo;
    bool busyPointerSet = false;
};

} // namespace tarnwick
