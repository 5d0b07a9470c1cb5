// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Global.h"

#include <QTest>

class TestGlobal : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the main window's rectangle, the size of the window to place and where it
    // must land on a 1024x768 screen. For "centred": x = 300 + 475/2 - 259/2 = 408 and y = 200 +
    // 203/2 - 275/2 = 164.
    void centraFinestra_data() {
        QTest::addColumn<QRect>("Principale");
        QTest::addColumn<QSize>("Finestra");
        QTest::addColumn<QPoint>("Atteso");
        const QSize Nastro(259, 275);
        QTest::newRow("centred") << QRect(300, 200, 475, 203) << Nastro << QPoint(408, 164);
        // Halves are rounded to the even neighbour: 2.5 down to 2, 3.5 up to 4, -2.5 up to -2.
        QTest::newRow("half down to even")
            << QRect(100, 100, 105, 107) << QSize(100, 100) << QPoint(102, 104);
        QTest::newRow("negative half to even")
            << QRect(100, 100, 95, 95) << QSize(100, 100) << QPoint(98, 98);
        // Centring would give x = -92 and y = -186; both are pulled back to 0.
        QTest::newRow("off the left and top edges")
            << QRect(-200, -150, 475, 203) << Nastro << QPoint(0, 0);
        // Centring would give x = 1008, which would pass the right edge. The test requires the
        // window to be pulled in to one pixel short of the edge (764); the next row shows that a
        // window already flush with the edge is left where it is.
        QTest::newRow("past the right and bottom edges, one pixel short")
            << QRect(900, 700, 475, 203) << Nastro << QPoint(1024 - 259 - 1, 768 - 275 - 1);
        QTest::newRow("exactly at the right edge stays")
            << QRect(765, 0, 259, 275) << Nastro << QPoint(765, 0);
    }
    void centraFinestra() {
        QFETCH(QRect, Principale);
        QFETCH(QSize, Finestra);
        QFETCH(QPoint, Atteso);
        QCOMPARE(Centra_Finestra(Principale, Finestra, QSize(1024, 768)), Atteso);
    }

    // The text is padded on the left with blanks up to the width. "1.250,00" has 8 characters, so
    // width 20 puts 12 blanks in front. Text as long as the width or longer comes back unchanged.
    void allineaDestra_data() {
        QTest::addColumn<int>("Larghezza");
        QTest::addColumn<QString>("Testo");
        QTest::addColumn<QString>("Atteso");
        QTest::newRow("blanks in front") << 20 << "1.250,00"
                                         << "            1.250,00";
        QTest::newRow("empty text") << 20 << "" << QString(20, ' ');
        QTest::newRow("as long as the width") << 4 << "1,00"
                                              << "1,00";
        QTest::newRow("longer is never cut") << 20 << "99.999.999.999.999,00"
                                             << "99.999.999.999.999,00";
    }
    void allineaDestra() {
        QFETCH(int, Larghezza);
        QFETCH(QString, Testo);
        QFETCH(QString, Atteso);
        QCOMPARE(Allinea_Destra(Larghezza, Testo), Atteso);
    }
};

// No QApplication is created, because only geometry and strings are tested here.
QTEST_APPLESS_MAIN(TestGlobal)
#include "Global_test.moc"
