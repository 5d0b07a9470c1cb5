// SPDX-License-Identifier: GPL-3.0-or-later
// TA_EditCurr with the options window's VAT filter, typed into with real keys, entered and left by
// moving the focus.
#include "components/A_EditCurr.h"
#include "core/TestiImporti.h"

#include <QKeyEvent>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Comma first and dot second; the amounts typed below use the comma as the decimal mark, as in
// "4,50".
const TSeparatori Italiani{",", "."};

// A shown window that holds the edit under test and a second box to take the focus away. It counts
// OnChange calls and logs every key press that reaches either widget.
struct Finestra : QObject {
    // Number of OnChange calls; tests reset it to count only the steps that follow.
    int Cambi = 0;
    // Key codes of every KeyPress seen by the filter on the window or on the edit, in arrival
    // order.
    QList<int> Tasti_Visti;
    // The edit and the second box are children of this widget, so it owns and deletes them.
    QWidget w;
    TA_EditCurr* e;
    QLineEdit* Altro;

    // With Null_se_zero true, an amount of zero is shown as an empty box instead of "0".
    explicit Finestra(bool Null_se_zero = false) {
        auto* l = new QVBoxLayout(&w);
        e = new TA_EditCurr(&w);
        Altro = new QLineEdit(&w);
        l->addWidget(e);
        l->addWidget(Altro);
        e->Separatori = Italiani;
        e->Null_se_vale_zero = Null_se_zero;
        // Parsed at 2 decimals; an empty text is 0; negative amounts and a lone "-" are refused.
        e->OnChangeFiltroUtente = [](const QString& Nuovo, const QString&, bool& Si, Importo& V) {
            // The text is read with 2 decimals; in the rows below "4,50" becomes 45000 and "1,005"
            // becomes 10100.
            const TValoreLetto Letto = TestoInValore(2, Nuovo.toStdString(), Italiani);
            V = Letto.Valore;
            // Result 1 or -1 counts as readable; the lone "-" is checked apart, so typing a minus
            // first never leaves "-" in the box.
            Si = (Letto.Risultato == 1 || Letto.Risultato == -1) && V >= 0 && Nuovo != "-";
        };
        e->OnChange = [this](TA_EditCurr*) { ++Cambi; };
        // The filter sits on both the window and the edit, so a key is logged whether the edit
        // keeps it or passes it up; it returns false, so nothing is swallowed.
        w.installEventFilter(this);
        e->installEventFilter(this);
        w.show();
        w.activateWindow();
        // On failure QVERIFY returns from the constructor, so the focus step below is skipped and
        // the test is marked failed.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The edit starts without focus, so Entra always causes a real focus-in.
        Altro->setFocus();
    }
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() == QEvent::KeyPress) Tasti_Visti << static_cast<QKeyEvent*>(ev)->key();
        return false;
    }
    // Tab focus reason, as when the user tabs into the box.
    void Entra() { e->setFocus(Qt::TabFocusReason); }
    void Esci() { Altro->setFocus(Qt::TabFocusReason); }
};

} // namespace

class tst_EditCurr : public QObject {
    Q_OBJECT
private slots:
    void Creazione();
    void Filtro_data();
    void Filtro();
    void Entrata_E_Uscita_Con_Zero_data();
    void Entrata_E_Uscita_Con_Zero();
    void Invio_Ed_Esc_Fermati();
    void Valore_Scritto_Direttamente();
    void Modifiche_Proprie_Senza_OnChange();
};

// With no window and no value set, a new edit shows "0", holds 0 and is in the Normale state.
void tst_EditCurr::Creazione() {
    TA_EditCurr e;
    QCOMPARE(e.text(), QString("0"));
    QCOMPARE(e.Valore_Attuale, Importo(0));
    QCOMPARE(e.Stato_Edit, TA_EditCurr::TStatoEdit::Normale);
}

void tst_EditCurr::Filtro_data() {
    QTest::addColumn<QString>("Scritto");
    QTest::addColumn<QString>("Testo");
    QTest::addColumn<qint64>("Valore");
    QTest::addColumn<QString>("Dopo_Uscita");
    // The minus is refused, so the box stays empty with value 0 and shows "0" once left.
    QTest::newRow("minus refused") << "-"
                                   << "" << qint64(0) << "0";
    QTest::newRow("4,50") << "4,50"
                          << "4,50" << qint64(45000) << "4,5";
    // The second comma is refused, so the "7" typed after it joins the decimals and gives "4,57".
    QTest::newRow("second separator refused") << "4,5,7"
                                              << "4,57" << qint64(45700) << "4,57";
    QTest::newRow("letter refused") << "12a"
                                    << "12" << qint64(120000) << "12";
    // The text keeps three decimals while the value is rounded to two: 10100, shown as "1,01"
    // after leaving.
    QTest::newRow("extra decimals rounded") << "1,005"
                                            << "1,005" << qint64(10100) << "1,01";
}

