// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window that invites the user to recommend the program, and the sending of one message to
// the user's mail program through the mail service (log on, send with its dialog, log off).

#include <QDialog>
#include <QStringList>

#include <stdexcept>
#include <string>

struct TConfigurazione;
struct TServizi;
class IDialoghi;
class IPosta;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class THighlightLabel;
class TImmagine;

// A failure of one step of the mail service, with the step and its result in the text.
class EMapiError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Line breaks of every kind (CR, LF, LF CR, CR LF) as CR LF.
QString Normalizza_A_Capo(const QString& Testo);

// Sends one message. With Mostra_Errori a failure of the mail service is shown in the error box
// and the call returns; without it the EMapiError goes on to the caller.
void Invia_EMail(IPosta& Posta, IDialoghi& Dialoghi, const QString& Nome, const QString& Indirizzo,
                 const QString& Oggetto, const QString& Testo, const QStringList& Allegati,
                 bool Mostra_Errori);
// The same with at most one attachment; an empty path means none.
void Invia_EMail_Semplice(IPosta& Posta, IDialoghi& Dialoghi, const QString& Nome,
                          const QString& Indirizzo, const QString& Oggetto, const QString& Testo,
                          const QString& Allegato, bool Mostra_Errori);

class TfrmCalcolatriceEmail : public QDialog {
    Q_OBJECT
public:
    TfrmCalcolatriceEmail(TServizi& Servizi, const TConfigurazione& Configurazione,
                          const std::string& Lingua_attuale, QWidget* parent);
    ~TfrmCalcolatriceEmail() override;

    bool Imposta_Lingua();
    // The message text of the language last applied.
    const QString& Testo_Messaggio() const { return Testo_Messaggio_; }

    void hglInviaEMailClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* Oggetto, QEvent* Evento) override;

private:
    void FormShow();
    void Adatta_Memo();

    TServizi& Servizi_;
    const TConfigurazione& Configurazione_;
    const std::string& Lingua_attuale_;
    QString Testo_Messaggio_;

    QLabel* imgSplash = nullptr;
    QLabel* lblTitolo = nullptr;
    QPlainTextEdit* Memo = nullptr;
    TImmagine* imgChiuso = nullptr;
    THighlightLabel* hglInviaEMail = nullptr;
    QWidget* pnlFocus = nullptr;
    QToolButton* btnChiudi = nullptr;
};
