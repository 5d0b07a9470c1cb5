// SPDX-License-Identifier: GPL-3.0-or-later
#include "Finti.h"
#include "components/A_DBStringGrid.h"
#include "config/Lingue.h"
#include "ui/FCalcolatrice.h"
#include "ui/FCalcolatriceNastro.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <unistd.h>

namespace {

// Joins with CR LF and adds nothing after the last line, matching the copied text, whose row count
// is the number of CR LF plus one.
QString Righe(std::initializer_list<const char*> Linee) {
    QStringList Testo;
    for (const char* Linea : Linee)
        Testo << QString::fromUtf8(Linea);
    return Testo.join("\r\n");
}

// Runs the program named with its arguments and gives what it wrote, or fails the test.
QString Esegui(const QString& Programma, const QStringList& Argomenti) {
    // Waits up to 30 seconds. A timeout or a nonzero exit gives an empty string, so the caller's
    // next comparison fails.
    QProcess Processo;
    Processo.start(Programma, Argomenti);
    if (!Processo.waitForFinished(30000) || Processo.exitCode() != 0) {
        qWarning() << Programma << Argomenti << Processo.readAllStandardError();
        return QString();
    }
    return QString::fromUtf8(Processo.readAllStandardOutput());
}

// Dark pixels of a grid row's amount cell: a bold row has more of them.
int Inchiostro(const QImage& Immagine, int Riga, int Larghezza) {
    // Rows are taken as 14 pixels tall from the top of the image, so row 1 covers y from 14 to 27.
    // Only the first Larghezza columns are counted. A pixel counts as dark when its gray level is
    // below 128.
    int Punti = 0;
    for (int Y = Riga * 14; Y < (Riga + 1) * 14; ++Y)
        for (int X = 0; X < Larghezza; ++X)
            if (qGray(Immagine.pixel(X, Y)) < 128) ++Punti;
    return Punti;
}

} // namespace

class TestNastro : public QObject {
    Q_OBJECT

    std::unique_ptr<TServiziFinti> S;
    // The main window. The tape window is created with it as parent.
    std::unique_ptr<TfrmCalcolatrice> W;
    // Passed to the tape window when it is built. textsOfBothLanguages and
    // anUnknownLanguageShowsTheErrorAndNothingElse change it afterwards and expect the window to
    // follow it.
    std::string Lingua{LINGUA_ITALIANO};
    // N is a Qt child of W, so deleting W deletes N too. cleanup therefore resets N first, or N
    // would be deleted twice.
    std::unique_ptr<TfrmCalcolatriceNastro> N;

    // The main window after the keys, and the tape window showing its tape, not modal, so that
    // the test drives it directly.
    TfrmCalcolatriceNastro& Nastro(const QString& Tasti = QString()) {
        // Types Tasti into the main window, then builds the tape over its calculator, sets the
        // language and fills the grid. qFatal stops the run if the language cannot be set.
        W = std::make_unique<TfrmCalcolatrice>(S->Servizi);
        W->show();
        QTest::keyClicks(W.get(), Tasti);
        N = std::make_unique<TfrmCalcolatriceNastro>(S->Servizi, W->Calcolatrice, Lingua, W.get());
        if (!N->Imposta_Lingua()) qFatal("no language");
        N->Riempi_Nastro(false);
        N->show();
        return *N;
    }

    // Looks the grid up by object name and dereferences it without a check.
    TA_DBStringGrid& Griglia(TfrmCalcolatriceNastro& F) {
        return *F.findChild<TA_DBStringGrid*>("dbsgOper");
    }

    // Opens the tape from the main window with the key and runs Passi while it is shown modally.
    void Apri_Con(const std::function<void()>& Apri,
                  const std::function<void(TfrmCalcolatriceNastro&)>& Passi) {
        // Same pattern as opening a modal window: the timer fires inside the modal loop. QVERIFY
        // inside the lambda only returns from the lambda, so Eseguiti stays false and the QVERIFY
        // after Apri() reports the failure.
        bool Eseguiti = false;
        QTimer::singleShot(0, W.get(), [&] {
            auto* F = W->findChild<TfrmCalcolatriceNastro*>();
            QVERIFY(F != nullptr && F->isVisible());
            Passi(*F);
            Eseguiti = true;
            if (F->isVisible()) F->reject(); // never leave a test waiting on a modal window
        });
        Apri();
        QVERIFY(Eseguiti);
    }

private slots:
    // Tests change Lingua, so it returns to Italian for every row.
    void init() {
        S = std::make_unique<TServiziFinti>();
        Lingua = LINGUA_ITALIANO;
    }
    // Tape window first, since it is W's child, then W, then the services both were built from.
    void cleanup() {
        N.reset();
        W.reset();
        S.reset();
    }

