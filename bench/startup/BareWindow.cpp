// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The yardstick of the start-up benchmark: the least a Qt program does to show a window of
// the game's size. With --text, the same window also shows one word in a label, as large as
// the intro's main button: the least a window whose first picture holds text pays.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(491, 311);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto *label = new QLabel(QStringLiteral("Next"), &window);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(27);
        font.setBold(true);
        label->setFont(font);
        label->move(288, 237);
        label->adjustSize();
    }
    window.show();
    return QApplication::exec();
}
