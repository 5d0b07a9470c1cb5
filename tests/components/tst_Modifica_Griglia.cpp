// SPDX-License-Identifier: GPL-3.0-or-later
// Editing in TA_DBStringGrid, driven by real key presses and mouse clicks on a shown window: when
// the editor shows, when the typed text reaches the cell and the owner, moves between accepted
// cells, the zero rule, and the editor's own limits.
#include "Griglie_Prova.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <set>
#include <utility>

namespace {

// One OnSetEditText call: column, row, text, and whether the editor was still open when the call
// came.
struct Chiamata {
    int Col, Riga;
    QString Testo;
    bool In_Modifica;
};

// A window with an exchange-like grid and a second box to take the focus.
struct Finestra {
    int Attivo = 0;
    // Every OnSetEditText call, in order.
    std::vector<Chiamata> Scritture;
    // Cells, as (column, row), that OnSelectCell refuses; tests fill this before moving.
    std::set<std::pair<int, int>> Rifiutate;
    // Every cell OnSelectCell was asked about, whether accepted or not.
    std::vector<std::pair<int, int>> Selezioni;
    // Last, so that the window goes first and its closing still finds the records above.
    QWidget w;
    TA_DBStringGrid* g;
    QLineEdit* Altro;

    // With Gestore_Editor false OnEditor_on stays unset, and the editor must never open.
    explicit Finestra(bool Gestore_Editor = true) {
        auto* l = new QVBoxLayout(&w);
        g = new TA_DBStringGrid(&w);
        Altro = new QLineEdit(&w);
        l->addWidget(g);
        l->addWidget(Altro);
        Configura_Cambi(*g, &Attivo);
        Riempi_Cambi(*g);
        g->setMinimumSize(443, 99);
        if (Gestore_Editor)
            g->OnEditor_on = [this](TA_DBStringGrid*, bool& can) { can = g->col() != 0; };
        g->OnSetEditText = [this](TStringGrid*, int c, int r, const QString& t) {
            // editorMode tells an Enter report, made with the editor open, from a commit, made
            // after it closes.
            Scritture.push_back({c, r, t, g->editorMode()});
        };
        g->OnSelectCell = [this](TStringGrid*, int c, int r, bool& Si) {
            Selezioni.emplace_back(c, r);
            // A cell is refused only when it is listed in Rifiutate.
            Si = !Rifiutate.count({c, r});
        };
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Keys sent by Premi and Scrivi go to the focused widget, so the grid takes them first.
        g->setFocus();
    }
    // Makes (c, r) current and opens its editor, as the options window does on a click.
    void Apri(int c, int r) {
        g->FocusCell(c, r);
        g->setEditorMode(true);
    }
    static void Premi(Qt::Key k, Qt::KeyboardModifiers m = {}) {
        // Sent to whatever holds the focus: the grid, or its in-place editor once that is open.
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
    static void Scrivi(const QString& t) { QTest::keyClicks(QApplication::focusWidget(), t); }
    // The editor can exist while hidden, so being visible is what counts as open.
    bool Editor_Aperto() const { return g->inplaceEditor() && g->inplaceEditor()->isVisible(); }
};

} // namespace

class tst_Modifica_Griglia : public QObject {
    Q_OBJECT
private slots:
    void Editor_Mai_Senza_Permesso_data();
    void Editor_Mai_Senza_Permesso();
    void Testo_Arriva_Solo_Al_Commit_data();
    void Testo_Arriva_Solo_Al_Commit();
    void Freccia_Riporta_Prima_In_Modifica();
    void Invio_Avanza_data();
    void Invio_Avanza();
    void Regola_Dello_Zero_data();
    void Regola_Dello_Zero();
    void Frecce_Saltano_Celle_Rifiutate_data();
    void Frecce_Saltano_Celle_Rifiutate();
    void Tab_Avvolge_data();
    void Tab_Avvolge();
    void Limiti_Editor_data();
    void Limiti_Editor();
};

void tst_Modifica_Griglia::Editor_Mai_Senza_Permesso_data() {
    QTest::addColumn<bool>("Gestore");
    QTest::addColumn<int>("Righe");
    QTest::addColumn<bool>("Aperto");
    QTest::newRow("allowed") << true << 5 << true;
    QTest::newRow("no OnEditor_on") << false << 5 << false;
    QTest::newRow("no data rows") << true << 0 << false;
}

// The editor must stay shut after both F2 and a typed key when OnEditor_on is unset or the grid
// has no data rows.
void tst_Modifica_Griglia::Editor_Mai_Senza_Permesso() {
    QFETCH(bool, Gestore);
    QFETCH(int, Righe);
    QFETCH(bool, Aperto);
    Finestra f(Gestore);
    f.g->qt_righe_Nette = Righe;
    f.g->FocusCell(1, 1);
    Finestra::Premi(Qt::Key_F2);
    QCOMPARE(f.Editor_Aperto(), Aperto);
    // Closes the editor from the F2 step, so the typed "7" must open it again on its own.
    f.g->setEditorMode(false);
    f.g->FocusCell(2, 2);
    Finestra::Scrivi("7");
    QCOMPARE(f.Editor_Aperto(), Aperto);
    QCOMPARE(f.g->editorMode(), Aperto);
}

void tst_Modifica_Griglia::Testo_Arriva_Solo_Al_Commit_data() {
    QTest::addColumn<QString>("Come");
    QTest::newRow("arrow key") << "freccia";
    QTest::newRow("click on another cell") << "click";
    QTest::newRow("focus leaves the grid") << "uscita";
}

// Typed text stays in the editor: the cell keeps "Eur" and no OnSetEditText call comes until one
// of three ways of leaving commits it.
void tst_Modifica_Griglia::Testo_Arriva_Solo_Al_Commit() {
    QFETCH(QString, Come);
    Finestra f;
    f.Apri(1, 2);
    QVERIFY(f.Editor_Aperto());
    Finestra::Scrivi("12");
    QCOMPARE(f.g->inplaceEditor()->text(), QString("Eur12"));
    QCOMPARE(f.g->cell(1, 2), QString("Eur"));
    QVERIFY(f.Scritture.empty());

    if (Come == "freccia")
        Finestra::Premi(Qt::Key_Right);
    else if (Come == "click")
        QTest::mouseClick(f.g->viewport(), Qt::LeftButton, {}, f.g->cellRect(3, 4).center());
    else
        f.Altro->setFocus();

    QCOMPARE(f.g->cell(1, 2), QString("Eur12"));
    QVERIFY(!f.Editor_Aperto());
    QVERIFY(!f.Scritture.empty());
    const Chiamata& Ultima = f.Scritture.back();
    QCOMPARE(Ultima.Col, 1);
    QCOMPARE(Ultima.Riga, 2);
    QCOMPARE(Ultima.Testo, QString("Eur12"));
    // The commit is reported after the editor has closed.
    QVERIFY(!Ultima.In_Modifica);
}

// End puts the caret after the text, so "5" is appended. Down first reports the text with the
// editor open, then commits it with the editor closed, both for (3, 1), and only then moves to (3,
// 2).
void tst_Modifica_Griglia::Freccia_Riporta_Prima_In_Modifica() {
    Finestra f;
    f.Apri(3, 1);
    Finestra::Premi(Qt::Key_End);
    Finestra::Scrivi("5");
    Finestra::Premi(Qt::Key_Down);
    QCOMPARE(f.Scritture.size(), size_t(2));
    QVERIFY(f.Scritture[0].In_Modifica);
    QVERIFY(!f.Scritture[1].In_Modifica);
    for (const auto& s : f.Scritture) {
        QCOMPARE(s.Testo, QString("1 Eur = 1936,27 Lit5"));
        QCOMPARE(std::make_pair(s.Col, s.Riga), std::make_pair(3, 1));
    }
    QCOMPARE(std::make_pair(f.g->col(), f.g->row()), std::make_pair(3, 2));
}

void tst_Modifica_Griglia::Invio_Avanza_data() {
    QTest::addColumn<bool>("Avanza");
    QTest::addColumn<QList<int>>("Rifiutate");
    QTest::addColumn<int>("Riga");
    QTest::newRow("off: stays") << false << QList<int>{} << 2;
    QTest::newRow("on: next row") << true << QList<int>{} << 3;
    QTest::newRow("on: skips refused") << true << QList<int>{3, 4} << 5;
    QTest::newRow("on: all below refused") << true << QList<int>{3, 4, 5} << 2;
}

// Rows listed in Rifiutate are refused in column 1; with Avanza_con_invio_on, Enter moves down to
// the next accepted row, and with rows 3 to 5 refused it stays on row 2.
void tst_Modifica_Griglia::Invio_Avanza() {
    QFETCH(bool, Avanza);
    QFETCH(QList<int>, Rifiutate);
    QFETCH(int, Riga);
    Finestra f;
    f.g->Avanza_con_invio_on = Avanza;
    for (int r : Rifiutate)
        f.Rifiutate.insert({1, r});
    f.Apri(1, 2);
    Finestra::Scrivi("x");
    // Cleared after opening, so the last entry is the cell Enter asked about.
    f.Selezioni.clear();
    Finestra::Premi(Qt::Key_Return);
    QCOMPARE(f.g->row(), Riga);
    QCOMPARE(f.g->col(), 1);
    // Enter reports the typed text at once, with the editor still open.
    QVERIFY(!f.Scritture.empty());
    QCOMPARE(f.Scritture.front().Testo, QString("Eurx"));
    QVERIFY(f.Scritture.front().In_Modifica);
    if (Avanza) QCOMPARE(f.Selezioni.back(), std::make_pair(1, Riga));
    // With advancing off, Enter leaves the editor open on the same cell.
    if (!Avanza) QVERIFY(f.Editor_Aperto());
}

void tst_Modifica_Griglia::Regola_Dello_Zero_data() {
    QTest::addColumn<QString>("Testo");
    QTest::addColumn<bool>("Lascia");
    QTest::addColumn<QString>("Dopo");
    QTest::newRow("0") << "0" << false << "";
    QTest::newRow("-0 with blanks") << " -0 " << false << "";
    QTest::newRow("0,00") << "0,00" << false << "";
    QTest::newRow("+0.0") << "+0.0" << false << "";
    QTest::newRow("two separators") << "0,0.0" << false << "0,0.0";
    QTest::newRow("letters") << "0a" << false << "0a";
    QTest::newRow("lone sign") << "-" << false << "-";
    QTest::newRow("not zero") << "0,01" << false << "0,01";
    QTest::newRow("kept when asked") << "0" << true << "0";
}

// Moving down from (3, 2) enters (3, 3). A text that reads as zero there is emptied unless
// Lascia_zero_in_edit_on is set. Blanks, a sign and either a comma or a dot still count as zero,
// while two separators, letters, a lone sign or a non-zero amount keep the text.
void tst_Modifica_Griglia::Regola_Dello_Zero() {
    QFETCH(QString, Testo);
    QFETCH(bool, Lascia);
    QFETCH(QString, Dopo);
    Finestra f;
    f.g->Lascia_zero_in_edit_on = Lascia;
    f.g->setCell(3, 3, Testo);
    f.g->FocusCell(3, 2);
    Finestra::Premi(Qt::Key_Down);
    QCOMPARE(f.g->row(), 3);
    QCOMPARE(f.g->cell(3, 3), Dopo);
}

void tst_Modifica_Griglia::Frecce_Saltano_Celle_Rifiutate_data() {
    QTest::addColumn<int>("Da");
    QTest::addColumn<Qt::Key>("Tasto");
    QTest::addColumn<int>("Cursore"); // caret position in the editor
    QTest::addColumn<int>("A");
    QTest::newRow("right at end skips refused col 2") << 1 << Qt::Key_Right << 3 << 3;
    QTest::newRow("right inside the text stays") << 1 << Qt::Key_Right << 1 << 1;
    // Right at the last column keeps the cell even with the caret set far past the text.
    QTest::newRow("right at last column stays") << 3 << Qt::Key_Right << 99 << 3;
    QTest::newRow("left at start skips refused col 2") << 3 << Qt::Key_Left << 0 << 1;
    QTest::newRow("left inside the text stays") << 3 << Qt::Key_Left << 2 << 3;
}

// Column 2 of row 1 is refused. An arrow leaves the editor's cell only when the caret is at the
// text's end for Right or its start for Left, and then it jumps over the refused column.
void tst_Modifica_Griglia::Frecce_Saltano_Celle_Rifiutate() {
    QFETCH(int, Da);
    QFETCH(Qt::Key, Tasto);
    QFETCH(int, Cursore);
    QFETCH(int, A);
    Finestra f;
    f.Rifiutate.insert({2, 1});
    f.Apri(Da, 1);
    QVERIFY(f.Editor_Aperto());
    f.g->inplaceEditor()->setCursorPosition(Cursore);
    Finestra::Premi(Tasto);
    QCOMPARE(f.g->col(), A);
    QCOMPARE(f.g->row(), 1);
}

void tst_Modifica_Griglia::Tab_Avvolge_data() {
    QTest::addColumn<int>("Col");
    QTest::addColumn<int>("Riga");
    QTest::addColumn<bool>("Indietro");
    QTest::addColumn<int>("Col_Attesa");
    QTest::addColumn<int>("Riga_Attesa");
    QTest::newRow("shift+tab from first cell wraps to last accepted") << 0 << 1 << true << 2 << 5;
    QTest::newRow("tab from last accepted wraps to first") << 2 << 5 << false << 0 << 1;
    QTest::newRow("tab skips refused cell") << 2 << 4 << false << 0 << 5;
}

// The Tabs option makes Tab move between cells; Shift+Tab is sent as Backtab with Shift, like a
// real keyboard. Cells (3, 4) and (3, 5) are refused, so (2, 5) is the last accepted cell, and Tab
// from (2, 4) goes on to (0, 5).
void tst_Modifica_Griglia::Tab_Avvolge() {
    QFETCH(int, Col);
    QFETCH(int, Riga);
    QFETCH(bool, Indietro);
    QFETCH(int, Col_Attesa);
    QFETCH(int, Riga_Attesa);
    Finestra f;
    f.g->setOptions(f.g->options() | TOpzioneGriglia::Tabs);
    f.Rifiutate = {{3, 5}, {3, 4}};
    f.g->FocusCell(Col, Riga);
    Finestra::Premi(Indietro ? Qt::Key_Backtab : Qt::Key_Tab,
                    Indietro ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(f.g->col(), Col_Attesa);
    QCOMPARE(f.g->row(), Riga_Attesa);
}

void tst_Modifica_Griglia::Limiti_Editor_data() {
    QTest::addColumn<int>("Massimo");
    QTest::addColumn<bool>("Solo_Cifre");
    QTest::addColumn<QString>("Atteso");
    QTest::newRow("unlimited") << 0 << false << "1a2b34";
    QTest::newRow("max length 3") << 3 << false << "1a2";
    QTest::newRow("key refused by owner") << 0 << true << "1234";
}

// Editor_MaxLength 0 sets no limit and 3 cuts "1a2b34" to "1a2"; an OnCanEditAcceptKey that takes
// only digits drops the letters.
void tst_Modifica_Griglia::Limiti_Editor() {
    QFETCH(int, Massimo);
    QFETCH(bool, Solo_Cifre);
    QFETCH(QString, Atteso);
    Finestra f;
    f.g->Editor_MaxLength = Massimo;
    if (Solo_Cifre) f.g->OnCanEditAcceptKey = [](QChar k, bool& Si) { Si = k.isDigit(); };
    // Emptied first so that the editor starts with no text.
    f.g->setCell(1, 3, QString());
    f.Apri(1, 3);
    Finestra::Scrivi("1a2b34");
    QCOMPARE(f.g->inplaceEditor()->text(), Atteso);
}

QTEST_MAIN(tst_Modifica_Griglia)
#include "tst_Modifica_Griglia.moc"