    // Each row is the amount right-aligned in 20 characters, a space and the symbol. For example,
    // 16 spaces plus "2,00" plus " +" gives 22 characters, and a row with no symbol ends in the
    // space. After a total ("T") comes an empty row of blanks. An amount longer than 20 characters
    // is kept whole.
    void rowsAndTheirCopy_data() {
        QTest::addColumn<QString>("Tasti");
        QTest::addColumn<QString>("Atteso");
        QTest::newRow("fresh start: the zero being entered")
            << "" << Righe({"                0,00 "});
        QTest::newRow("a result: the last row stays empty")
            << "2+3="
            << Righe({"                2,00 +", "                3,00 =", "                5,00 T",
                      "                     "});
        QTest::newRow("a number being typed") << "12,5" << Righe({"                12,5 "});
        QTest::newRow("empty operation between calculations")
            << "2+3=10+"
            << Righe({"                2,00 +", "                3,00 =", "                5,00 T",
                      "                     ", "               10,00 +", "               10,00 "});
        QTest::newRow("running result with the decimals shown")
            << "1:3+"
            << Righe({"                1,00 :", "                3,00 +", "                0,33 "});
        QTest::newRow("longer than twenty characters, not cut")
            << "99999999999999+" << Righe({"99.999.999.999.999,00 +", "99.999.999.999.999,00 "});
    }
    void rowsAndTheirCopy() {
        QFETCH(QString, Tasti);
        QFETCH(QString, Atteso);
        TfrmCalcolatriceNastro& F = Nastro(Tasti);
        QTest::mouseClick(F.findChild<QToolButton*>("btnCopia"), Qt::LeftButton);
        QCOMPARE(S->Appunti.Contenuto.value_or("nothing"), Atteso);
        // One grid row for each line of the copy.
        QCOMPARE(Griglia(F).rowCount(), static_cast<int>(Atteso.count("\r\n") + 1));
    }

    void theLastRowIsBold() {
        // Both rows read 5,00: only the weight of the font tells them apart.
        TfrmCalcolatriceNastro& F = Nastro("5+");
        // Row 0 is "5,00 +" and row 1 is the running 5,00, so the amount column alone cannot tell
        // them apart.
        QCOMPARE(Griglia(F).cell(0, 0), Griglia(F).cell(0, 1));
        const QImage Immagine = Griglia(F).viewport()->grab().toImage();
        const int Normale = Inchiostro(Immagine, 0, Griglia(F).colWidth(0));
        const int Grassetto = Inchiostro(Immagine, 1, Griglia(F).colWidth(0));
        // Bold must leave more than 6/5 of the normal ink, with integer division. For instance, 50
        // dark pixels for the normal row need at least 61 for the bold one.
        QVERIFY2(Normale > 0 && Grassetto > Normale * 6 / 5,
                 qPrintable(QString("normal %1, bold %2").arg(Normale).arg(Grassetto)));
    }

    // "2+3=7+" gives six rows, ending with the running 7, so row 5 is the last. Clearing asks no
    // question, leaves one empty grid row, empties the calculator's operations and register, and
    // resets the display to 0,00.
    void f2OpensTheTapeAboveTheMainWindowAndClearRefreshesIt() {
        W = std::make_unique<TfrmCalcolatrice>(S->Servizi);
        W->show();
        QTest::keyClicks(W.get(), "2+3=7+");
        Apri_Con([&] { QTest::keyClick(W.get(), Qt::Key_F2); },
                 [&](TfrmCalcolatriceNastro& F) {
                     QVERIFY(F.isModal());
                     QCOMPARE(F.parentWidget(), W.get());
                     QCOMPARE(F.windowTitle(), QString("Nastro"));
                     QCOMPARE(F.size(), QSize(251, 251));
                     QCOMPARE(Griglia(F).row(), 5); // the last row selected
                     F.findChild<QToolButton*>("btnPulisci")->click();
                     QCOMPARE(Griglia(F).rowCount(), 1);
                     QCOMPARE(Griglia(F).cell(0, 0), QString());
                     QVERIFY(S->Dialoghi.Domande.isEmpty());
                     QTest::keyClick(&F, Qt::Key_Escape);
                     QVERIFY(!F.isVisible());
                 });
        QVERIFY(W->Calcolatrice.Operazioni().empty());
        QCOMPARE(W->findChild<QLabel*>("lblRisultato")->text(), QString("0,00"));
        for (const TRigaRegistro& Riga : W->Calcolatrice.Registro())
            QVERIFY(Riga.Importo.empty() && Riga.Simbolo.empty());
        // Opened again, the cleared tape holds only the zero on display.
        Apri_Con([&] { W->imgNastroClick(); },
                 [&](TfrmCalcolatriceNastro& F) {
                     QCOMPARE(Griglia(F).rowCount(), 1);
                     QCOMPARE(Griglia(F).cell(0, 0), QString("0,00"));
                     QTest::keyClick(&F, Qt::Key_Return);
                 });
        // Opening the tape again reuses the same child window instead of adding a second one.
        QCOMPARE(W->findChildren<TfrmCalcolatriceNastro*>().size(), 1);
    }

