// SPDX-License-Identifier: GPL-3.0-or-later
#include "Finti.h"
#include "ui/FCalcolatrice.h"
#include "ui/Global.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// Looks up the label by object name among the form's descendants and returns its current text,
// which is the formatted string the tests compare against.
QString Testo(const TfrmCalcolatrice& F, const char* Nome) {
    return F.findChild<QLabel*>(Nome)->text();
}

// Uses isVisibleTo relative to the form, so the answer reflects whether the child would be shown
// with the form, even while the form itself is hidden or minimized.
bool Visibile(const TfrmCalcolatrice& F, const char* Nome) {
    return F.findChild<QWidget*>(Nome)->isVisibleTo(&F);
}

} // namespace

// Each test function, and each data row, gets a fresh services object from init, and builds the
// form only when it calls Avvia. Tests can therefore change configuration or stored values on S
// first and still see their effect during construction.
class TestCalcolatrice : public QObject {
    Q_OBJECT

    std::unique_ptr<TServiziFinti> S;
    // Owned form, null until Avvia runs; cleanup releases it before S because the form was
    // constructed from S->Servizi.
    std::unique_ptr<TfrmCalcolatrice> F;

    // Construction already reads configuration and stored settings and may report errors, so every
    // change to S a test depends on must come before this call.
    TfrmCalcolatrice& Avvia() {
        F = std::make_unique<TfrmCalcolatrice>(S->Servizi);
        return *F;
    }

private slots:
    // QtTest calls init before every test function and data row, so no dialog, archive, clipboard
    // or browser record carries over between cases.
    void init() { S = std::make_unique<TServiziFinti>(); }
    void cleanup() {
        F.reset();
        S.reset();
    }

    // With default services, construction reports no error and does not request quitting. The
    // result starts as zero with two decimals, the main currency label shows "Eur", and the window
    // has the default client size and position.
    void startsCleanWithTheShippedConfiguration() {
        TfrmCalcolatrice& W = Avvia();
        QVERIFY(S->Dialoghi.Errori.isEmpty());
        QVERIFY(!W.Esci_on());
        QCOMPARE(W.windowTitle(), QString("Abaquo"));
        QCOMPARE(Testo(W, "lblRisultato"), QString("0,00"));
        QCOMPARE(Testo(W, "lblValPrinc"), QString("Eur"));
        QCOMPARE(W.size(), QSize(467, 179)); // 475 x 203 outside the frame
        QCOMPARE(W.pos(), QPoint(274, 282));
        QCOMPARE(W.findChild<QToolButton*>("btnAggIVA")->toolTip(),
                 QString("Aggiunge l'IVA al 20% (PagSu)"));
        QCOMPARE(W.findChild<QWidget*>("imgNastro")->toolTip(), QString("Nastro operazioni (F2)"));
    }

    // A blank NOME_PROGRAMMA entry makes construction show exactly one error, prefixed "Errore: "
    // and not the generic resource message. It also sets Esci_on and leaves the archive without a
    // single write.
    void aMissingKeyShowsItsBoxQuitsAndWritesNothing() {
        S->Configura("NOME_PROGRAMMA", "");
        TfrmCalcolatrice& W = Avvia();
        QCOMPARE(S->Dialoghi.Errori.size(), 1);
        QVERIFY(S->Dialoghi.Errori[0].startsWith("Errore: "));
        QVERIFY(!S->Dialoghi.Errori.contains("Errore: Errore di caricamento risorse!"));
        QVERIFY(W.Esci_on());
        QVERIFY(S->Archivio.Scritture.empty());
    }

    // A stored language that matches no known one produces one error quoting the stored code,
    // shown under the program title. Startup then requests quitting without saving.
    void anUnknownSavedLanguageShowsTheLanguageError() {
        S->Archivio.Valori[{"Software\\Verlumi\\Abaquo\\Impostazioni", "Lingua_attuale"}] =
            "Deutsch";
        TfrmCalcolatrice& W = Avvia();
        QCOMPARE(
            S->Dialoghi.Errori,
            QStringList("Errore: Errore 0 nel cambio lingua. Codice lingua attuale=\"Deutsch\""));
        QCOMPARE(S->Dialoghi.Titoli, QStringList("Abaquo"));
        QVERIFY(W.Esci_on());
        QVERIFY(S->Archivio.Scritture.empty());
    }

