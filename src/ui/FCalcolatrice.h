// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: it owns everything that lives for the whole run (the engine, the exchange
// table, the build configuration, the settings, the colour schemes, the language) and turns keys,
// buttons and icons into engine commands and window actions. Creation follows a fixed order; the
// steps that need the window visible run when it is first shown.

#include "config/Catalogo.h"
#include "config/Colorazioni.h"
#include "config/Configurazione.h"
#include "config/Impostazioni.h"
#include "conversion/Conversioni.h"
#include "core/Calcolatrice.h"
#include "core/MappaTasti.h"
#include "platform/TraduzioniQt.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <string>

struct TServizi;
class QFrame;
class QLabel;
class QToolButton;
class TA_DBStringGrid;
class TEtichettaAdattata;
class THighlightLabel;
class TImmagine;
class TfrmCalcolatriceNastro;
class TfrmCalcolatriceCambio;
class TfrmCalcolatriceEmail;

class TfrmCalcolatrice : public QWidget, private ICaricaImmagini {
    Q_OBJECT
public:
    explicit TfrmCalcolatrice(TServizi& Servizi, QWidget* parent = nullptr);
    ~TfrmCalcolatrice() override;

    // A start-up failure asked the program to quit once creation was over; nothing is saved then.
    bool Esci_on() const { return Esci_on_; }

    TCalcolatrice Calcolatrice;
    TCambio Cambio;
    TConfigurazione Configurazione;
    TImpostazioni Impostazioni;
    TColorazioni Colorazioni;
    std::string Chiave_Impostazioni;
    int Tick_trascorsi = 0;
    QString Link_attuale;
    int Contesto_Guida = 1;

    void Imposta_Layout();
    void Cambia_Dimensione();
    void Imposta_Primo_Piano();
    void Posiziona_Finestra();
    void Aggiorna_Link();
    bool Imposta_Lingua();
    void Imposta_Colori();
    void Imposta_Display_Cambio();
    void Aggiorna_Suggerimenti_IVA();
    // Copies what the engine shows into the display labels and the register.
    void Aggiorna_Display();

    void Esegui_Azione(const TAzione& Azione);
    void Esegui_Comando(char Tasto, std::uint16_t Codice);
    // Runs an engine call; a failure of the engine goes to the error box and no further.
    void Esegui_Protetto(const std::function<void()>& Azione);
    void Copia();
    void Incolla();
    void Apri_Pagina_Web(const QString& Indirizzo);
    void Apri_Guida();
    void imgCambioConvClick();
    void imgNastroClick();
    void Minimizza();
    void Cambia_Primo_Piano(int Stay_on_top);
    void TimerTimer();
    // The secondary windows (FCalcolatriceFinestre.cpp), created on first use.
    void btnPropClick();
    void imgMailClick();

protected:
    bool eventFilter(QObject* Oggetto, QEvent* Evento) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Building the widgets (FCalcolatriceComponenti.cpp).
    void Crea_Componenti();
    void Crea_Display();
    void Crea_Tastiera();
    void Crea_Icone_Finestra();
    QToolButton* Pulsante(const char* Nome) const;

    void FormCreate();
    void FormShow();
    void FormKeyEvent(class QKeyEvent* e);
    void Esci_Con_Esc();
    void dbsgRegIntDrawCell(int ACol, int ARow, const QRect& Rect);
    void Imposta_Dimensione(int Banner, int Tastiera);
    QSize Cornice() const;
    void Posiziona_Con_Cornice_Reale();

    void Posiziona_Secondaria(QWidget* Finestra) const;
    void Aggiorna_Dopo_Opzioni();
    void Lingua_Cambiata();
    void Imposta_Nomi_Accessibili(const TNomiAccessibili& Nomi);

    bool Carica_Logo() override;
    bool Carica_Banner() override;

    TServizi& Servizi_;
    TTraduzioniQt Traduzioni_;
    bool Esci_on_ = false;
    bool Mostrato_ = false;
    const TTestiCalcolatrice* Testi_ = nullptr; // of the current language
    const TNomiAccessibili* Nomi_ = nullptr;    // likewise

    QWidget* pnlGen = nullptr;
    QFrame* pnlRisultato = nullptr;
    QFrame* pnlIcone = nullptr;
    TImmagine* imgNastro = nullptr;
    TImmagine* imgCopia = nullptr;
    TImmagine* imgIncolla = nullptr;
    TImmagine* imgMail = nullptr;
    TImmagine* imgCambioConv = nullptr;
    TA_DBStringGrid* dbsgRegInt = nullptr;
    TEtichettaAdattata* lblRisultato = nullptr;
    TEtichettaAdattata* lblValPrinc = nullptr;
    TEtichettaAdattata* lblRisultatoConv = nullptr;
    TEtichettaAdattata* lblValSec = nullptr;
    QFrame* pnlSplash = nullptr;
    QLabel* imgSplash = nullptr;
    QWidget* pnlTastiera = nullptr;
    std::map<std::string, QToolButton*> Pulsanti_;
    THighlightLabel* hglLink = nullptr;
    TImmagine* imgChiuso = nullptr;
    TImmagine* imgAperto = nullptr;
    TImmagine* imgSenzaBanner = nullptr;
    TImmagine* imgTopMost = nullptr;
    TImmagine* imgNormal = nullptr;
    TImmagine* imgMinimize = nullptr;
    QFrame* bvlBanner = nullptr;
    TImmagine* imgBanner = nullptr;
    QTimer Timer;
    TfrmCalcolatriceNastro* frmNastro = nullptr; // made on first use
    TfrmCalcolatriceCambio* frmCambio_ = nullptr;
    TfrmCalcolatriceEmail* frmEMail_ = nullptr;
};
