// SPDX-License-Identifier: GPL-3.0-or-later
// The options window opened from the main window with F4, driven by keys and clicks inside its
// modal loop, then closed; what it changed at once and what the main window shows afterwards.
#include "Finti.h"
#include "components/A_DBStringGrid.h"
#include "components/A_EditCurr.h"
#include "ui/FCalcolatrice.h"
#include "ui/FCalcolatriceCambio.h"
#include "ui/Global.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <utility>

namespace {

using TAzioni = std::function<void(TfrmCalcolatriceCambio&)>;

// Opzioni queues its checks on a zero-delay timer, then presses F4. The key press returns only
// once the options window has closed, so the timer runs inside that window's modal loop. It finds
// the window among the main window's children, runs the test's actions, sends the closing key and
// rejects the window if it is still open. Each test gets fresh services in init, and cleanup
// destroys the window before them. The helpers reach the rate grid and click or edit its cells by
// column, then row.
QString Testo(const QWidget& F, const char* Nome) {
    return F.findChild<QLabel*>(Nome)->text();
}

TA_DBStringGrid* Griglia(TfrmCalcolatriceCambio& D) {
    return D.findChild<TA_DBStringGrid*>("dbsgCambi");
}

void Clicca_Cella(TfrmCalcolatriceCambio& D, int C, int R) {
    TA_DBStringGrid* G = Griglia(D);
    // Clicks the centre of cell C, R in viewport coordinates, where the grid takes mouse input.
    QTest::mouseClick(G->viewport(), Qt::LeftButton, {}, G->cellRect(C, R).center());
}

// Opens the cell's editor with a click, rubs its text out and types the new one.
void Scrivi_Cella(TfrmCalcolatriceCambio& D, int C, int R, const QString& Testo) {
    Clicca_Cella(D, C, R);
    QLineEdit* Editor = Griglia(D)->inplaceEditor();
    QVERIFY(Editor != nullptr && Editor->isVisible());
    // One Backspace per character clears the editor through key events, so the grid sees the
    // change as typed.
    for (auto N = Editor->text().size(); N > 0; --N)
        QTest::keyClick(Editor, Qt::Key_Backspace);
    QTest::keyClicks(Editor, Testo);
}

} // namespace

class TestOpzioni : public QObject {
    Q_OBJECT

    std::unique_ptr<TServiziFinti> S;
    std::unique_ptr<TfrmCalcolatrice> F;

    TfrmCalcolatrice& Avvia() {
        F = std::make_unique<TfrmCalcolatrice>(S->Servizi);
        F->show();
        return *F;
    }

    // F4, the actions inside the modal window, then the closing key sent to the widget that has
    // the focus. A window still open after that is closed, so that a failed check cannot hang.
    void Opzioni(const TAzioni& Azioni, Qt::Key Chiusura = Qt::Key_Escape) {
        bool Aperta = false;
        // With the main window as context, the timer is dropped if that window is destroyed first.
        QTimer::singleShot(0, F.get(), [&] {
            auto* D = F->findChild<TfrmCalcolatriceCambio*>();
            // If F4 opened nothing, Aperta stays false and the check after the key press fails.
            if (D == nullptr || !D->isVisible()) return;
            Aperta = true;
            Azioni(*D);
            QWidget* Bersaglio = QApplication::focusWidget();
            // The key goes to the focused widget only if it belongs to this window; otherwise it
            // goes to the window itself.
            if (D->isVisible())
                QTest::keyClick(Bersaglio != nullptr && Bersaglio->window() == D ? Bersaglio : D,
                                Chiusura);
            if (D->isVisible()) D->reject();
        });
        // Does not return until the modal window is closed, which the timer ensures.
        QTest::keyClick(F.get(), Qt::Key_F4);
        QVERIFY(Aperta);
    }

private slots:
    void init() { S = std::make_unique<TServiziFinti>(); }
    void cleanup() {
        F.reset();
        S.reset();
    }