    // Each row types a key string and gives the expected display. For example, "6x2:4=" computes 6
    // times 2, which is 12, then 12 divided by 4, which is 3, shown as "3,00". In "5+3 4=" the
    // space discards the pending 3, so the sum is 5+4. Uppercase X is no operator, so "6X2" stays
    // the entry 62, and the equals key leaves it unformatted.
    void keysReachTheEngine_data() {
        QTest::addColumn<QString>("Tasti");
        QTest::addColumn<QString>("Atteso");
        QTest::newRow("sum") << "2+3+4="
                             << "9,00";
        QTest::newRow("x multiplies, colon divides") << "6x2:4="
                                                     << "3,00";
        QTest::newRow("X does nothing") << "6X2="
                                        << "62";
        QTest::newRow("space clears") << "5+3 4="
                                      << "9,00";
        QTest::newRow("either separator") << "1.5+1,5="
                                          << "3,00";
        QTest::newRow("less and greater are not figures") << "5<>"
                                                          << "5";
    }
    // keyClicks delivers each character as a separate key press to the form. Results reached
    // through the equals key are shown with two decimals.
    void keysReachTheEngine() {
        QFETCH(QString, Tasti);
        QFETCH(QString, Atteso);
        TfrmCalcolatrice& W = Avvia();
        W.show();
        QTest::keyClicks(&W, Tasti);
        QCOMPARE(Testo(W, "lblRisultato"), Atteso);
    }

    // PageUp with Shift or Ctrl, and F9 with Shift, must be ignored, so "100" survives unchanged.
    // Plain keys then act in turn: PageUp adds 20% (100 becomes 120), PageDown removes it (120/1.2
    // = 100), End flips the sign and F9 switches to four decimals. After Delete clears, Backspace
    // drops the last typed character of "12,5". Keypad keys are accepted despite the keypad
    // modifier, so 12+1 gives "13,0000".
    void keyCodesFollowTheModifierRule() {
        TfrmCalcolatrice& W = Avvia();
        W.show();
        QTest::keyClicks(&W, "100");
        QTest::keyClick(&W, Qt::Key_PageUp, Qt::ShiftModifier);
        QTest::keyClick(&W, Qt::Key_PageUp, Qt::ControlModifier);
        QTest::keyClick(&W, Qt::Key_F9, Qt::ShiftModifier);
        QCOMPARE(Testo(W, "lblRisultato"), QString("100"));
        QTest::keyClick(&W, Qt::Key_PageUp);
        QCOMPARE(Testo(W, "lblRisultato"), QString("120,00"));
        QTest::keyClick(&W, Qt::Key_PageDown);
        QCOMPARE(Testo(W, "lblRisultato"), QString("100,00"));
        QTest::keyClick(&W, Qt::Key_End);
        QCOMPARE(Testo(W, "lblRisultato"), QString("-100,00"));
        QTest::keyClick(&W, Qt::Key_F9);
        QCOMPARE(Testo(W, "lblRisultato"), QString("-100,0000"));
        QTest::keyClick(&W, Qt::Key_Delete);
        QTest::keyClicks(&W, "12,5");
        QTest::keyClick(&W, Qt::Key_Backspace);
        QCOMPARE(Testo(W, "lblRisultato"), QString("12"));
        QTest::keyClick(&W, Qt::Key_Plus, Qt::KeypadModifier);
        QTest::keyClick(&W, Qt::Key_1, Qt::KeypadModifier);
        QTest::keyClick(&W, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Testo(W, "lblRisultato"), QString("13,0000"));
    }

