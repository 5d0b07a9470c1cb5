// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hand-written stand-ins for the platform services, recording what the window asked of them.

#include "../config/ArchivioInMemoria.h"
#include "config/TabellaRisorse.h"
#include "platform/Servizi.h"

#include <QPrinter>
#include <QStringList>

// Every error's text and title go into parallel lists, so Errori[I] and Titoli[I] belong to the
// same call; Imposta_Proprietario only stores the widget.
class TDialoghiFinti final : public IDialoghi {
public:
    void Imposta_Proprietario(QWidget* P) override { Proprietario = P; }
    void Errore(const QString& Titolo, const QString& Testo) override {
        Errori << Testo;
        Titoli << Titolo;
    }
    // A question's title is not kept. The answer is Risposta, which is false unless a test sets
    // it, so every question is declined by default.
    bool Domanda(const QString&, const QString& Testo) override {
        Domande << Testo;
        return Risposta;
    }
    QWidget* Proprietario = nullptr;
    QStringList Errori;
    QStringList Titoli;
    QStringList Domande;
    bool Risposta = false;
};

// Testo returns exactly what Imposta_Testo last stored. It starts as nullopt, which lets a test
// stand for a clipboard holding no text.
class TAppuntiFinti final : public IAppunti {
public:
    std::optional<QString> Testo() const override { return Contenuto; }
    void Imposta_Testo(const QString& T) override { Contenuto = T; }
    std::optional<QString> Contenuto;
};

class TSchermoFinto final : public ISchermo {
public:
    QRect Area() const override { return Rettangolo; }
    int Punti_per_pollice() const override { return Ppp; }
    // The default screen is 1024x768 at the origin with 96 dots per inch; tests change these
    // fields before they build the window.
    QRect Rettangolo{0, 0, 1024, 768};
    int Ppp = 96;
};

class TBrowserFinto final : public IBrowser {
public:
    // Each address is appended in call order, and every call returns the same Risultato (1 by
    // default).
    int ApriPagina(const QString& Indirizzo) override {
        Aperte << Indirizzo;
        return Risultato;
    }
    QStringList Aperte;
    int Risultato = 1;
};

class TGuidaFinta final : public IGuida {
public:
    int ApriGuida(int Contesto) override {
        Contesti.push_back(Contesto);
        return Risultato;
    }
    // The expected page depends only on the context number, not on what ApriGuida recorded. For
    // example, context 12 gives ".../pagina-12.html".
    QString Pagina_Attesa(int Contesto) const override {
        return QStringLiteral("/usr/share/abaquo/help/pagina-%1.html").arg(Contesto);
    }
    std::vector<int> Contesti;
    int Risultato = 1;
};

// Records each job; with a file name it also writes the job there as a PDF, as a printer would.
class TStampanteFinta final : public IStampante {
public:
    // Counts each time the printer dialog would have opened. It accepts unless a test sets
    // Risposta to false.
    bool Scegli_Stampante(QWidget*) override {
        ++Dialoghi_Mostrati;
        return Risposta;
    }
    TEsitoStampa Stampa(const std::vector<TRigaStampa>& Righe) override {
        // The job is recorded before the PDF check, so Lavori holds it on both paths. With no file
        // name the preset Esito is returned; otherwise the result is whatever Scrivi_Righe reports
        // and Esito is ignored.
        Lavori.push_back(Righe);
        if (File_Pdf.isEmpty()) return Esito;
        QPrinter Pdf(QPrinter::HighResolution);
        Pdf.setOutputFormat(QPrinter::PdfFormat);
        Pdf.setOutputFileName(File_Pdf);
        return Scrivi_Righe(Pdf, Righe, Font_Stampa());
    }
    int Dialoghi_Mostrati = 0;
    bool Risposta = true;
    std::vector<std::vector<TRigaStampa>> Lavori;
    TEsitoStampa Esito;
    QString File_Pdf;
};

class TPostaFinta final : public IPosta {
public:
    // Each call appends its own name to Chiamate, so a test can check the logon, send, logoff
    // order. Each returns its preset code, 0 unless changed.
    unsigned long MAPILogon() override {
        Chiamate << "Logon";
        return Logon;
    }
    unsigned long MAPISendMail(const TMessaggioPosta& M) override {
        Chiamate << "SendMail";
        Messaggi.push_back(M);
        return Invio;
    }
    unsigned long MAPILogoff() override {
        Chiamate << "Logoff";
        return Logoff;
    }
    QStringList Chiamate;
    std::vector<TMessaggioPosta> Messaggi;
    unsigned long Logon = 0;
    unsigned long Invio = 0;
    unsigned long Logoff = 0;
};

// Chooses the file set beforehand, or cancels when none is set.
class TDialogoFileFinto final : public IDialogoFile {
public:
    std::optional<TFileScelto> Scegli_File_Salvataggio(QWidget*, const QString& Titolo,
                                                       const QStringList& F) override {
        // Titoli grows with every call, but Filtri is overwritten, so it holds only the last
        // call's filters. The same Scelta is returned every time.
        Titoli << Titolo;
        Filtri = F;
        return Scelta;
    }
    std::optional<TFileScelto> Scelta;
    QStringList Titoli;
    QStringList Filtri;
};

// The services with the shipped configuration table, Italian separators and an Italian user.
struct TServiziFinti {
    TDialoghiFinti Dialoghi;
    TAppuntiFinti Appunti;
    TSchermoFinto Schermo;
    TArchivioInMemoria Archivio;
    TBrowserFinto Browser;
    TGuidaFinta Guida;
    TStampanteFinta Stampante;
    TPostaFinta Posta;
    TDialogoFileFinto DialogoFile;
    TServizi Servizi{Dialoghi,
                     Appunti,
                     Schermo,
                     Archivio,
                     Browser,
                     Guida,
                     TSeparatori{",", "."},
                     "it",
                     Leggi_Righe(Risorsa_Configurazione),
                     {},
                     Stampante,
                     Posta,
                     DialogoFile};

    // Replaces the configuration line that starts with the key (or removes it with an empty
    // Riga).
    void Configura(const std::string& Chiave, const std::string& Riga) {
        // Only the first line whose key is followed by a space or '=' is touched. A key that is a
        // prefix of a longer one is therefore not matched: "Dec" does not match "Decimali=2". A
        // key found on no line changes nothing.
        auto& Righe = Servizi.Righe_Configurazione;
        for (auto R = Righe.begin(); R != Righe.end(); ++R) {
            if (!R->starts_with(Chiave + " ") && !R->starts_with(Chiave + "=")) continue;
            if (Riga.empty())
                Righe.erase(R);
            else
                *R = Riga;
            // Returning at once is required, because erase leaves R invalid and the loop would
            // otherwise step from it.
            return;
        }
    }
};