    void opensModalOverTheMainWindowAndIsReused() {
        TfrmCalcolatrice& W = Avvia();
        for (int Volta = 0; Volta < 2; ++Volta)
            Opzioni([&](TfrmCalcolatriceCambio& D) {
                QVERIFY(D.isModal());
                QCOMPARE(D.parentWidget(), &W);
                QCOMPARE(D.windowTitle(), QString("Opzioni"));
                // Centred over the main window's frame, with the window's size grown by the
                // frame's border, inside the screen size from the services.
                QCOMPARE(D.pos(), Centra_Finestra(W.frameGeometry(),
                                                  D.size() + (W.frameGeometry().size() - W.size()),
                                                  S->Schermo.Rettangolo.size()));
                QCOMPARE(D.findChild<QToolButton*>("btnChiudi")->text(), QString("Chiudi"));
                QCOMPARE(Testo(D, "lblVersione"), QString("Vers. ") + ABAQUO_VERSIONE_MM);
                // Row 0 holds the headers, so column 3 of row 1 is the first conversion's rate
                // line.
                QCOMPARE(Griglia(D)->cell(3, 1), QString("1 Eur = 1936,27 Lit"));
                // The VAT field has the focus on opening.
                QCOMPARE(D.focusWidget(), D.findChild<TA_EditCurr*>("editIVA"));
            });
        // Two openings leave one options window among the children, so the second F4 shows the
        // same one again.
        QCOMPARE(W.findChildren<TfrmCalcolatriceCambio*>().size(), 1);
    }

    void ratesTypedInTheGrid_data() {
        QTest::addColumn<QString>("Digitato");
        QTest::addColumn<double>("Moltiplicatore");
        QTest::addColumn<QString>("Cella");
        QTest::newRow("decimal point") << "1936.27" << 1936.27 << "1 Eur = 1936,27 Lit";
        QTest::newRow("decimal comma") << "1936,27" << 1936.27 << "1 Eur = 1936,27 Lit";
        // Rows that keep 2.5 are inputs the grid refuses: both separators together, letters, or
        // nothing at all. Zero and negative rates are taken.
        QTest::newRow("two separators") << "1.936,27" << 2.5 << "1 Eur = 2,5 Lit";
        QTest::newRow("letters") << "abc" << 2.5 << "1 Eur = 2,5 Lit";
        QTest::newRow("zero") << "0" << 0.0 << "1 Eur = 0 Lit";
        QTest::newRow("negative") << "-3" << -3.0 << "1 Eur = -3 Lit";
        QTest::newRow("empty") << "" << 2.5 << "1 Eur = 2,5 Lit";
    }
    // Esc right after typing takes the rate over, as any other way of leaving the cell.
    void ratesTypedInTheGrid() {
        QFETCH(QString, Digitato);
        QFETCH(double, Moltiplicatore);
        QFETCH(QString, Cella);
        TfrmCalcolatrice& W = Avvia();
        // A rate that differs from most rows' input, so a refused input is seen by the rate
        // staying 2.5.
        W.Cambio.Conversioni[0].Moltiplicatore = 2.5;
        QString Mostrata;
        Opzioni([&](TfrmCalcolatriceCambio& D) {
            QCOMPARE(Griglia(D)->cell(3, 1), QString("1 Eur = 2,5 Lit"));
            Scrivi_Cella(D, 3, 1, Digitato);
            // Typing alone has not yet changed the stored rate.
            QCOMPARE(W.Cambio.Conversioni[0].Moltiplicatore, 2.5);
        });
        QCOMPARE(W.Cambio.Conversioni[0].Moltiplicatore, Moltiplicatore);
        // The window stays a child after closing, so its grid can still be read.
        QCOMPARE(Griglia(*W.findChild<TfrmCalcolatriceCambio*>())->cell(3, 1), Cella);
    }

