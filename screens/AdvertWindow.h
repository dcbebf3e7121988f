// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace tarnwick {

class ClickLabel;
class ShapeWidget;
class WebOpener;

/// frmAddIn: the borderless window shown when the game window closes. Two labels open the
/// site's pages through the desktop's opener; Close Window ends the program.
class AdvertWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int clientWidth = 350;
    static constexpr int clientHeight = 199;

    AdvertWindow(WebOpener &opener, QString siteRoot);

    /// Hands the address to the opener and reports a failure when its answer comes.
    void OpenWebsite(const QString &address);

    /// What Close Window does; the default ends the event loop, so every window goes.
    void setProgramEnd(std::function<void()> end);

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void reportResult(int result, const QString &address);

    WebOpener &opener;
    QString strSiteRoot;
    QImage background;
    std::function<void()> endProgram;
    ClickLabel *lblFeedBack;
    ClickLabel *lblWebSite;
    ClickLabel *lblClose;
    ShapeWidget *shpBox;
};

} // namespace tarnwick
