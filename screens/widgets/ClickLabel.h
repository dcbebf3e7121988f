// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <optional>

namespace tarnwick {

/// A transparent label that reports a left click released over it, as the screens' buttons
/// and options need; the rounded face behind it is a separate shape that takes no clicks.
/// Tab reaches it and Space presses it; only then does it show a dotted focus mark, so a
/// mouse player's screens stay as drawn. Screen readers see a button named by its caption
/// (or its accessible name), with a press action, and for an option whether it is chosen.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);

    /// What a click does: clicked(), if the label is enabled.
    void click();
    /// An option's state for screen readers; a plain button has none.
    std::optional<bool> chosen() const { return isChosen; }
    void setChosen(bool value);
    /// Whether the focus mark shows: the label has the focus and Tab brought it there.
    bool showsFocusMark() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool pressed = false;
    bool focusByKeys = false;
    std::optional<bool> isChosen;
};

} // namespace tarnwick
