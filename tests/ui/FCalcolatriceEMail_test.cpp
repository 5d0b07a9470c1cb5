// SPDX-License-Identifier: GPL-3.0-or-later
// The recommendation window and the sending of a message: the message built for the mail service,
// its result codes and their error boxes, and xdg-email run with an argument list.
#include "Finti.h"
#include "ui/FCalcolatrice.h"
#include "ui/FCalcolatriceEMail.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Fixed start of every error box from a failed send. The tests append the failing step, its code
// as eight hexadecimal digits and a closing parenthesis. For example, SendMail returning 2 gives
// SPIEGAZIONE + "MapiSendMail error 00000002)".
const QString SPIEGAZIONE =
    "Errore: Non è possibile inviare l'e-mail.\r\rProbabilmente non è possibile trovare "
    "l'applicazione predefinita di gestione posta elettronica, oppure questa non è configurata "
    "correttamente.     (";

// An xdg-email that writes its arguments, one per NUL-ended record, and ends with the given status.
struct TXdgEmailFinto {
    // Holds the fake script and its argument log. QTemporaryDir removes the folder and both files
    // when the struct is destroyed.
    QTemporaryDir Cartella;
    // Members are initialised in declaration order, so the folder already exists when its path is
    // asked for here.
    QString Registro = Cartella.filePath("argomenti");

