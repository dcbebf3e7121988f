// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// Keys of the toolkit mapped onto the codes of the key table.
#include "screens/widgets/KeyCodes.h"

#include <QTest>

using namespace tarnwick;

// Checks how a key press becomes a code of the key table, or -1 where the table has none. The
// first two pairs of slots feed fixed rows to virtualKeyCode, which goes by the toolkit's key and
// modifiers, and to numberRowKeyCode, which goes by the key's place on the keyboard. Qt Test runs
// each _data slot first and then calls its partner once per row. The last slot needs no rows: it
// sweeps whole key ranges and checks only that the results stay in range.
class KeyCodesTest : public QObject
{
    Q_OBJECT

private slots:
    void keysMapOntoTheTable_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        const int none = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        const int keypad = Qt::KeypadModifier;
        // Qt Test requires a value of exactly the column's type, so the key enums are cast to int.
        QTest::newRow("Esc") << int(Qt::Key_Escape) << none << 27;
        QTest::newRow("F1") << int(Qt::Key_F1) << none << 112;
        QTest::newRow("F2") << int(Qt::Key_F2) << none << 113;
        QTest::newRow("F12") << int(Qt::Key_F12) << none << 123;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << 37;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << 38;
        QTest::newRow("Right") << int(Qt::Key_Right) << none << 39;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << 40;
        // An arrow keeps its code on the pad, unlike a digit: 0 gives 48 on the row and 96 on the
        // pad.
        QTest::newRow("Left on the pad") << int(Qt::Key_Left) << keypad << 37;
        QTest::newRow("0") << int(Qt::Key_0) << none << 48;
        QTest::newRow("1") << int(Qt::Key_1) << none << 49;
        QTest::newRow("9") << int(Qt::Key_9) << none << 57;
        QTest::newRow("A") << int(Qt::Key_A) << none << 65;
        QTest::newRow("D") << int(Qt::Key_D) << none << 68;
        QTest::newRow("S") << int(Qt::Key_S) << none << 83;
        QTest::newRow("W") << int(Qt::Key_W) << none << 87;
        QTest::newRow("Z") << int(Qt::Key_Z) << none << 90;
        QTest::newRow("shifted W") << int(Qt::Key_W) << shift << 87;
        // With Shift held the toolkit reports the symbol instead of the digit, so the symbol has
        // to lead back to the digit's code.
        QTest::newRow("shifted 0 reads as )") << int(Qt::Key_ParenRight) << shift << 48;
        QTest::newRow("shifted 1 reads as !") << int(Qt::Key_Exclam) << shift << 49;
        QTest::newRow("0 on the pad is not the fire key") << int(Qt::Key_0) << keypad << 96;
        QTest::newRow("1 on the pad") << int(Qt::Key_1) << keypad << 97;
        QTest::newRow("Space") << int(Qt::Key_Space) << none << 32;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << shift << 16;
        QTest::newRow("media key: no code") << int(Qt::Key_MediaPlay) << none << -1;
        QTest::newRow("F13: no code") << int(Qt::Key_F13) << none << -1;
        QTest::newRow("unknown: no code") << int(Qt::Key_unknown) << none << -1;
        // This key's value is 196, inside 0 to 255, so passing the value through would satisfy the
        // sweep below and only this row would notice.
        QTest::newRow("a letter beyond A-Z: no code") << int(Qt::Key_Adiaeresis) << none << -1;
    }
    void keysMapOntoTheTable()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        QCOMPARE(virtualKeyCode(key, Qt::KeyboardModifiers(modifiers)), code);
    }

    void numberRowKeysAreReadByPlace_data()
    {
        QTest::addColumn<uint>("xkbKeyCode");
        QTest::addColumn<int>("code");
        // X11 key codes: 10 to 19 the number row (& to à on AZERTY), 9 Esc, 20 the key after 0,
        // 24 the first letter (Q, or A on AZERTY), 90 0 on the number pad.
        QTest::newRow("1, & on AZERTY") << 10u << 49;
        QTest::newRow("2") << 11u << 50;
        QTest::newRow("9") << 18u << 57;
        // Keys 10 to 18 count up from 49, so 11 gives 50, but the tenth key is 0 and drops back to
        // 48 instead of reaching 58.
        QTest::newRow("0, à on AZERTY") << 19u << 48;
        QTest::newRow("Esc: not the row") << 9u << -1;
        QTest::newRow("minus: not the row") << 20u << -1;
        QTest::newRow("a letter is read by letter") << 24u << -1;
        QTest::newRow("0 on the pad") << 90u << -1;
        // The column is unsigned: 0 - 10 would wrap to a huge number, not go negative.
        QTest::newRow("no scan code") << 0u << -1;
    }
    void numberRowKeysAreReadByPlace()
    {
        QFETCH(uint, xkbKeyCode);
        QFETCH(int, code);
        QCOMPARE(numberRowKeyCode(xkbKeyCode), code);
    }

    void everyKeyGivesACodeWithinTheTable()
    {
        // The printable keys and the special keys, with and without the pad.
        for (int base : {0, int(Qt::Key_Escape)}) {
            // Key_Escape is 0x01000000, where the special keys begin, so the two passes cover 0 to
            // 0xffff and 0x01000000 to 0x0100ffff.
            for (int key = base; key <= base + 0xffff; ++key) {
                for (auto modifiers : {Qt::NoModifier, Qt::KeypadModifier}) {
                    const int code = virtualKeyCode(key, modifiers);
                    // On failure the message names the key in hexadecimal, as no data row
                    // identifies it.
                    QVERIFY2(code == -1 || (code >= 0 && code <= 255),
                        qPrintable(QString::number(key, 16)));
                }
            }
        }
    }
};

QTEST_MAIN(KeyCodesTest)
#include "tst_keycodes.moc"