    // A thousand registered rows plus the current one give 1001. The last row is selected and
    // scrolled into view; the test takes row 0's empty cell rectangle to mean it is out of view.
    void aFullTapeOpensScrolledToItsEnd() {
        W = std::make_unique<TfrmCalcolatrice>(S->Servizi);
        W->show();
        for (int I = 1; I <= 1000; ++I)
            W->Calcolatrice.Registra(opPiu, I * UNITA);
        Apri_Con([&] { W->imgNastroClick(); },
                 [&](TfrmCalcolatriceNastro& F) {
                     TA_DBStringGrid& G = Griglia(F);
                     QCOMPARE(G.rowCount(), 1001);
                     QCOMPARE(G.row(), 1000);
                     QVERIFY(!G.cellRect(0, 1000).isEmpty());
                     QVERIFY(G.cellRect(0, 0).isEmpty());
                     QCOMPARE(G.cell(0, 999), QString("1.000,00"));
                 });
    }

    // Centred means the tape's centre falls on the main window's centre. For example, x = 300 +
    // 471/2 - 255/2 = 300 + 235 - 127 = 408, and y = 200 + 183/2 - 255/2 = 200 + 91 - 127 = 164. A
    // negative position is pulled to 0. The last row assumes a 1024 by 768 screen and keeps the
    // frame one pixel inside its right and bottom edges.
    void placementNearTheScreenEdges_data() {
        QTest::addColumn<QPoint>("Principale");
        QTest::addColumn<QPoint>("Atteso");
        // Outer sizes: the offscreen platform draws 2-pixel frames, so the main window is 471 by
        // 183 and the tape 255 by 255, whose frame is estimated from the main window's before the
        // tape was ever shown.
        QTest::newRow("centred") << QPoint(300, 200) << QPoint(408, 164);
        QTest::newRow("partly off the left edge") << QPoint(-300, 200) << QPoint(0, 164);
        QTest::newRow("near the right and bottom edges")
            << QPoint(900, 700) << QPoint(1024 - 255 - 1, 768 - 255 - 1);
    }
    void placementNearTheScreenEdges() {
        QFETCH(QPoint, Principale);
        QFETCH(QPoint, Atteso);
        W = std::make_unique<TfrmCalcolatrice>(S->Servizi);
        W->show();
        W->move(Principale);
        // Checks the 471 by 183 frame the expected positions were computed from.
        QCOMPARE(W->frameGeometry().size(), QSize(471, 183));
        Apri_Con([&] { W->imgNastroClick(); },
                 [&](TfrmCalcolatriceNastro& F) {
                     QCOMPARE(F.frameGeometry().size(), QSize(255, 255));
                     QCOMPARE(F.frameGeometry().topLeft(), Atteso);
                 });
    }

