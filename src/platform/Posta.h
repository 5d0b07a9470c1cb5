// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Handing one message to the user's mail program, with the result codes of the system's simple
// mail interface: log on, send with the mail program's compose dialog, log off. On Linux the
// message goes to xdg-email as an argument list, never through a shell; its exit status becomes
// the result.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QProcess;

inline constexpr unsigned long SUCCESS_SUCCESS = 0;
inline constexpr unsigned long MAPI_USER_ABORT = 1;
inline constexpr unsigned long MAPI_E_FAILURE = 2;
inline constexpr unsigned long MAPI_E_LOGON_FAILURE = 3;
inline constexpr unsigned long MAPI_E_ATTACHMENT_NOT_FOUND = 11;
inline constexpr unsigned long MAPI_E_ATTACHMENT_OPEN_FAILURE = 12;

inline constexpr unsigned long MAPI_TO = 1;

struct TDestinatarioPosta {
    unsigned long Classe = MAPI_TO;
    QString Nome;
    QString Indirizzo; // "SMTP:" and the address
};

struct TAllegatoPosta {
    QString Percorso;
    long Posizione = -1; // no place in the text
};

struct TMessaggioPosta {
    QString Oggetto;
    QString Testo;
    std::vector<TDestinatarioPosta> Destinatari;
    std::vector<TAllegatoPosta> Allegati;
};

class IPosta {
public:
    virtual ~IPosta();
    virtual unsigned long MAPILogon() = 0;
    // Blocks while the mail program's compose dialog is open: 0 sent, 1 cancelled, else a failure.
    virtual unsigned long MAPISendMail(const TMessaggioPosta& Messaggio) = 0;
    virtual unsigned long MAPILogoff() = 0;
};

// The arguments for xdg-email: subject, body, each attachment, then each recipient's address
// without its "SMTP:" prefix.
QStringList Argomenti_Xdg_Email(const TMessaggioPosta& Messaggio);

// The result code of an xdg-email exit status: 0 started the mail program; 2 and 5 are attachment
// faults; 3, no mail program to be found, is a logon failure; anything else a general failure.
unsigned long Risultato_Xdg_Email(int Uscita);

class TPostaXdg final : public IPosta {
public:
    explicit TPostaXdg(QProcessEnvironment Ambiente = QProcessEnvironment::systemEnvironment(),
                       int Attesa_Massima_ms = 30000);
    ~TPostaXdg() override;
    // A logon failure when xdg-email is not on the PATH.
    unsigned long MAPILogon() override;
    unsigned long MAPISendMail(const TMessaggioPosta& Messaggio) override;
    unsigned long MAPILogoff() override;

private:
    QProcessEnvironment Ambiente_;
    int Attesa_Massima_ms_;
    QString Programma_;
    std::vector<std::unique_ptr<QProcess>> In_corso_; // still held by their mail programs
};
