// SPDX-License-Identifier: GPL-3.0-or-later
// Sending one message through the mail service, and reporting its failures.

#include "FCalcolatriceEMail.h"
#include "Global.h"

#include "platform/Posta.h"

namespace {

// Invia_EMail builds a message with CR LF line breaks, at most one "to" recipient and any
// attachments, then logs on, sends and logs off through IPosta. Each step whose result is not
// SUCCESS_SUCCESS becomes an EMapiError naming the step, with the code in eight hex digits. A user
// abort of the send is not a failure. With Mostra_Errori the error goes to the error box;
// otherwise it is rethrown. Invia_EMail_Semplice turns its single path into a list.
QString Esadecimale(unsigned long Risultato) {
    // The code is zero-padded to eight upper-case hex digits: 2 gives "00000002" and 255 gives
    // "000000FF".
    return QStringLiteral("%1").arg(Risultato, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString Normalizza_A_Capo(const QString& Testo) {
    QString Risultato;
    // An eighth more room is reserved for the CRs and LFs that get added.
    Risultato.reserve(Testo.size() + Testo.size() / 8);
    for (qsizetype I = 0; I < Testo.size(); ++I) {
        const QChar C = Testo[I];
        if (C != u'\r' && C != u'\n') {
            Risultato += C;
            continue;
        }
        // A pair of the two, in either order, is one line break.
        if (I + 1 < Testo.size() && (Testo[I + 1] == u'\r' || Testo[I + 1] == u'\n') &&
            Testo[I + 1] != C)
            ++I;
        Risultato += QStringLiteral("\r\n");
    }
    return Risultato;
}

void Invia_EMail(IPosta& Posta, IDialoghi& Dialoghi, const QString& Nome, const QString& Indirizzo,
                 const QString& Oggetto, const QString& Testo, const QStringList& Allegati,
                 bool Mostra_Errori) {
    TMessaggioPosta Messaggio;
    Messaggio.Oggetto = Oggetto;
    Messaggio.Testo = Normalizza_A_Capo(Testo);
    // An empty address adds no recipient. The display name falls back to the address, and the
    // address gets an "SMTP:" prefix.
    if (!Indirizzo.isEmpty())
        Messaggio.Destinatari.push_back(
            {MAPI_TO, Nome.isEmpty() ? Indirizzo : Nome, QStringLiteral("SMTP:") + Indirizzo});
    for (const QString& Percorso : Allegati)
        Messaggio.Allegati.push_back({Percorso, -1});

    try {
        if (const unsigned long Esito = Posta.MAPILogon(); Esito != SUCCESS_SUCCESS)
            throw EMapiError("MapiLogOn error " + Esadecimale(Esito).toStdString());
        QString Errore;
        if (const unsigned long Esito = Posta.MAPISendMail(Messaggio);
            Esito != SUCCESS_SUCCESS && Esito != MAPI_USER_ABORT)
            Errore = QStringLiteral("MapiSendMail error ") + Esadecimale(Esito);
        // The logoff runs even after a failed send, and its error replaces the send error in
        // Errore.
        if (const unsigned long Esito = Posta.MAPILogoff(); Esito != SUCCESS_SUCCESS)
            Errore = QStringLiteral("MapiLogOff error ") + Esadecimale(Esito);
        if (!Errore.isEmpty()) throw EMapiError(Errore.toStdString());
    } catch (const EMapiError& Errore) {
        // Without Mostra_Errori the same exception goes on to the caller.
        if (!Mostra_Errori) throw;
        Messaggio_Errore(Dialoghi,
                         QStringLiteral("Non è possibile inviare l'e-mail.\r\r"
                                        "Probabilmente non è possibile trovare l'applicazione "
                                        "predefinita di gestione posta elettronica, oppure questa "
                                        "non è configurata correttamente.     (") +
                             QString::fromStdString(Errore.what()) + u')');
    }
}

void Invia_EMail_Semplice(IPosta& Posta, IDialoghi& Dialoghi, const QString& Nome,
                          const QString& Indirizzo, const QString& Oggetto, const QString& Testo,
                          const QString& Allegato, bool Mostra_Errori) {
    Invia_EMail(Posta, Dialoghi, Nome, Indirizzo, Oggetto, Testo,
                Allegato.isEmpty() ? QStringList() : QStringList(Allegato), Mostra_Errori);
}