    // Accelerators differ by language, while Ctrl+C copies and Ctrl+S saves in both. Plain C
    // closes in English even though it is "&Clear"'s letter elsewhere.
    void keys_data() {
        QTest::addColumn<QString>("Nome_Lingua");
        QTest::addColumn<int>("Tasto");
        QTest::addColumn<int>("Modificatori");
        QTest::addColumn<QString>("Effetto");
        const QString It(LINGUA_ITALIANO.data()), En(LINGUA_INGLESE.data());
        const int Nessuno = Qt::NoModifier, Alt = Qt::AltModifier, Ctrl = Qt::ControlModifier;
        QTest::newRow("it P clears at once") << It << int(Qt::Key_P) << Nessuno << "clear";
        QTest::newRow("it Alt+P clears") << It << int(Qt::Key_P) << Alt << "clear";
        QTest::newRow("it S prints") << It << int(Qt::Key_S) << Nessuno << "print";
        QTest::newRow("it O copies") << It << int(Qt::Key_O) << Nessuno << "copy";
        QTest::newRow("it C closes") << It << int(Qt::Key_C) << Nessuno << "close";
        QTest::newRow("en C closes, not clears") << En << int(Qt::Key_C) << Nessuno << "close";
        QTest::newRow("en Alt+C closes") << En << int(Qt::Key_C) << Alt << "close";
        QTest::newRow("en P prints") << En << int(Qt::Key_P) << Nessuno << "print";
        QTest::newRow("en O copies") << En << int(Qt::Key_O) << Nessuno << "copy";
        QTest::newRow("en Ctrl+C copies") << En << int(Qt::Key_C) << Ctrl << "copy";
        QTest::newRow("it Ctrl+Shift+C copies")
            << It << int(Qt::Key_C) << int(Qt::ControlModifier | Qt::ShiftModifier) << "copy";
        QTest::newRow("it Ctrl+P does nothing") << It << int(Qt::Key_P) << Ctrl << "nothing";
        QTest::newRow("it X does nothing") << It << int(Qt::Key_X) << Nessuno << "nothing";
        QTest::newRow("it Esc closes") << It << int(Qt::Key_Escape) << Nessuno << "close";
        QTest::newRow("en Enter closes") << En << int(Qt::Key_Return) << Nessuno << "close";
        QTest::newRow("en keypad Enter closes")
            << En << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "close";
        QTest::newRow("en F1 opens the help") << En << int(Qt::Key_F1) << Nessuno << "help";
        QTest::newRow("it Ctrl+S saves") << It << int(Qt::Key_S) << Ctrl << "save";
        QTest::newRow("en Ctrl+S saves") << En << int(Qt::Key_S) << Ctrl << "save";
    }
    void keys() {
        QFETCH(QString, Nome_Lingua);
        QFETCH(int, Tasto);
        QFETCH(int, Modificatori);
        QFETCH(QString, Effetto);
        Lingua = Nome_Lingua.toStdString();
        // A refused print dialog counts the dialog as shown and prints nothing, so "print" is seen
        // through Dialoghi_Mostrati alone.
        S->Stampante.Risposta = false;
        TfrmCalcolatriceNastro& F = Nastro("2+3=");
        // The grid holds the focus: keys reach it first, as a user's would.
        QTest::keyClick(&Griglia(F), static_cast<Qt::Key>(Tasto),
                        static_cast<Qt::KeyboardModifiers>(Modificatori));
        // Each effect leaves a mark in a different place: the emptied operations, a shown print
        // dialog, clipboard content, the hidden window, a help context, or a save dialog title.
        // Every row expects exactly its own mark and none of the others.
        QCOMPARE(W->Calcolatrice.Operazioni().empty(), Effetto == "clear");
        QCOMPARE(S->Stampante.Dialoghi_Mostrati, Effetto == "print" ? 1 : 0);
        QCOMPARE(S->Appunti.Contenuto.has_value(), Effetto == "copy");
        QCOMPARE(F.isVisible(), Effetto != "close");
        QCOMPARE(S->Guida.Contesti, Effetto == "help" ? std::vector<int>{1} : std::vector<int>{});
        QCOMPARE(S->DialogoFile.Titoli.size(), Effetto == "save" ? 1 : 0);
    }

    void textsOfBothLanguages() {
        Lingua = LINGUA_INGLESE;
        TfrmCalcolatriceNastro& F = Nastro();
        QCOMPARE(F.windowTitle(), QString("Ribbon"));
        QCOMPARE(F.findChild<QToolButton*>("btnPulisci")->text(), QString("&Clear"));
        QCOMPARE(F.findChild<QToolButton*>("btnChiudi")->toolTip(), QString("Close this window"));
        Lingua = LINGUA_ITALIANO;
        // Changing Lingua and calling Imposta_Lingua again retitles the already built window.
        QVERIFY(F.Imposta_Lingua());
        QCOMPARE(F.windowTitle(), QString("Nastro"));
        QCOMPARE(F.findChild<QToolButton*>("btnChiudi")->text(), QString("&Chiudi"));
        QCOMPARE(F.findChild<QToolButton*>("btnCopia")->toolTip(),
                 QString("Copia il nastro negli appunti"));
    }

