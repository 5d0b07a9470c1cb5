// SPDX-License-Identifier: GPL-3.0-or-later
// THighlightLabel under a real pointer moving over it and away.
#include "components/HighlightLabel.h"

#include <QVBoxLayout>
#include <QtTest>

class tst_HighlightLabel : public QObject {
    Q_OBJECT
private slots:
    void Colore_Sotto_Il_Puntatore_data();
    void Colore_Sotto_Il_Puntatore();
};

// An invalid highlight colour leaves HighlightColor as set at creation, which this table expects
// to be blue.
void tst_HighlightLabel::Colore_Sotto_Il_Puntatore_data() {
    QTest::addColumn<QColor>("Testo");
    QTest::addColumn<QColor>("Evidenza"); // invalid: the colour of creation
    QTest::addColumn<QColor>("Sotto");
    QTest::newRow("navy link turns red")
        << QColor(0, 0, 128) << QColor(255, 0, 0) << QColor(255, 0, 0);
    // Text and highlight are both red, so the colour under the pointer matches the colour away
    // from it.
    QTest::newRow("red on red shows no change")
        << QColor(255, 0, 0) << QColor(255, 0, 0) << QColor(255, 0, 0);
    QTest::newRow("blue on creation") << QColor(0, 0, 0) << QColor() << QColor(0, 0, 255);
}

void tst_HighlightLabel::Colore_Sotto_Il_Puntatore() {
    QFETCH(QColor, Testo);
    QFETCH(QColor, Evidenza);
    QFETCH(QColor, Sotto);
    QWidget w;
    auto* l = new QVBoxLayout(&w);
    auto* Etichetta = new THighlightLabel(&w);
    Etichetta->setText("www.esempio.it");
    l->addWidget(Etichetta);
    // The gap below the label gives the pointer a place in the window that is off the label.
    l->addSpacing(60);
    Etichetta->Imposta_Colore_Testo(Testo);
    if (Evidenza.isValid()) Etichetta->HighlightColor = Evidenza;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // 5 pixels above the window's bottom edge, inside the gap, so the pointer starts away from the
    // label.
    QTest::mouseMove(&w, QPoint(w.width() / 2, w.height() - 5));
    QCOMPARE(Etichetta->Colore_Testo(), Testo);
    QTest::mouseMove(Etichetta, Etichetta->rect().center());
    // QTRY_COMPARE keeps polling, because the hover colour can come from events handled later.
    QTRY_COMPARE(Etichetta->Colore_Testo(), Sotto);
    QTest::mouseMove(&w, QPoint(w.width() / 2, w.height() - 5));
    // Moving away brings back the colour set by Imposta_Colore_Testo.
    QTRY_COMPARE(Etichetta->Colore_Testo(), Testo);
}

QTEST_MAIN(tst_HighlightLabel)
#include "tst_HighlightLabel.moc"