    void theEditorOfARateStartsWithTheMultiplierAlone() {
        Avvia();
        Opzioni([&](TfrmCalcolatriceCambio& D) {
            Clicca_Cella(D, 3, 2);
            // The rate column's editor holds the bare multiplier, not the whole line. The currency
            // column's editor holds the name, and column 0 opens no editor.
            QCOMPARE(Griglia(D)->inplaceEditor()->text(), QString("0,9872"));
            Clicca_Cella(D, 2, 2);
            QCOMPARE(Griglia(D)->inplaceEditor()->text(), QString("Us$"));
            Clicca_Cella(D, 0, 2);
            QVERIFY(!Griglia(D)->inplaceEditor()->isVisible());
        });
    }

    void anEmptiedCurrencyNameLeavesTheLineWithoutIt() {
        TfrmCalcolatrice& W = Avvia();
        Opzioni([&](TfrmCalcolatriceCambio& D) {
            Scrivi_Cella(D, 2, 1, "");
            // Clicking another cell leaves the edited one, which takes the empty name.
            Clicca_Cella(D, 1, 4);
            QCOMPARE(Griglia(D)->cell(3, 1), QString("1 Eur = 1936,27 "));
            // The main window keeps its old label while the options are open.
            QCOMPARE(Testo(W, "lblValSec"), QString("Lit"));
        });
        QCOMPARE(W.Cambio.Conversioni[0].Valuta_Secondaria, std::string());
        QCOMPARE(Testo(W, "lblValSec"), QString());
    }

    void aTickMovesAtOnceTheDisplayAfterClosing() {
        TfrmCalcolatrice& W = Avvia();
        Opzioni([&](TfrmCalcolatriceCambio& D) {
            // A click in column 0 of row 3 sets Numero_conversione to 2 at once and opens no
            // editor.
            Clicca_Cella(D, 0, 3);
            QCOMPARE(W.Cambio.Numero_conversione, 2);
            QVERIFY(!Griglia(D)->inplaceEditor() || !Griglia(D)->inplaceEditor()->isVisible());
            QCOMPARE(Testo(W, "lblValSec"), QString("Lit"));
        });
        // Only after closing does the main window show the chosen row's currency, and the
        // conversion of the display's zero.
        QCOMPARE(Testo(W, "lblValSec"), QString("Chf"));
        QCOMPARE(Testo(W, "lblRisultatoConv"), QString("0,00"));
    }

    void exchangeHandlingSwitchedOff() {
        TfrmCalcolatrice& W = Avvia();
        Opzioni([&](TfrmCalcolatriceCambio& D) {
            QVERIFY(Griglia(D)->isEnabled());
            // The click disables the grid at once, but Conversione_si_no stays 1 and the
            // conversion line stays visible until the window closes. A click in the disabled grid
            // leaves the conversion at 0.
            QTest::mouseClick(D.findChild<QCheckBox*>("chkConversione"), Qt::LeftButton);
            QVERIFY(!Griglia(D)->isEnabled());
            QCOMPARE(W.Cambio.Conversione_si_no, 1);
            QVERIFY(W.findChild<QLabel*>("lblRisultatoConv")->isVisibleTo(&W));
            Clicca_Cella(D, 0, 3);
            QCOMPARE(W.Cambio.Numero_conversione, 0);
        });
        QCOMPARE(W.Cambio.Conversione_si_no, 0);
        QVERIFY(!W.findChild<QLabel*>("lblRisultatoConv")->isVisibleTo(&W));
        // Shown again, the window starts from the main window's state.
        Opzioni([&](TfrmCalcolatriceCambio& D) {
            QVERIFY(!D.findChild<QCheckBox*>("chkConversione")->isChecked());
            QVERIFY(!Griglia(D)->isEnabled());
        });
    }