    void anUnknownLanguageShowsTheErrorAndNothingElse() {
        TfrmCalcolatriceNastro& F = Nastro();
        F.hide();
        Lingua = "Deutsch";
        // Mostra returns -1 and shows one error box. The window stays hidden and keeps the Italian
        // texts it had.
        QCOMPARE(F.Mostra(), -1);
        QCOMPARE(
            S->Dialoghi.Errori,
            QStringList("Errore: Errore 0 nel cambio lingua. Codice lingua attuale=\"Deutsch\""));
        QVERIFY(!F.isVisible());
        QCOMPARE(F.windowTitle(), QString("Nastro"));
    }

    // Printed rows are right-aligned to 30 characters before the space and the symbol. For
    // example, 22 spaces plus "1.250,00" make 30. The running sum 1250 + 99999999999999 appears as
    // the bold last row.
    void printsRightAlignedToThirtyWithTheLastRowBold() {
        TfrmCalcolatriceNastro& F = Nastro("1250+99999999999999+");
        QTest::mouseClick(F.findChild<QToolButton*>("btnStampa"), Qt::LeftButton);
        QCOMPARE(S->Stampante.Lavori.size(), 1u);
        const std::vector<TRigaStampa>& Lavoro = S->Stampante.Lavori[0];
        QCOMPARE(Lavoro.size(), 3u);
        QCOMPARE(Lavoro[0].Testo, QString("                      1.250,00 +"));
        QCOMPARE(Lavoro[1].Testo, QString("         99.999.999.999.999,00 +"));
        QCOMPARE(Lavoro[2].Testo, QString("        100.000.000.001.249,00 "));
        QCOMPARE(std::vector<bool>(
                     {Lavoro[0].Grassetto_on, Lavoro[1].Grassetto_on, Lavoro[2].Grassetto_on}),
                 std::vector<bool>({false, false, true}));
        QVERIFY(S->Dialoghi.Errori.isEmpty());
    }

    void cancellingTheDialogPrintsNothing() {
        S->Stampante.Risposta = false;
        TfrmCalcolatriceNastro& F = Nastro("2+");
        F.btnStampaClick();
        QCOMPARE(S->Stampante.Dialoghi_Mostrati, 1);
        QVERIFY(S->Stampante.Lavori.empty());
    }

    // The fake reports a stop at index 2, which the message gives as row 3. The window, its four
    // grid rows and the three operations all survive.
    void aPrinterFailureIsReportedAndTheTapeStays() {
        S->Stampante.Esito = {STAMPA_INTERROTTA, 2};
        TfrmCalcolatriceNastro& F = Nastro("2+3=");
        F.btnStampaClick();
        QCOMPARE(S->Dialoghi.Errori, QStringList("Errore: Stampa interrotta alla riga 3."));
        QVERIFY(F.isVisible());
        QCOMPARE(Griglia(F).rowCount(), 4);
        QCOMPARE(W->Calcolatrice.Operazioni().size(), 3u);
    }

    // A PDF in a folder that does not exist gives the start-of-print error.
    void aFileThatCannotBeWrittenIsReported() {
        S->Stampante.File_Pdf = "/nonexistent-folder/tape.pdf";
        TfrmCalcolatriceNastro& F = Nastro("2+");
        F.btnStampaClick();
        QCOMPARE(S->Dialoghi.Errori, QStringList("Errore: Impossibile avviare la stampa."));
    }

