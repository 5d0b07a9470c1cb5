// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Posta.h"

#include "platform/Browser.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

IPosta::~IPosta() = default;

// The options come first and the addresses last as plain trailing arguments. Each attachment adds
// its own --attach pair. Recipient class, recipient name and attachment position are not passed
// on.
QStringList Argomenti_Xdg_Email(const TMessaggioPosta& Messaggio) {
    QStringList Argomenti{QStringLiteral("--utf8"), QStringLiteral("--subject"), Messaggio.Oggetto,
                          QStringLiteral("--body"), Messaggio.Testo};
    for (const TAllegatoPosta& Allegato : Messaggio.Allegati)
        Argomenti << QStringLiteral("--attach") << Allegato.Percorso;
    for (const TDestinatarioPosta& Destinatario : Messaggio.Destinatari) {
        QString Indirizzo = Destinatario.Indirizzo;
        if (Indirizzo.startsWith(QStringLiteral("SMTP:"), Qt::CaseInsensitive))
            Indirizzo.remove(0, 5);
        Argomenti << Indirizzo;
    }
    return Argomenti;
}

// Exit status 1, and any status not listed, falls to the general failure.
unsigned long Risultato_Xdg_Email(int Uscita) {
    switch (Uscita) {
    case 0: return SUCCESS_SUCCESS;
    case 2: return MAPI_E_ATTACHMENT_NOT_FOUND;
    case 3: return MAPI_E_LOGON_FAILURE;
    case 5: return MAPI_E_ATTACHMENT_OPEN_FAILURE;
    default: return MAPI_E_FAILURE;
    }
}

TPostaXdg::TPostaXdg(QProcessEnvironment Ambiente, int Attesa_Massima_ms)
    : Ambiente_(std::move(Ambiente)), Attesa_Massima_ms_(Attesa_Massima_ms) {}

TPostaXdg::~TPostaXdg() = default;

// Looks the program up once per logon. Programma_ stays empty when xdg-email is not found, so
// every later send returns a logon failure.
unsigned long TPostaXdg::MAPILogon() {
    Programma_ = Risolvi_Eseguibile(QStringLiteral("xdg-email"), Ambiente_);
    return Programma_.isEmpty() ? MAPI_E_LOGON_FAILURE : SUCCESS_SUCCESS;
}

unsigned long TPostaXdg::MAPISendMail(const TMessaggioPosta& Messaggio) {
    if (Programma_.isEmpty()) return MAPI_E_LOGON_FAILURE;
    // Drops processes kept from earlier sends whose mail program has since ended, so the list
    // holds only running ones.
    std::erase_if(In_corso_, [](const std::unique_ptr<QProcess>& P) {
        return P->state() == QProcess::NotRunning;
    });
    auto Processo = std::make_unique<QProcess>();
    Processo->setProcessEnvironment(Ambiente_);
    // With forwarded channels, xdg-email's output goes to this program's own standard output and
    // error.
    Processo->setProcessChannelMode(QProcess::ForwardedChannels);
    Processo->start(Programma_, Argomenti_Xdg_Email(Messaggio));
    // If the process never starts, the result is a general failure and Processo is destroyed here.
    if (!Processo->waitForStarted()) return MAPI_E_FAILURE;
    // The window keeps painting but takes no input while the mail program takes the message.
    // Some mail programs keep xdg-email waiting until they are closed: after a while the
    // message counts as handed over and the process is left running.
    QEventLoop Attesa;
    QTimer Limite;
    Limite.setSingleShot(true);
    QObject::connect(Processo.get(), &QProcess::finished, &Attesa, &QEventLoop::quit);
    QObject::connect(&Limite, &QTimer::timeout, &Attesa, &QEventLoop::quit);
    Limite.start(Attesa_Massima_ms_);
    // The process may already have ended before this line. Its finished signal would then never
    // come again, and the loop would wait for the full time limit, so the loop is skipped.
    if (Processo->state() != QProcess::NotRunning) Attesa.exec(QEventLoop::ExcludeUserInputEvents);
    // Still running after Attesa_Massima_ms_ (30000 by default): the process is kept in In_corso_,
    // because destroying a running QProcess kills it.
    if (Processo->state() != QProcess::NotRunning) {
        In_corso_.push_back(std::move(Processo));
        return SUCCESS_SUCCESS;
    }
    // A crash or kill counts as a failure, whatever the exit code.
    if (Processo->exitStatus() != QProcess::NormalExit) return MAPI_E_FAILURE;
    return Risultato_Xdg_Email(Processo->exitCode());
}

// Processes still in In_corso_ keep running. Sends fail with a logon failure until MAPILogon runs
// again.
unsigned long TPostaXdg::MAPILogoff() {
    Programma_.clear();
    return SUCCESS_SUCCESS;
}