// Keys are typed one at a time, so a refused key drops only that character. Testo_Accettato holds
// the last text the filter let in and keeps it after leaving, while the shown text is reformatted
// from the value.
void tst_EditCurr::Filtro() {
    QFETCH(QString, Scritto);
    QFETCH(QString, Testo);
    QFETCH(qint64, Valore);
    QFETCH(QString, Dopo_Uscita);
    Finestra f;
    f.Entra();
    // Entering a box whose value is 0 clears it for typing.
    QCOMPARE(f.e->text(), QString());
    QTest::keyClicks(f.e, Scritto);
    QCOMPARE(f.e->text(), Testo);
    QCOMPARE(f.e->Valore_Attuale, Valore);
    QCOMPARE(f.e->Testo_Accettato, Testo);
    f.Esci();
    QCOMPARE(f.e->text(), Dopo_Uscita);
    QCOMPARE(f.e->Testo_Accettato, Testo);
}

void tst_EditCurr::Entrata_E_Uscita_Con_Zero_data() {
    QTest::addColumn<bool>("Null_se_zero");
    QTest::addColumn<QString>("Dopo_Uscita");
    QTest::newRow("shows 0") << false << "0";
    QTest::newRow("stays empty") << true << "";
}

// Whether zero is shown as "0" or as nothing, entering always empties the box and leaving shows
// zero the same way again.
void tst_EditCurr::Entrata_E_Uscita_Con_Zero() {
    QFETCH(bool, Null_se_zero);
    QFETCH(QString, Dopo_Uscita);
    Finestra f(Null_se_zero);
    f.e->Mostra_Valore();
    QCOMPARE(f.e->text(), Dopo_Uscita);
    f.Entra();
    QCOMPARE(f.e->text(), QString());
    f.Esci();
    QCOMPARE(f.e->text(), Dopo_Uscita);
    // Typing an amount of zero empties the box at once when zero is shown as nothing.
    f.Entra();
    QTest::keyClicks(f.e, "0");
    // With Null_se_zero false the typed "0" stays.
    QCOMPARE(f.e->text(), Null_se_zero ? QString() : QString("0"));
}

void tst_EditCurr::Invio_Ed_Esc_Fermati() {
    Finestra f;
    f.Entra();
    QTest::keyClicks(f.e, "7");
    // Cleared after typing, so only Enter and Escape are checked below.
    f.Tasti_Visti.clear();
    QTest::keyClick(f.e, Qt::Key_Return);
    QTest::keyClick(f.e, Qt::Key_Escape);
    // Neither Enter nor Escape changes the text or moves the focus, yet both still reach the
    // filter.
    QCOMPARE(f.e->text(), QString("7"));
    QVERIFY(f.Tasti_Visti.contains(Qt::Key_Return));
    QVERIFY(f.Tasti_Visti.contains(Qt::Key_Escape));
    QVERIFY(f.e->hasFocus());
}

// Assigning Valore_Attuale does not change the text; Mostra_Valore shows 200000 as "20", and
// entering reads the current value, so 45000 appears as "4,5".
void tst_EditCurr::Valore_Scritto_Direttamente() {
    Finestra f;
    f.e->Valore_Attuale = 200000;
    QCOMPARE(f.e->text(), QString("0"));
    f.e->Mostra_Valore();
    QCOMPARE(f.e->text(), QString("20"));
    f.e->Valore_Attuale = 45000;
    f.Entra();
    QCOMPARE(f.e->text(), QString("4,5"));
}

// Mostra_Valore and Azzera_Valore change the box without calling OnChange.
void tst_EditCurr::Modifiche_Proprie_Senza_OnChange() {
    Finestra f;
    f.e->Valore_Attuale = 123400;
    f.e->Mostra_Valore();
    f.e->Azzera_Valore();
    QCOMPARE(f.Cambi, 0);
    // Entering puts its text in as a normal, filtered change.
    f.Entra();
    QCOMPARE(f.Cambi, 1);
    f.Cambi = 0;
    // The refused minus makes no OnChange call; the accepted "3" makes one.
    QTest::keyClicks(f.e, "-");
    QCOMPARE(f.Cambi, 0);
    QTest::keyClicks(f.e, "3");
    QCOMPARE(f.Cambi, 1);
    f.Esci();
    // Leaving makes no further call and brings the state back to Normale.
    QCOMPARE(f.Cambi, 1);
    QCOMPARE(f.e->Stato_Edit, TA_EditCurr::TStatoEdit::Normale);
}

QTEST_MAIN(tst_EditCurr)
#include "tst_EditCurr.moc"