    // Writes a /bin/sh script named xdg-email. The script first records every argument it received
    // into Registro, each followed by a NUL, and then runs Corpo, which decides how it ends. The
    // log path is put inside single quotes so that spaces in the temporary path do not split it.
    void Crea(const QString& Corpo) {
        QFile Script(Cartella.filePath("xdg-email"));
        QVERIFY(Script.open(QIODevice::WriteOnly));
        Script.write(
            ("#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + Registro + "'\n" + Corpo + "\n").toUtf8());
        Script.close();
        // Without the owner's execute bit, the script found through PATH could not be started.
        Script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The environment holds PATH alone, pointing at the temporary folder, so the fake xdg-email is
    // the only one that can be found. This is why scripts that need other programs call them by
    // absolute path, as /bin/sleep below does.
    QProcessEnvironment Ambiente() const {
        QProcessEnvironment A;
        A.insert("PATH", Cartella.path());
        return A;
    }
    // Reads back the arguments of the last run. It gives "(not run)" when there is no log, so a
    // comparison shows the script never started.
    QStringList Argomenti() const {
        QFile File(Registro);
        if (!File.open(QIODevice::ReadOnly)) return {"(not run)"};
        // Every record ends with a NUL, so the split leaves one empty piece at the end. For
        // example, "a\0b\0" becomes "a", "b", "". removeLast drops that empty piece.
        QStringList Parti = QString::fromUtf8(File.readAll()).split(QChar(u'\0'));
        Parti.removeLast();
        return Parti;
    }
};

} // namespace

class TestEMail : public QObject {
    Q_OBJECT

    std::unique_ptr<TServiziFinti> S;
    // Created by Avvia and built from S->Servizi. cleanup resets it before S for that reason.
    std::unique_ptr<TfrmCalcolatrice> F;

    TfrmCalcolatrice& Avvia() {
        F = std::make_unique<TfrmCalcolatrice>(S->Servizi);
        F->show();
        return *F;
    }

    // A click on the mail icon, the actions inside the modal window, and Esc if it is still open.
    bool Finestra(const std::function<void(TfrmCalcolatriceEmail&)>& Azioni) {
        // The timer can only fire once an event loop runs, which here is the modal loop started by
        // the click. The lambda therefore runs while the window is open. It rejects the window if
        // the actions left it visible, so that mouseClick can return. Aperta stays false when no
        // visible window was found.
        bool Aperta = false;
        QTimer::singleShot(0, F.get(), [&] {
            auto* D = F->findChild<TfrmCalcolatriceEmail*>();
            if (D == nullptr || !D->isVisible()) return;
            Aperta = true;
            Azioni(*D);
            if (D->isVisible()) D->reject();
        });
        // The click returns only after the modal window has closed.
        QTest::mouseClick(F->findChild<QWidget*>("imgMail"), Qt::LeftButton);
        return Aperta;
    }

    // Sends with the subject fixed to "Oggetto" and the last argument true. With that argument,
    // resultCodes shows that failures end up in S->Dialoghi.Errori rather than as exceptions.
    void Invia(const QString& Nome, const QString& Indirizzo, const QString& Testo,
               const QString& Allegato = {}) {
        Invia_EMail_Semplice(S->Posta, S->Dialoghi, Nome, Indirizzo, "Oggetto", Testo, Allegato,
                             true);
    }

private slots:
    // A fresh set of fakes before each test, so the recorded calls, messages and errors never
    // carry over between rows.
    void init() { S = std::make_unique<TServiziFinti>(); }
    // The window is built from the fakes' services, so it goes first.
    void cleanup() {
        F.reset();
        S.reset();
    }

    // LF, CR, CR LF and LF CR each count as one break and become CR LF. "a\n\nb\r\r" therefore
    // holds four breaks, giving four CR LF pairs.
    void lineBreaksBecomeCrLf_data() {
        QTest::addColumn<QString>("Testo");
        QTest::addColumn<QString>("Atteso");
        QTest::newRow("none") << "abc"
                              << "abc";
        QTest::newRow("line feeds") << "a\nb\n"
                                    << "a\r\nb\r\n";
        QTest::newRow("carriage returns") << "a\rb"
                                          << "a\r\nb";
        QTest::newRow("already CR LF") << "a\r\nb"
                                       << "a\r\nb";
        QTest::newRow("LF CR is one break") << "a\n\rb"
                                            << "a\r\nb";
        QTest::newRow("two breaks") << "a\n\nb\r\r"
                                    << "a\r\n\r\nb\r\n\r\n";
    }
    void lineBreaksBecomeCrLf() {
        QFETCH(QString, Testo);
        QFETCH(QString, Atteso);
        QCOMPARE(Normalizza_A_Capo(Testo), Atteso);
    }

    // First send: no address gives no recipients, and "uno\ndue" arrives as "uno\r\ndue". Second:
    // an empty name makes the recipient's name the address itself, and the address is prefixed
    // with "SMTP:". Its attachment keeps the path and position -1. Third: a given name is used as
    // the recipient's name.
    void theMessageHandedToTheService() {
        Invia("Abaquo", "", "uno\ndue");
        Invia("", "ada@example.org", "x", "/tmp/allegato.txt");
        Invia("Ada", "ada@example.org", "x");
        QCOMPARE(S->Posta.Messaggi.size(), std::size_t{3});
        const TMessaggioPosta& Primo = S->Posta.Messaggi[0];
        QCOMPARE(Primo.Oggetto, QString("Oggetto"));
        QCOMPARE(Primo.Testo, QString("uno\r\ndue"));
        QVERIFY(Primo.Destinatari.empty());
        QVERIFY(Primo.Allegati.empty());
        const TMessaggioPosta& Secondo = S->Posta.Messaggi[1];
        QCOMPARE(Secondo.Destinatari.size(), std::size_t{1});
        QCOMPARE(Secondo.Destinatari[0].Classe, MAPI_TO);
        QCOMPARE(Secondo.Destinatari[0].Nome, QString("ada@example.org"));
        QCOMPARE(Secondo.Destinatari[0].Indirizzo, QString("SMTP:ada@example.org"));
        QCOMPARE(Secondo.Allegati.size(), std::size_t{1});
        QCOMPARE(Secondo.Allegati[0].Percorso, QString("/tmp/allegato.txt"));
        QCOMPARE(Secondo.Allegati[0].Posizione, -1L);
        QCOMPARE(S->Posta.Messaggi[2].Destinatari[0].Nome, QString("Ada"));
        QVERIFY(S->Dialoghi.Errori.isEmpty());
    }

    // Code 1 from SendMail counts as cancelled and shows no box. A failed logon stops before
    // SendMail and Logoff. A failing Logoff (19, that is 0x13) replaces the earlier send failure,
    // so only one box appears.
    void resultCodes_data() {
        QTest::addColumn<unsigned long>("Logon");
        QTest::addColumn<unsigned long>("Invio");
        QTest::addColumn<unsigned long>("Logoff");
        QTest::addColumn<QStringList>("Chiamate");
        QTest::addColumn<QString>("Errore");
        const QStringList Tutte{"Logon", "SendMail", "Logoff"};
        QTest::newRow("sent") << 0ul << 0ul << 0ul << Tutte << "";
        QTest::newRow("cancelled") << 0ul << 1ul << 0ul << Tutte << "";
        QTest::newRow("logon failure")
            << 3ul << 0ul << 0ul << QStringList("Logon") << "MapiLogOn error 00000003";
        QTest::newRow("send failure")
            << 0ul << 2ul << 0ul << Tutte << "MapiSendMail error 00000002";
        QTest::newRow("large code in hexadecimal")
            << 0ul << 0xABCDul << 0ul << Tutte << "MapiSendMail error 0000ABCD";
        QTest::newRow("logoff failure replaces the send failure")
            << 0ul << 2ul << 19ul << Tutte << "MapiLogOff error 00000013";
    }
    void resultCodes() {
        QFETCH(unsigned long, Logon);
        QFETCH(unsigned long, Invio);
        QFETCH(unsigned long, Logoff);
        QFETCH(QStringList, Chiamate);
        QFETCH(QString, Errore);
        S->Posta.Logon = Logon;
        S->Posta.Invio = Invio;
        S->Posta.Logoff = Logoff;
        Invia("Abaquo", "", "x");
        QCOMPARE(S->Posta.Chiamate, Chiamate);
        QCOMPARE(S->Dialoghi.Errori,
                 Errore.isEmpty() ? QStringList() : QStringList(SPIEGAZIONE + Errore + ")"));
        // The same failure is sent again with the last argument false. It then surfaces as an
        // EMapiError, and the error list stays at the single box from the first send.
        if (!Errore.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(EMapiError,
                                     Invia_EMail(S->Posta, S->Dialoghi, "", "", "", "", {}, false));
            QCOMPARE(S->Dialoghi.Errori.size(), 1);
        }
    }

    // Both the link and the icon send the message. The window closes even when the mail program
    // cancels (code 1) or the send fails (code 2, one error box).
    void theWindowSendsTheMessageAndCloses_data() {
        QTest::addColumn<QString>("Clic");
        QTest::addColumn<unsigned long>("Invio");
        QTest::addColumn<int>("Errori");
        QTest::newRow("link") << "hglInviaEMail" << 0ul << 0;
        QTest::newRow("mail icon") << "imgChiuso" << 0ul << 0;
        QTest::newRow("cancelled in the mail program") << "hglInviaEMail" << 1ul << 0;
        QTest::newRow("failed") << "hglInviaEMail" << 2ul << 1;
    }
    void theWindowSendsTheMessageAndCloses() {
        QFETCH(QString, Clic);
        QFETCH(unsigned long, Invio);
        QFETCH(int, Errori);
        S->Posta.Invio = Invio;
        TfrmCalcolatrice& W = Avvia();
        bool Chiusa = false;
        // Runs inside the modal window: checks its parent, modality and title, then clicks the
        // control named by the row.
        QVERIFY(Finestra([&](TfrmCalcolatriceEmail& D) {
            QCOMPARE(D.parentWidget(), &W);
            QVERIFY(D.isModal());
            QCOMPARE(D.windowTitle(), QString("E-mail"));
            QTest::mouseClick(D.findChild<QWidget*>(Clic), Qt::LeftButton);
            Chiusa = !D.isVisible();
        }));
        QVERIFY(Chiusa);
        QCOMPARE(S->Dialoghi.Errori.size(), Errori);
        QCOMPARE(S->Posta.Messaggi.size(), std::size_t{1});
        const TMessaggioPosta& M = S->Posta.Messaggi[0];
        QCOMPARE(M.Oggetto, QString("Programma Abaquo"));
        QVERIFY(M.Destinatari.empty());
        // The body is a fixed recommendation already in CR LF form, ending with the download
        // address.
        QVERIFY(M.Testo.startsWith("Ciao! Ti puo interessare? Ho trovato questo piccolo "
                                   "programma che sostituisce\r\n"));
        QVERIFY(M.Testo.endsWith(
            "direttamente da \r\nhttps://www.verlumi.example/download/abaquo.htm"));
    }

    // F1 asks the help for context 1 without closing the window. Esc and Enter then close it, and
    // the mail service is never called.
    void keysCloseWithoutSending_data() {
        QTest::addColumn<int>("Tasto");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void keysCloseWithoutSending() {
        QFETCH(int, Tasto);
        Avvia();
        bool Chiusa = false;
        QVERIFY(Finestra([&](TfrmCalcolatriceEmail& D) {
            QCOMPARE(D.focusWidget(), D.findChild<QWidget*>("pnlFocus"));
            QTest::keyClick(D.findChild<QWidget*>("pnlFocus"), Qt::Key_F1);
            QTest::keyClick(D.findChild<QWidget*>("pnlFocus"), Qt::Key(Tasto));
            Chiusa = !D.isVisible();
        }));
        QVERIFY(Chiusa);
        QVERIFY(S->Posta.Chiamate.isEmpty());
        QCOMPARE(S->Guida.Contesti, std::vector<int>{1});
    }

    // Lingua_attuale is changed between two showings, and the second showing already uses the
    // English texts. The texts are therefore set each time the window opens, not once.
    void theTextsFollowTheLanguageAtEveryShowing() {
        TfrmCalcolatrice& W = Avvia();
        QVERIFY(Finestra([&](TfrmCalcolatriceEmail& D) {
            QCOMPARE(D.findChild<QLabel*>("lblTitolo")->text(),
                     QString("Ti piace questo programma?"));
            QCOMPARE(D.findChild<QPlainTextEdit*>("Memo")->toPlainText().split('\n').size(), 5);
        }));
        W.Impostazioni.Lingua_attuale = "English (UK)";
        QVERIFY(Finestra([&](TfrmCalcolatriceEmail& D) {
            QCOMPARE(D.findChild<QLabel*>("hglInviaEMail")->text(), QString("Send the e-mail"));
            QCOMPARE(D.findChild<QToolButton*>("btnChiudi")->text(), QString("Close"));
            QCOMPARE(D.findChild<QPlainTextEdit*>("Memo")->toPlainText(),
                     QString("Do you like this program ? It's for free: why don't you recommend "
                             "it to your friends?\n\nTo send a message with the Internet address "
                             "of the download Web site\nJust click below!"));
            QCOMPARE(D.Testo_Messaggio(),
                     QString("Hi! Look what I have found ! This small utility can be very useful "
                             "for you.\r\nIt is a software replacing the old, bulky, desk "
                             "calculator\r\nIt's for free and you can download it from \r\n"
                             "https://www.verlumi.example/download/abaquo.htm"));
        }));
    }

    // Each xdg-email exit status maps to one result code. Statuses 1 and 4 both map to the generic
    // failure.
    void xdgEmailExitStatuses_data() {
        QTest::addColumn<int>("Uscita");
        QTest::addColumn<unsigned long>("Risultato");
        QTest::newRow("mail program started") << 0 << SUCCESS_SUCCESS;
        QTest::newRow("bad arguments") << 1 << MAPI_E_FAILURE;
        QTest::newRow("attachment missing") << 2 << MAPI_E_ATTACHMENT_NOT_FOUND;
        QTest::newRow("no mail program") << 3 << MAPI_E_LOGON_FAILURE;
        QTest::newRow("action failed") << 4 << MAPI_E_FAILURE;
        QTest::newRow("attachment unreadable") << 5 << MAPI_E_ATTACHMENT_OPEN_FAILURE;
    }
    void xdgEmailExitStatuses() {
        QFETCH(int, Uscita);
        QFETCH(unsigned long, Risultato);
        TXdgEmailFinto Finto;
        Finto.Crea(QString("exit %1").arg(Uscita));
        TPostaXdg Posta(Finto.Ambiente());
        // The body carries shell characters ($, backquotes, quotes, ';'). They arrive unchanged,
        // which shows the arguments are passed as a list and not through a shell.
        TMessaggioPosta M{"Programma Abaquo", "uno\r\ndue; $HOME `x` 'y'", {}, {}};
        // Only the part after "SMTP:" reaches xdg-email; the recipient's name "Ada" is not passed.
        M.Destinatari.push_back({MAPI_TO, "Ada", "SMTP:ada@example.org"});
        M.Allegati.push_back({"/tmp/a b.txt", -1});
        QCOMPARE(Posta.MAPILogon(), SUCCESS_SUCCESS);
        QCOMPARE(Posta.MAPISendMail(M), Risultato);
        QCOMPARE(Posta.MAPILogoff(), SUCCESS_SUCCESS);
        // The order is --utf8, the subject, the body, each attachment, and finally the addresses.
        QCOMPARE(Finto.Argomenti(), QStringList({"--utf8", "--subject", "Programma Abaquo",
                                                 "--body", "uno\r\ndue; $HOME `x` 'y'", "--attach",
                                                 "/tmp/a b.txt", "ada@example.org"}));
    }

    // With no xdg-email on PATH, the logon already fails with code 3. The box then names MapiLogOn
    // and shows that code.
    void withoutXdgEmailTheLogonFails() {
        QTemporaryDir Vuota;
        QProcessEnvironment Ambiente;
        Ambiente.insert("PATH", Vuota.path());
        TPostaXdg Posta(Ambiente);
        QCOMPARE(Posta.MAPILogon(), MAPI_E_LOGON_FAILURE);
        Invia_EMail(Posta, S->Dialoghi, "Abaquo", "", "Oggetto", "x", {}, true);
        QCOMPARE(S->Dialoghi.Errori, QStringList(SPIEGAZIONE + "MapiLogOn error 00000003)"));
    }

    // A mail program that keeps xdg-email waiting has taken the message all the same.
    void aMailProgramThatKeepsXdgEmailWaiting() {
        // The script never ends by itself during the test.
        TXdgEmailFinto Finto;
        Finto.Crea("exec /bin/sleep 30");
        // The second argument, 300, bounds how long the send waits for xdg-email. After that wait
        // the send still reports success.
        TPostaXdg Posta(Finto.Ambiente(), 300);
        QCOMPARE(Posta.MAPILogon(), SUCCESS_SUCCESS);
        QCOMPARE(Posta.MAPISendMail({"s", "t", {}, {}}), SUCCESS_SUCCESS);
        // Five arguments: --utf8, --subject, "s", --body, "t". There are no recipients or
        // attachments.
        QCOMPARE(Finto.Argomenti().size(), 5);
    }
};

// Creates the application the widgets need and runs every private slot.
QTEST_MAIN(TestEMail)
#include "FCalcolatriceEMail_test.moc"