    // Copy and cut both put the value on the clipboard without trailing zeros or thousands
    // separators ("1234,5"). Cut leaves the display showing the value with its separator rather
    // than clearing it. A paste is refused when the text holds a tab or the clipboard is empty,
    // and the display then keeps its previous value. A well-formed number, with or without
    // thousands dots, replaces the display.
    void clipboardCopyCutAndPaste() {
        TfrmCalcolatrice& W = Avvia();
        W.show();
        QTest::keyClicks(&W, "1234,50");
        QTest::keyClick(&W, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(S->Appunti.Contenuto, std::optional<QString>("1234,5"));
        S->Appunti.Contenuto.reset();
        QTest::keyClick(&W, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(S->Appunti.Contenuto, std::optional<QString>("1234,5"));
        QCOMPARE(Testo(W, "lblRisultato"), QString("1.234,50"));

        S->Appunti.Contenuto = "12\t34";
        QTest::keyClick(&W, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Testo(W, "lblRisultato"), QString("1.234,50"));
        S->Appunti.Contenuto = "1.234,56";
        QTest::keyClick(&W, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Testo(W, "lblRisultato"), QString("1.234,56"));
        S->Appunti.Contenuto.reset();
        QTest::keyClick(&W, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Testo(W, "lblRisultato"), QString("1.234,56"));
        S->Appunti.Contenuto = "150";
        QTest::keyClick(&W, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Testo(W, "lblRisultato"), QString("150"));

        // After "=", pasting through the icon accepts leading spaces and a trailing currency word,
        // keeping only "-7,125".
        QTest::keyClicks(&W, "=");
        S->Appunti.Contenuto = "  -7,125 EUR";
        QTest::mouseClick(W.findChild<QWidget*>("imgIncolla"), Qt::LeftButton);
        QCOMPARE(Testo(W, "lblRisultato"), QString("-7,125"));
        // The pasted value closes the tape with an entry whose operation code is opVuota, rather
        // than starting a new pending operation.
        const auto Nastro = W.Calcolatrice.Operazioni();
        QCOMPARE(Nastro.back().Codice_operazione, opVuota);
        S->Appunti.Contenuto.reset();
        QTest::mouseClick(W.findChild<QWidget*>("imgCopia"), Qt::LeftButton);
        QCOMPARE(S->Appunti.Contenuto, std::optional<QString>("-7,125"));
    }

    // Clicking the on-screen keys follows the keyboard path: 7 x 3,5 = gives 24,50, and adding 20%
    // gives 24.5 × 1.2 = 29,40. Every tool button refuses focus, so key presses keep reaching the
    // form. The help button requests context 1 under the Italian default.
    void keypadButtonsTakeTheSamePath() {
        TfrmCalcolatrice& W = Avvia();
        W.show();
        for (const char* Nome : {"btn7", "btnPer", "btn3", "btnVirgola", "btn5", "btnUguale"})
            QTest::mouseClick(W.findChild<QToolButton*>(Nome), Qt::LeftButton);
        QCOMPARE(Testo(W, "lblRisultato"), QString("24,50"));
        QTest::mouseClick(W.findChild<QToolButton*>("btnAggIVA"), Qt::LeftButton);
        QCOMPARE(Testo(W, "lblRisultato"), QString("29,40"));
        for (QToolButton* B : W.findChildren<QToolButton*>())
            QCOMPARE(B->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(W.findChild<QToolButton*>("btnHelp"), Qt::LeftButton);
        QCOMPARE(S->Guida.Contesti, std::vector<int>{1});
    }

    // F11 cycles the client size from the initial 467x179. With a banner, the cycle passes through
    // the taller 179-high size again. Without one, only the two 117-high sizes alternate.
    void sizesCycleWithF11_data() {
        QTest::addColumn<bool>("Banner");
        QTest::addColumn<QList<QSize>>("Dimensioni");
        QTest::newRow("with banner")
            << true << QList<QSize>{{467, 117}, {304, 117}, {467, 179}, {467, 117}};
        QTest::newRow("without banner")
            << false << QList<QSize>{{467, 117}, {304, 117}, {467, 117}, {304, 117}};
    }
    void sizesCycleWithF11() {
        QFETCH(bool, Banner);
        QFETCH(QList<QSize>, Dimensioni);
        // Configured before construction, since banner availability is read when the form is
        // built.
        if (!Banner) S->Configura("BANNER_PRESENTE_ON", "BANNER_PRESENTE_ON = \"0\"");
        TfrmCalcolatrice& W = Avvia();
        W.show();
        for (const QSize& Attesa : Dimensioni) {
            QTest::keyClick(&W, Qt::Key_F11);
            QCOMPARE(W.size(), Attesa);
        }
    }

    // With small-size link settings configured, each size icon hides itself and reveals the next
    // step. The banner-less size swaps imgSenzaBanner for imgChiuso, and the compact size shows
    // imgAperto and hides the keypad. The compact size also shows the small link text, and
    // clicking the link opens the configured small address. A double-click on the result restores
    // the full 467x179 size and the default link text.
    void sizeIconsAndLinkFollowTheSize() {
        S->Configura("SCRITTE_LINK_PICCOLO", "SCRITTE_LINK_PICCOLO = \"piccolo\"");
        S->Configura("INDIRIZZO_LINK_PICCOLO", "INDIRIZZO_LINK_PICCOLO = \"piccolo.example\"");
        TfrmCalcolatrice& W = Avvia();
        W.show();
        QVERIFY(Visibile(W, "imgSenzaBanner") && !Visibile(W, "imgChiuso"));
        QTest::mouseClick(W.findChild<QWidget*>("imgSenzaBanner"), Qt::LeftButton);
        QVERIFY(Visibile(W, "imgChiuso") && !Visibile(W, "imgSenzaBanner"));
        QVERIFY(!Visibile(W, "imgBanner"));
        QTest::mouseClick(W.findChild<QWidget*>("imgChiuso"), Qt::LeftButton);
        QVERIFY(Visibile(W, "imgAperto") && !Visibile(W, "pnlTastiera"));
        QCOMPARE(W.findChild<QLabel*>("hglLink")->text(), QString("piccolo"));
        QTest::mouseClick(W.findChild<QWidget*>("hglLink"), Qt::LeftButton);
        QCOMPARE(S->Browser.Aperte, QStringList("piccolo.example"));
        QTest::mouseDClick(W.findChild<QWidget*>("lblRisultato"), Qt::LeftButton);
        QCOMPARE(W.size(), QSize(467, 179));
        QCOMPARE(W.findChild<QLabel*>("hglLink")->text(), QString("www.verlumi.example"));
    }

    // With resizing disabled, neither F11 nor a double-click on the result changes the size, and
    // all three size icons stay hidden.
    void noResizingKeepsTheSize() {
        S->Configura("RIDIMENSIONAMENTO_ON", "RIDIMENSIONAMENTO_ON = \"0\"");
        TfrmCalcolatrice& W = Avvia();
        W.show();
        QTest::keyClick(&W, Qt::Key_F11);
        QTest::mouseDClick(W.findChild<QWidget*>("lblRisultato"), Qt::LeftButton);
        QCOMPARE(W.size(), QSize(467, 179));
        for (const char* Icona : {"imgSenzaBanner", "imgChiuso", "imgAperto"})
            QVERIFY(!Visibile(W, Icona));
    }

    // A stored state of banner on and keypad off opens at 304x179, and F11 must leave that size
    // unchanged.
    void storedBannerWithoutKeypad() {
        const std::string Chiave = "Software\\Verlumi\\Abaquo\\Impostazioni";
        S->Archivio.Valori[{Chiave, "vis_banner"}] = "1";
        S->Archivio.Valori[{Chiave, "vis_tastiera"}] = "0";
        TfrmCalcolatrice& W = Avvia();
        W.show();
        QCOMPARE(W.size(), QSize(304, 179));
        QTest::keyClick(&W, Qt::Key_F11);
        QCOMPARE(W.size(), QSize(304, 179));
        // Nothing offers a size step this state does not allow.
        for (const char* Icona : {"imgSenzaBanner", "imgChiuso", "imgAperto"})
            QVERIFY2(!Visibile(W, Icona), Icona);
    }

    // Each row gives the stored left and top and the expected position for an outer size of
    // 475x203. Out-of-range values are clamped into 1024x768. For example, 900+475 passes the
    // right edge, so left becomes 1024-475-1 = 548 and top becomes 768-203-1 = 564. The last row
    // uses values where adding the size would exceed the int range, and it still expects the same
    // clamped point.
    void placement_data() {
        QTest::addColumn<int>("Left");
        QTest::addColumn<int>("Top");
        QTest::addColumn<QPoint>("Posto");
        QTest::newRow("fits") << 100 << 50 << QPoint(100, 50);
        QTest::newRow("left of the screen") << -20 << 10 << QPoint(0, 10);
        QTest::newRow("beyond the right edge")
            << 900 << 700 << QPoint(1024 - 475 - 1, 768 - 203 - 1);
        QTest::newRow("near the 32-bit limit")
            << 2147483600 << 2147483647 << QPoint(1024 - 475 - 1, 768 - 203 - 1);
    }
    // The position is checked straight after construction, without showing, so placement happens
    // while the stored settings are being applied.
    void placement() {
        QFETCH(int, Left);
        QFETCH(int, Top);
        QFETCH(QPoint, Posto);
        const std::string Chiave = "Software\\Verlumi\\Abaquo\\Impostazioni";
        S->Archivio.Valori[{Chiave, "Ultima_pos_Left"}] = std::to_string(Left);
        S->Archivio.Valori[{Chiave, "Ultima_pos_Top"}] = std::to_string(Top);
        S->Archivio.Valori[{Chiave, "Ultima_pos_Width"}] = "475";
        S->Archivio.Valori[{Chiave, "Ultima_pos_Height"}] = "203";
        QCOMPARE(Avvia().pos(), Posto);
    }

    // The form starts with the stay-on-top flag set and the matching icon shown. The "t" key
    // clears the flag and the "T" key sets it again, and the saved setting becomes 1.
    void topMostToggles() {
        TfrmCalcolatrice& W = Avvia();
        W.show();
        QVERIFY(W.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(Visibile(W, "imgTopMost") && !Visibile(W, "imgNormal"));
        QTest::keyClicks(&W, "t");
        QVERIFY(!W.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!Visibile(W, "imgTopMost") && Visibile(W, "imgNormal"));
        // Changing window flags on a shown Qt window hides it, so the toggle has to show the
        // window again afterwards.
        QVERIFY(W.isVisible());
        QTest::keyClicks(&W, "T");
        QVERIFY(W.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(W.Impostazioni.Stay_on_top, 1);
    }

    // On first show, the splash panel covers the icon panel for ten timer ticks and gives way on
    // the eleventh. After minimizing with "m" and restoring, the splash does not return.
    void logoStaysElevenTicksOnce() {
        TfrmCalcolatrice& W = Avvia();
        W.show();
        QVERIFY(Visibile(W, "pnlSplash") && !Visibile(W, "pnlIcone"));
        for (int I = 0; I < 10; ++I)
            W.TimerTimer();
        QVERIFY(Visibile(W, "pnlSplash"));
        W.TimerTimer();
        QVERIFY(!Visibile(W, "pnlSplash") && Visibile(W, "pnlIcone"));
        QTest::keyClicks(&W, "m");
        QVERIFY(W.isMinimized());
        W.showNormal();
        QVERIFY(!Visibile(W, "pnlSplash"));
    }

    // A form first shown minimized does not show the splash until it is restored, so the
    // first-show work runs at the restore.
    void firstShowRunsOnRestoreFromMinimized() {
        TfrmCalcolatrice& W = Avvia();
        W.showMinimized();
        QVERIFY(!Visibile(W, "pnlSplash"));
        W.showNormal();
        QVERIFY(Visibile(W, "pnlSplash"));
    }

    // The default colour scheme is "Italia", with the result label using the background given and
    // white text. The ">" key moves to the next scheme and "<" moves back.
    void colourKeysStepTheScheme() {
        TfrmCalcolatrice& W = Avvia();
        W.show();
        QCOMPARE(W.Impostazioni.Tipo_colorazione, std::string("Italia"));
        auto* Risultato = W.findChild<QLabel*>("lblRisultato");
        QCOMPARE(Risultato->palette().color(Risultato->backgroundRole()), QColor(0x25, 0x5F, 0xDC));
        QCOMPARE(Risultato->palette().color(Risultato->foregroundRole()), QColor(Qt::white));
        QTest::keyClicks(&W, ">");
        QCOMPARE(W.Impostazioni.Tipo_colorazione, std::string("Neve"));
        QTest::keyClicks(&W, "<");
        QCOMPARE(W.Impostazioni.Tipo_colorazione, std::string("Italia"));
    }

    // With colour changes disabled, ">" neither changes the scheme nor is typed as a figure, so
    // the entry stays "5".
    void colourKeysDoNothingWhenForbidden() {
        S->Configura("MODIFICA_COLORI_ON", "MODIFICA_COLORI_ON = \"0\"");
        TfrmCalcolatrice& W = Avvia();
        W.show();
        QTest::keyClicks(&W, "5>");
        QCOMPARE(W.Impostazioni.Tipo_colorazione, std::string("Italia"));
        QCOMPARE(Testo(W, "lblRisultato"), QString("5"));
    }

    // With 100 entered, the first F3 inverts the pair, showing "Lit" as the main currency with
    // "0,05" as the converted line. The second F3 hides the conversion line, and the register then
    // holds five entries. Clicking imgCambioConv brings the line back with "Eur" as the main
    // currency.
    void inversionCyclesTheConversionLine() {
        TfrmCalcolatrice& W = Avvia();
        W.show();
        QTest::keyClicks(&W, "100");
        QTest::keyClick(&W, Qt::Key_F3);
        QCOMPARE(Testo(W, "lblValPrinc"), QString("Lit"));
        QCOMPARE(Testo(W, "lblRisultatoConv"), QString("0,05"));
        QTest::keyClick(&W, Qt::Key_F3);
        QVERIFY(!Visibile(W, "lblRisultatoConv"));
        QCOMPARE(W.Calcolatrice.Registro().size(), std::size_t{5});
        QTest::mouseClick(W.findChild<QWidget*>("imgCambioConv"), Qt::LeftButton);
        QVERIFY(Visibile(W, "lblRisultatoConv"));
        QCOMPARE(Testo(W, "lblValPrinc"), QString("Eur"));
    }

    // Escape asks for confirmation. Answering no keeps the window open, writes nothing and keeps
    // the one pending tape entry from "12+". Answering yes hides the window and saves the
    // settings, including the colour scheme.
    void escapeAsksAndSavesOnlyOnYes() {
        TfrmCalcolatrice& W = Avvia();
        W.show();
        QTest::keyClicks(&W, "12+");
        S->Dialoghi.Risposta = false;
        QTest::keyClick(&W, Qt::Key_Escape);
        QCOMPARE(S->Dialoghi.Domande, QStringList("Si è sicuri di voler uscire?"));
        QVERIFY(W.isVisible());
        QVERIFY(S->Archivio.Scritture.empty());
        QCOMPARE(W.Calcolatrice.Operazioni().size(), std::size_t{1});
        S->Dialoghi.Risposta = true;
        QTest::keyClick(&W, Qt::Key_Escape);
        QVERIFY(!W.isVisible());
        const std::pair<std::string, std::string> Chiave{"Software\\Verlumi\\Abaquo\\Impostazioni",
                                                         "Tipo_colorazione"};
        QCOMPARE(S->Archivio.Valori[Chiave], std::string("Italia"));
    }

    // Closing through close() skips the question but still writes the settings.
    void closingByTheCloseBoxNeverAsks() {
        TfrmCalcolatrice& W = Avvia();
        W.show();
        W.close();
        QVERIFY(S->Dialoghi.Domande.isEmpty());
        QVERIFY(!S->Archivio.Scritture.empty());
    }

    // An "en_GB" user gets English tooltips and tape symbols. Index 1 is the tax entry that
    // follows the entered 100. F1 then requests help context 2, where the Italian default requests
    // 1.
    void englishUserGetsEnglishTexts() {
        S->Servizi.Lingua_Utente = "en_GB";
        TfrmCalcolatrice& W = Avvia();
        W.show();
        QCOMPARE(W.findChild<QToolButton*>("btnTogliIVA")->toolTip(),
                 QString("Remove tax TAX of 20% (PgDown)"));
        QTest::keyClicks(&W, "100");
        QTest::keyClick(&W, Qt::Key_PageUp);
        QCOMPARE(W.Calcolatrice.Operazioni()[1].Simbolo, std::string("Tax 20%"));
        QTest::keyClick(&W, Qt::Key_F1);
        QCOMPARE(S->Guida.Contesti, std::vector<int>{2});
    }

    // Called without showing the form. A browser result of 0 reports that no browser was found,
    // and -1 reports that the default browser could not start.
    void browserFailuresShowTheirMessages() {
        TfrmCalcolatrice& W = Avvia();
        S->Browser.Risultato = 0;
        W.Apri_Pagina_Web("x");
        S->Browser.Risultato = -1;
        W.Apri_Pagina_Web("x");
        QCOMPARE(
            S->Dialoghi.Errori,
            QStringList({"Errore: Non e' stato trovato alcun Browser per visualizzare la pagina.",
                         "Errore: Non e' possibile avviare il Browser predefinito"}));
    }

    // Help results map to messages: -2 means the page file was not found, 0 means no browser and
    // -1 means the browser could not start. A result of 1 adds no error. All four requests, from
    // F1 or the button, ask for context 1.
    void helpFailuresAreReported() {
        TfrmCalcolatrice& W = Avvia();
        W.show();
        S->Guida.Risultato = -2;
        QTest::keyClick(&W, Qt::Key_F1);
        S->Guida.Risultato = 0;
        W.findChild<QToolButton*>("btnHelp")->click();
        S->Guida.Risultato = -1;
        QTest::keyClick(&W, Qt::Key_F1);
        S->Guida.Risultato = 1;
        QTest::keyClick(&W, Qt::Key_F1);
        QCOMPARE(
            S->Dialoghi.Errori,
            QStringList({"Errore: File della guida non trovato: "
                         "/usr/share/abaquo/help/pagina-1.html",
                         "Errore: Non e' stato trovato alcun Browser per visualizzare la pagina.",
                         "Errore: Non e' possibile avviare il Browser predefinito"}));
        QCOMPARE(S->Guida.Contesti, (std::vector<int>{1, 1, 1, 1}));
    }

    // Right and middle clicks are ignored. A left press released outside the link, at (-30, -30),
    // opens nothing, and only a full left click over the link opens one page. The wait ensures the
    // window is on screen before mouse events are sent.
    void linkOpensOnALeftClickLetGoOverIt() {
        TfrmCalcolatrice& W = Avvia();
        W.show();
        QVERIFY(QTest::qWaitForWindowExposed(&W));
        auto* Link = W.findChild<QWidget*>("hglLink");
        QTest::mouseClick(Link, Qt::RightButton);
        QTest::mouseClick(Link, Qt::MiddleButton);
        QTest::mousePress(Link, Qt::LeftButton);
        QTest::mouseRelease(Link, Qt::LeftButton, {}, QPoint(-30, -30));
        QVERIFY(S->Browser.Aperte.isEmpty());
        QTest::mouseClick(Link, Qt::LeftButton);
        QCOMPARE(S->Browser.Aperte.size(), 1);
    }

    // Both rows store a decimal count above four.
    void savedDecimalsAboveFourReportOnceAndF5ToF9MendThem_data() {
        QTest::addColumn<QString>("Decimali");
        QTest::newRow("7") << "7";
        QTest::newRow("9") << "9";
    }
    // A stored decimal count above four reports one error during construction without requesting
    // quitting. F7 then sets a usable count, shown by 1/3 giving "0,33" with two decimals.
    void savedDecimalsAboveFourReportOnceAndF5ToF9MendThem() {
        QFETCH(QString, Decimali);
        S->Archivio.Valori[{"Software\\Verlumi\\Abaquo\\Impostazioni", "Cifre_decimali"}] =
            Decimali.toStdString();
        TfrmCalcolatrice& W = Avvia();
        QCOMPARE(S->Dialoghi.Errori,
                 QStringList("Errore: Errore nelle cifre decimali. Si consiglia di riavviare il "
                             "programma."));
        QVERIFY(!W.Esci_on());
        W.show();
        QTest::keyClick(&W, Qt::Key_F7);
        QTest::keyClicks(&W, "1/3=");
        QCOMPARE(Testo(W, "lblRisultato"), QString("0,33"));
    }

    // A stored conversion number of 7 selects no entry from the table, so the currency labels keep
    // the names they hold before any pair is applied.
    void anExchangePairBeyondTheTableKeepsThePlaceholderNames() {
        S->Archivio.Valori[{"Software\\Verlumi\\Abaquo\\Impostazioni", "Numero_conversione"}] = "7";
        TfrmCalcolatrice& W = Avvia();
        W.show();
        QCOMPARE(Testo(W, "lblValPrinc"), QString("Lire"));
        QCOMPARE(Testo(W, "lblValSec"), QString("Euro"));
    }

    // The dialog service is given the form as owner at construction. Si builds a fresh button box
    // on each call, so it reads the translation installed at that moment. Switching between
    // Italian and English through Imposta_Lingua changes the standard Yes text both ways.
    void boxesBelongToTheWindowAndSpeakItsLanguage() {
        TfrmCalcolatrice& W = Avvia();
        QCOMPARE(S->Dialoghi.Proprietario, &W);
        const auto Si = [] {
            QDialogButtonBox Box(QDialogButtonBox::Yes | QDialogButtonBox::No);
            return Box.button(QDialogButtonBox::Yes)->text();
        };
        QCOMPARE(Si(), QString("&Sì"));
        W.Impostazioni.Lingua_attuale = "English (UK)";
        QVERIFY(W.Imposta_Lingua());
        QCOMPARE(Si(), QString("&Yes"));
        W.Impostazioni.Lingua_attuale = "Italiano (Italia)";
        QVERIFY(W.Imposta_Lingua());
        QCOMPARE(Si(), QString("&Sì"));
    }

    // Uses the real dialog class rather than S. Errore runs a modal box, and the zero-delay timer
    // fires inside its event loop, records the box's parent and closes it so that Errore returns.
    // Padre stays null if no modal box appears, which fails the comparison.
    void theRealBoxIsAChildOfItsOwner() {
        QWidget Proprietario;
        Proprietario.show();
        TDialoghiQt Dialoghi;
        Dialoghi.Imposta_Proprietario(&Proprietario);
        QWidget* Padre = nullptr;
        QTimer::singleShot(0, [&] {
            QWidget* Box = QApplication::activeModalWidget();
            Padre = Box != nullptr ? Box->parentWidget() : nullptr;
            if (Box != nullptr) Box->close();
        });
        Dialoghi.Errore("Abaquo", "x");
        QCOMPARE(Padre, &Proprietario);
    }

    // The three version fields joined with dots must equal the version string the build defines in
    // ABAQUO_VERSIONE_PROGETTO.
    void versionIsTheBuildsVersion() {
        const TVersione V = Versione_Programma();
        QCOMPARE(QStringLiteral("%1.%2.%3").arg(V.Maggiore).arg(V.Minore).arg(V.Rilascio),
                 QString(ABAQUO_VERSIONE_PROGETTO));
    }

    // With mail disabled, the mail icon is hidden and imgCambioConv moves up to y 59, filling the
    // space the mail icon would take.
    void mailIconHiddenClosesTheGap() {
        S->Configura("UTILIZZA_MAIL_ON", "UTILIZZA_MAIL_ON = \"0\"");
        TfrmCalcolatrice& W = Avvia();
        W.show();
        QVERIFY(!Visibile(W, "imgMail"));
        QCOMPARE(W.findChild<QWidget*>("imgCambioConv")->y(), 59);
    }
};

// QTEST_MAIN creates the application object and runs every private slot as a test. The moc include
// that follows is needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestCalcolatrice)
#include "FCalcolatrice_test.moc"