    void theVatField_data() {
        QTest::addColumn<bool>("Incollato");
        QTest::addColumn<QString>("Proposto");
        QTest::addColumn<QString>("Mostrato");
        QTest::addColumn<Importo>("Aliquota");
        // Aliquota is in units of UNITA. 7,5 gives 75'000, so one UNITA is 10'000 here, and 4,567
        // becomes 45'700, that is, rounded to two decimals.
        QTest::newRow("typed") << false << "22"
                               << "22" << 22 * UNITA;
        QTest::newRow("decimal comma") << false << "7,5"
                                       << "7,5" << Importo{75'000};
        QTest::newRow("three decimals rounded") << false << "4,567"
                                                << "4,567" << Importo{45'700};
        QTest::newRow("no upper bound") << false << "250"
                                        << "250" << 250 * UNITA;
        QTest::newRow("emptied") << false << ""
                                 << "" << Importo{0};
        // A lone minus typed into the field is not taken, so 20 stays. Text set directly is
        // refused when negative or written with a point.
        QTest::newRow("a lone minus") << false << "-"
                                      << "20" << 20 * UNITA;
        QTest::newRow("negative") << true << "-5"
                                  << "20" << 20 * UNITA;
        QTest::newRow("decimal point") << true << "7.5"
                                       << "20" << 20 * UNITA;
    }
    // There is no cancel: Esc keeps what the field holds.
    void theVatField() {
        QFETCH(bool, Incollato);
        QFETCH(QString, Proposto);
        QFETCH(QString, Mostrato);
        QFETCH(Importo, Aliquota);
        TfrmCalcolatrice& W = Avvia();
        Opzioni([&](TfrmCalcolatriceCambio& D) {
            auto* Edit = D.findChild<TA_EditCurr*>("editIVA");
            QCOMPARE(Edit->text(), QString("20"));
            // Selecting all first makes the new text replace the 20 shown on opening.
            Edit->selectAll();
            if (Incollato)
                Edit->setText(Proposto);
            else if (Proposto.isEmpty())
                QTest::keyClick(Edit, Qt::Key_Backspace);
            else
                QTest::keyClicks(Edit, Proposto);
            QCOMPARE(Edit->text(), Mostrato);
        });
        // Read after the window has closed with Esc; an emptied field gives a rate of 0.
        QCOMPARE(W.Calcolatrice.Percentuale_IVA, Aliquota);
    }

    void hiddenLists_data() {
        QTest::addColumn<bool>("Colori");
        QTest::addColumn<bool>("Lingue");
        QTest::newRow("both shown") << true << true;
        QTest::newRow("no colour list") << false << true;
        QTest::newRow("no language list") << true << false;
        QTest::newRow("neither") << false << false;
    }
    void hiddenLists() {
        QFETCH(bool, Colori);
        QFETCH(bool, Lingue);
        // Settings are made before Avvia, so the window is built with them.
        if (!Colori) S->Configura("MODIFICA_COLORI_ON", "MODIFICA_COLORI_ON = \"0\"");
        if (!Lingue) S->Configura("CAMBIO_LINGUA_ON", "CAMBIO_LINGUA_ON = \"0\"");
        Avvia();
        Opzioni([&](TfrmCalcolatriceCambio& D) {
            const auto Visibile = [&](const char* Nome) {
                return D.findChild<QWidget*>(Nome)->isVisible();
            };
            QCOMPARE(Visibile("lblColorazioni"), Colori);
            QCOMPARE(Visibile("cboColorazioni"), Colori);
            QCOMPARE(Visibile("lblLingua"), Lingue);
            QCOMPARE(Visibile("cboLingue"), Lingue);
            // A hidden list also leaves its caption empty.
            QCOMPARE(Testo(D, "lblLingua"), Lingue ? QString("Lingua") : QString());
            QCOMPARE(Testo(D, "lblColorazioni"), Colori ? QString("Colori") : QString());
            if (Colori)
                QCOMPARE(D.findChild<QComboBox*>("cboColorazioni")->currentText(),
                         QString("Italia"));
            if (Lingue)
                QCOMPARE(D.findChild<QComboBox*>("cboLingue")->currentText(),
                         QString("Italiano (Italia)"));
            // These positions are the same in every row, so hiding lists does not move the
            // controls below them.
            QCOMPARE(D.findChild<QWidget*>("chkConversione")->pos(), QPoint(63, 97));
            QCOMPARE(Griglia(D)->geometry(), QRect(63, 117, 443, 99));
            QCOMPARE(D.findChild<QWidget*>("cboCifreDec")->pos(), QPoint(63, 33));
        });
    }

    void aLanguagePickedSwitchesEveryWindowAtOnce() {
        TfrmCalcolatrice& W = Avvia();
        Opzioni([&](TfrmCalcolatriceCambio& D) {
            auto* Lingue = D.findChild<QComboBox*>("cboLingue");
            // One step down switches to English at once, in this window and in the main window,
            // while this window is still open.
            QTest::keyClick(Lingue, Qt::Key_Down);
            QCOMPARE(D.windowTitle(), QString("Options"));
            QCOMPARE(Testo(D, "lblLingua"), QString("Language"));
            QCOMPARE(D.findChild<QCheckBox*>("chkConfermaESC")->text(),
                     QString("Confirm your exit after pressing ESC key"));
            for (int C = 0; C < 4; ++C)
                QCOMPARE(Griglia(D)->cell(C, 0),
                         QStringList({"Select", "Curr. 1", "Curr. 2", "Exchange rate"})[C]);
            QCOMPARE(W.findChild<QWidget*>("imgNastro")->toolTip(), QString("Show ribbon (F2)"));
            QCOMPARE(W.findChild<QToolButton*>("btnAggIVA")->toolTip(),
                     QString("Add TAX of 20% (PgUp)"));
            // A screen reader hears the new language too.
            for (const auto& [Nome, Letto] :
                 {std::pair{"btnAggIVA", "Add TAX 20%"}, std::pair{"btnDiviso", "Divide"},
                  std::pair{"lblRisultato", "Result"}, std::pair{"imgNastro", "Show ribbon"}})
                QCOMPARE(W.findChild<QWidget*>(Nome)->accessibleName(), QString(Letto));
            // The box stays right-aligned with its longer caption.
            auto* Conferma = D.findChild<QCheckBox*>("chkConfermaESC");
            // The box's right edge sits 10 pixels in from the window's right edge.
            QCOMPARE(Conferma->geometry().right() + 1, D.width() - 10);
            QVERIFY(Conferma->width() >= Conferma->sizeHint().width());
        });
        // The chosen language stays in the main window's settings after closing.
        QCOMPARE(W.Impostazioni.Lingua_attuale, std::string("English (UK)"));
        // A tooltip not checked while the window was open is in English too.
        QCOMPARE(W.findChild<QToolButton*>("btnTogliIVA")->toolTip(),
                 QString("Remove tax TAX of 20% (PgDown)"));
    }

    // Everything the window changed shows on the main window once it has closed, and not before.
    void theMainWindowRefreshesAfterClosing() {
        TfrmCalcolatrice& W = Avvia();
        QTest::keyClicks(&W, "8");
        // The palette is taken before opening, to show that colours change only after closing.
        const QPalette Prima = W.findChild<QWidget*>("pnlRisultato")->palette();
        Opzioni(
            [&](TfrmCalcolatriceCambio& D) {
                auto* Edit = D.findChild<TA_EditCurr*>("editIVA");
                Edit->selectAll();
                QTest::keyClicks(Edit, "10");
                // Two steps down the decimals list lead to 4 decimals after closing; while the
                // window is open, the count still reads 2.
                QTest::keyClick(D.findChild<QComboBox*>("cboCifreDec"), Qt::Key_Down);
                QTest::keyClick(D.findChild<QComboBox*>("cboCifreDec"), Qt::Key_Down);
                // One step up picks the Fiorentina scheme, which is stored at once while the panel
                // keeps its palette.
                QTest::keyClick(D.findChild<QComboBox*>("cboColorazioni"), Qt::Key_Up);
                QTest::mouseClick(D.findChild<QCheckBox*>("chkConfermaESC"), Qt::LeftButton);
                QCOMPARE(W.Impostazioni.Tipo_colorazione, std::string("Fiorentina"));
                QCOMPARE(W.Calcolatrice.Cifre_decimali, 2);
                QCOMPARE(W.findChild<QWidget*>("pnlRisultato")->palette(), Prima);
                // Focus goes back to the VAT field so that the closing Return, rather than the
                // default Esc, is sent to it.
                Edit->setFocus();
            },
            Qt::Key_Return);
        QCOMPARE(W.Calcolatrice.Cifre_decimali, 4);
        QCOMPARE(W.Calcolatrice.Percentuale_IVA, 10 * UNITA);
        QCOMPARE(W.Impostazioni.Chiedi_conferma_esc, 0);
        // The number being typed keeps its own decimals; the converted figure takes the new ones.
        QCOMPARE(Testo(W, "lblRisultato"), QString("8"));
        // 8 at a rate of 1936,27 gives 15490,16, written with four decimals and a thousands
        // separator.
        QCOMPARE(Testo(W, "lblRisultatoConv"), QString("15.490,1600"));
        QCOMPARE(W.findChild<QToolButton*>("btnAggIVA")->toolTip(),
                 QString("Aggiunge l'IVA al 10% (PagSu)"));
        QCOMPARE(W.findChild<QToolButton*>("btnAggIVA")->accessibleName(),
                 QString("Aggiungi IVA 10%"));
        QVERIFY(W.findChild<QWidget*>("pnlRisultato")->palette() != Prima);
        QTest::keyClick(&W, Qt::Key_PageUp);
        // PageUp adds the new 10% VAT to 8, giving 8,8000 in four decimals.
        QCOMPARE(Testo(W, "lblRisultato"), QString("8,8000"));
    }

    void eachBoxIsLabelledForAScreenReader() {
        Avvia();
        Opzioni([](TfrmCalcolatriceCambio& D) {
            for (const auto& [Casella, Etichetta] :
                 {std::pair{"editIVA", "lblIva"}, std::pair{"cboCifreDec", "lblCifreDec"},
                  std::pair{"cboColorazioni", "lblColorazioni"},
                  std::pair{"cboLingue", "lblLingua"}}) {
                QAccessibleInterface* Box =
                    QAccessible::queryAccessibleInterface(D.findChild<QWidget*>(Casella));
                QVERIFY(Box != nullptr);
                bool Trovata = false;
                // Passes if any Label relation of the box points at its caption.
                for (const auto& [Altro, Relazione] : Box->relations(QAccessible::Label))
                    Trovata = Trovata || Altro->object() == D.findChild<QLabel*>(Etichetta);
                QVERIFY2(Trovata, Casella);
            }
        });
    }

    void keysButtonAndLink_data() {
        QTest::addColumn<QString>("Lingua");
        QTest::newRow("Italian") << "Italiano (Italia)";
        QTest::newRow("English") << "English (UK)";
    }
    void keysButtonAndLink() {
        QFETCH(QString, Lingua);
        // The language is put into the stored settings before the window is built, so it starts in
        // that language.
        S->Archivio.Valori[{"Software\\Verlumi\\Abaquo\\Impostazioni", "Lingua_attuale"}] =
            Lingua.toStdString();
        TfrmCalcolatrice& W = Avvia();
        bool Chiusa = false;
        // The help service answers -2, as TGuidaHtml does for a missing page.
        S->Guida.Risultato = -2;
        Opzioni([&](TfrmCalcolatriceCambio& D) {
            // F1 on the grid asks for help with context 1 in both languages.
            QTest::keyClick(Griglia(D), Qt::Key_F1);
            QTest::mouseClick(D.findChild<QWidget*>("hglVerlumi"), Qt::LeftButton);
            QTest::mouseClick(D.findChild<QToolButton*>("btnChiudi"), Qt::LeftButton);
            Chiusa = !D.isVisible();
        });
        QVERIFY(Chiusa);
        QCOMPARE(S->Guida.Contesti, std::vector<int>{1});
        // The -2 answer leads to exactly one error message, naming the page that was looked for.
        QCOMPARE(S->Dialoghi.Errori, QStringList("Errore: File della guida non trovato: "
                                                 "/usr/share/abaquo/help/pagina-1.html"));
        // The link sends its web address to the browser service.
        QCOMPARE(S->Browser.Aperte, QStringList("https://www.verlumi.example"));
        Q_UNUSED(W);
    }
};

QTEST_MAIN(TestOpzioni)
#include "FCalcolatriceCambio_test.moc"