    // Text matches the copy exactly. CSV drops thousands separators and uses ';' with the decimal
    // comma, or ',' with the decimal point. It ends every line with CR LF, including the last, and
    // the empty row becomes a bare separator. A .txt or .csv extension, in any case, decides over
    // the filter index. Without an extension, index 1 gives CSV and the name is kept as given.
    void savesTheCopysTextOrCsv_data() {
        QTest::addColumn<bool>("Inglese");
        QTest::addColumn<QString>("Nome");
        QTest::addColumn<int>("Filtro");
        QTest::addColumn<bool>("Csv");
        QTest::addColumn<QString>("Atteso");
        const QString Testo_It =
            Righe({"            1.234,00 +", "                2,00 =", "            1.236,00 T",
                   "                     ", "99.999.999.999.999,00 +", "99.999.999.999.999,00 "});
        const QString Testo_En =
            Righe({"            1,234.00 +", "                2.00 =", "            1,236.00 T",
                   "                     ", "99,999,999,999,999.00 +", "99,999,999,999,999.00 "});
        const QString Csv_It = "1234,00;+\r\n2,00;=\r\n1236,00;T\r\n;\r\n"
                               "99999999999999,00;+\r\n99999999999999,00;\r\n";
        const QString Csv_En = "1234.00,+\r\n2.00,=\r\n1236.00,T\r\n,\r\n"
                               "99999999999999.00,+\r\n99999999999999.00,\r\n";
        QTest::newRow("it text") << false << "nastro.txt" << 0 << false << Testo_It;
        QTest::newRow("it csv") << false << "nastro.csv" << 1 << true << Csv_It;
        QTest::newRow("en text") << true << "ribbon.txt" << 0 << false << Testo_En;
        QTest::newRow("en csv") << true << "ribbon.csv" << 1 << true << Csv_En;
        QTest::newRow("the extension wins over the filter")
            << false << "nastro.CSV" << 0 << true << Csv_It;
        QTest::newRow("no extension: the filter decides")
            << true << "ribbon" << 1 << true << Csv_En;
    }
    void savesTheCopysTextOrCsv() {
        QFETCH(bool, Inglese);
        QFETCH(QString, Nome);
        QFETCH(int, Filtro);
        QFETCH(bool, Csv);
        QFETCH(QString, Atteso);
        // These separators produce amounts like 1,234.00.
        if (Inglese) S->Servizi.Separatori = TSeparatori{".", ","};
        QTemporaryDir Cartella;
        QVERIFY(Cartella.isValid());
        const QString Percorso = Cartella.filePath(Nome);
        // A longer file already there is replaced whole.
        QFile Vecchio(Percorso);
        QVERIFY(Vecchio.open(QIODevice::WriteOnly));
        Vecchio.write(QByteArray(4096, 'x'));
        Vecchio.close();
        S->DialogoFile.Scelta = TFileScelto{Percorso, Filtro};
        TfrmCalcolatriceNastro& F = Nastro("1234+2=99999999999999+");
        QTest::keyClick(&Griglia(F), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(S->Dialoghi.Errori.isEmpty());
        QFile Salvato(Percorso);
        QVERIFY(Salvato.open(QIODevice::ReadOnly));
        const QByteArray Contenuto = Salvato.readAll();
        QCOMPARE(QString::fromUtf8(Contenuto), Atteso);
        // For text, the saved bytes must equal the UTF-8 of what the copy puts on the clipboard.
        if (!Csv) {
            F.btnCopiaClick();
            QCOMPARE(Contenuto, S->Appunti.Contenuto.value_or("nothing").toUtf8());
        }
        // Exactly one file is in the folder, so nothing temporary or extra is left beside it.
        QCOMPARE(QDir(Cartella.path()).entryList(QDir::Files), QStringList(Nome));
        QVERIFY(F.isVisible());
    }

    void theContextMenuSavesInTheWindowsLanguage() {
        Lingua = LINGUA_INGLESE;
        TfrmCalcolatriceNastro& F = Nastro("2+");
        // The save action lives on the grid itself, so its context menu offers it.
        QAction* Salva = Griglia(F).findChild<QAction*>("actSalva");
        QVERIFY(Salva != nullptr && Griglia(F).actions().contains(Salva));
        QCOMPARE(Griglia(F).contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(Salva->text(), QString("&Save...\tCtrl+S"));
        Salva->trigger();
        QCOMPARE(S->DialogoFile.Titoli, QStringList("Save the ribbon"));
        QCOMPARE(S->DialogoFile.Filtri, QStringList({"Text (*.txt)", "CSV (*.csv)"}));
    }

    // First row: the target's folder "file" is a regular file. Second row: the folder is
    // read-only, with an older nastro.txt inside.
    void aFileThatCannotBeSavedIsReportedAndNothingChanges_data() {
        QTest::addColumn<bool>("Sola_Lettura");
        QTest::newRow("a folder that is a file") << false;
        QTest::newRow("a read-only folder") << true;
    }
    void aFileThatCannotBeSavedIsReportedAndNothingChanges() {
        QFETCH(bool, Sola_Lettura);
        // The superuser can write into a read-only folder, so that row would not fail.
        if (Sola_Lettura && ::geteuid() == 0) QSKIP("permissions do not bind the superuser");
        QTemporaryDir Cartella;
        QVERIFY(Cartella.isValid());
        QString Percorso = Cartella.filePath("file/nastro.txt");
        QFile Ostacolo(Cartella.filePath("file"));
        QVERIFY(Ostacolo.open(QIODevice::WriteOnly));
        Ostacolo.close();
        if (Sola_Lettura) {
            Percorso = Cartella.filePath("nastro.txt");
            QFile Vecchio(Percorso);
            QVERIFY(Vecchio.open(QIODevice::WriteOnly));
            Vecchio.write("vecchio");
            Vecchio.close();
            QVERIFY(QFile::setPermissions(Cartella.path(), QFile::ReadOwner | QFile::ExeOwner));
        }
        S->DialogoFile.Scelta = TFileScelto{Percorso, 0};
        TfrmCalcolatriceNastro& F = Nastro("2+3=");
        F.Salva();
        // Write permission is given back right after the save, before any check can return early,
        // so QTemporaryDir can remove the folder.
        QFile::setPermissions(Cartella.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(S->Dialoghi.Errori,
                 QStringList("Errore: Impossibile salvare il nastro in " + Percorso + "."));
        // No partial or extra file is left, and in the read-only case the old content is
        // untouched.
        QCOMPARE(QDir(Cartella.path()).entryList(QDir::Files),
                 Sola_Lettura ? QStringList({"file", "nastro.txt"}) : QStringList("file"));
        if (Sola_Lettura) {
            QFile Vecchio(Percorso);
            QVERIFY(Vecchio.open(QIODevice::ReadOnly));
            QCOMPARE(Vecchio.readAll(), QByteArray("vecchio"));
        }
        QVERIFY(F.isVisible());
        QCOMPARE(W->Calcolatrice.Operazioni().size(), 3u);
    }

    // The Tasti comment lists the rows. Row 12 lies below the last row. An empty row, including
    // the one after a total, takes nothing.
    void aRowsAmountIsTakenIntoTheDisplay_data() {
        QTest::addColumn<QString>("Tasti");
        QTest::addColumn<QString>("Come");
        QTest::addColumn<int>("Riga");
        QTest::addColumn<QString>("Mostrato"); // empty: nothing taken, the window stays
        // 2,00 + / 3,00 = / 5,00 T / (empty) / 1,25 x / 1,25 (being worked on)
        const QString Tasti = "2+3=1,25x";
        QTest::newRow("space on an operation") << Tasti << "space" << 1 << "3";
        QTest::newRow("double click on a total") << Tasti << "double click" << 2 << "5";
        QTest::newRow("decimals kept") << Tasti << "double click" << 4 << "1,25";
        QTest::newRow("the row being worked on") << Tasti << "space" << 5 << "1,25";
        QTest::newRow("space on the empty row") << Tasti << "space" << 3 << "";
        QTest::newRow("double click on the empty row") << Tasti << "double click" << 3 << "";
        QTest::newRow("double click below the rows") << Tasti << "double click" << 12 << "";
        QTest::newRow("the empty last row after a result") << "2+3="
                                                           << "space" << 3 << "";
    }
    void aRowsAmountIsTakenIntoTheDisplay() {
        QFETCH(QString, Tasti);
        QFETCH(QString, Come);
        QFETCH(int, Riga);
        QFETCH(QString, Mostrato);
        W = std::make_unique<TfrmCalcolatrice>(S->Servizi);
        W->show();
        QTest::keyClicks(W.get(), Tasti);
        auto* Risultato = W->findChild<QLabel*>("lblRisultato");
        const QString Prima = Risultato->text();
        const std::size_t Righe_Prima = W->Calcolatrice.Operazioni().size();
        // Shown once before: the grid has its full width from the start of the second showing.
        Apri_Con([&] { W->imgNastroClick(); }, [](TfrmCalcolatriceNastro&) {});
        Apri_Con([&] { W->imgNastroClick(); },
                 [&](TfrmCalcolatriceNastro& F) {
                     TA_DBStringGrid& G = Griglia(F);
                     // The amounts are in view, not scrolled aside by the last row's selection.
                     const QImage Vista = G.viewport()->grab().toImage();
                     // Columns 100 to 194 of row 0 must have ink, so the amount column is not
                     // scrolled off to the side.
                     QVERIFY(Inchiostro(Vista.copy(100, 0, 95, Vista.height()), 0, 95) > 0);
                     if (Come == "space") {
                         G.setRow(Riga);
                         QTest::keyClick(&G, Qt::Key_Space);
                     } else {
                         // x 100 falls in the amount column, and Riga * rowHeight + 7 lands inside
                         // the chosen row, or below every row for Riga 12.
                         QTest::mouseDClick(G.viewport(), Qt::LeftButton, {},
                                            QPoint(100, Riga * G.rowHeight(0) + 7));
                     }
                     // The window closes exactly when an amount was taken.
                     QCOMPARE(F.isVisible(), Mostrato.isEmpty());
                 });
        // Taking an amount changes only the display: the operations stay as they were, and the
        // calculator switches to entry state.
        QCOMPARE(Risultato->text(), Mostrato.isEmpty() ? Prima : Mostrato);
        QCOMPARE(W->Calcolatrice.Operazioni().size(), Righe_Prima);
        if (!Mostrato.isEmpty()) QCOMPARE(W->Calcolatrice.Stato(), TStato::stInserimento);
        QVERIFY(S->Dialoghi.Errori.isEmpty());
    }

    // The tape window is never shown here: it is filled and printed directly, with the fake
    // printer writing a PDF file.
    void aThousandRowsPrintedToPdfPageByPage() {
        QTemporaryDir Cartella;
        QVERIFY(Cartella.isValid());
        S->Stampante.File_Pdf = Cartella.filePath("nastro.pdf");
        W = std::make_unique<TfrmCalcolatrice>(S->Servizi);
        for (int I = 1; I <= 1000; ++I)
            W->Calcolatrice.Registra(opPiu, I * UNITA);
        N = std::make_unique<TfrmCalcolatriceNastro>(S->Servizi, W->Calcolatrice, Lingua, W.get());
        N->Riempi_Nastro(false);
        N->btnStampaClick();
        QVERIFY(S->Dialoghi.Errori.isEmpty());

        // pdftotext ends every page with a form feed; the leading blanks it does not keep.
        const QString Testo = Esegui("pdftotext", {"-layout", S->Stampante.File_Pdf, "-"});
        // The text ends with a form feed, so the last piece is empty and is checked and dropped.
        QStringList Pagine = Testo.split('\f');
        QCOMPARE(Pagine.takeLast(), QString());
        QVERIFY(Pagine.size() > 1);
        QStringList Lette;
        QList<int> Per_Pagina;
        for (const QString& Pagina : Pagine) {
            QStringList Linee = Pagina.split('\n');
            // Trailing empty lines of a page are not rows, so they are not counted.
            while (!Linee.isEmpty() && Linee.last().isEmpty())
                Linee.removeLast();
            Per_Pagina << static_cast<int>(Linee.size());
            for (const QString& Linea : Linee)
                Lette << Linea.trimmed();
        }
        // Rows 1 to 1000 plus the current 0,00.
        QCOMPARE(Lette.size(), 1001);
        QCOMPARE(Lette[0], QString("1,00 +"));
        QCOMPARE(Lette[499], QString("500,00 +"));
        QCOMPARE(Lette[999], QString("1.000,00 +"));
        QCOMPARE(Lette[1000], QString("0,00"));
        // Every page is full up to the last one, and a full page takes as many lines as fit.
        for (int P = 1; P + 1 < Per_Pagina.size(); ++P)
            QCOMPARE(Per_Pagina[P], Per_Pagina[0]);
        QVERIFY(Per_Pagina.last() <= Per_Pagina[0]);
        QPrinter Pdf(QPrinter::HighResolution);
        Pdf.setOutputFormat(QPrinter::PdfFormat);
        const QFontMetrics Metrica(Font_Stampa(), &Pdf);
        // The first line takes a full line height, and each further line one line spacing. For
        // instance, a page 1000 high with height 20 and spacing 24 fits (1000 - 20) / 24 + 1 = 41
        // lines.
        const int Che_Stanno = (Pdf.height() - Metrica.height()) / Metrica.lineSpacing() + 1;
        QCOMPARE(Per_Pagina[0], Che_Stanno);

        // The bold face is used on the last page only.
        const auto Fonts = [&](int Pagina) {
            return Esegui("pdffonts", {"-f", QString::number(Pagina), "-l", QString::number(Pagina),
                                       S->Stampante.File_Pdf});
        };
        QVERIFY(!Fonts(1).contains("Bold"));
        QVERIFY(Fonts(static_cast<int>(Pagine.size())).contains("Bold"));
    }
};

// Creates the application the widgets need and runs every private slot.
QTEST_MAIN(TestNastro)
#include "FCalcolatriceNastro_test.moc"
