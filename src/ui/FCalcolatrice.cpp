// SPDX-License-Identifier: GPL-3.0-or-later
// Creation, first showing and closing of the main window.

#include "FCalcolatrice.h"
#include "Global.h"
#include "Immagine.h"
#include "Immagini.h"

#include "components/A_DBStringGrid.h"
#include "components/EtichettaAdattata.h"
#include "config/Avvio.h"
#include "config/Lingue.h"
#include "core/Aritmetica.h"
#include "platform/Servizi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

TfrmCalcolatrice::TfrmCalcolatrice(TServizi& Servizi, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Servizi_(Servizi) {
    // The dialog service is handed this window before FormCreate, which already reports errors
    // through it.
    Servizi_.Dialoghi.Imposta_Proprietario(this);
    // The widgets must exist first: the connect below and every step of FormCreate use them.
    Crea_Componenti();
    connect(imgMail, &TImmagine::Click, this, &TfrmCalcolatrice::imgMailClick);
    // A filter on the whole application lets eventFilter see events meant for any widget, not only
    // this window; the destructor removes it.
    qApp->installEventFilter(this);
    FormCreate();
}

TfrmCalcolatrice::~TfrmCalcolatrice() {
    qApp->removeEventFilter(this);
}

void TfrmCalcolatrice::FormCreate() {
    // Prepara_Avvio builds the configuration, the settings key and the settings, and is also given
    // Cambio and this window, whose Carica_Logo and Carica_Banner it can call while the
    // configuration is read.
    TAvvio Avvio = Prepara_Avvio(Servizi_.Righe_Configurazione, Servizi_.Lingua_Utente, this,
                                 Servizi_.Archivio, Servizi_.Separatori, Cambio,
                                 Servizi_.Messaggi_Configurazione);
    Configurazione = std::move(Avvio.Configurazione);
    Chiave_Impostazioni = std::move(Avvio.Chiave_Impostazioni);
    Impostazioni = std::move(Avvio.Impostazioni);
    // An empty title leaves Qt's display name as it is.
    if (!Avvio.Titolo.empty())
        QApplication::setApplicationDisplayName(QString::fromStdString(Avvio.Titolo));
    // Each start-up message gets its own error box, in the order given.
    for (const std::string& Messaggio : Avvio.Messaggi)
        Messaggio_Errore(Servizi_.Dialoghi, QString::fromStdString(Messaggio));
    // Only a start value: a failed language below also sets it, and creation still goes on to the
    // end.
    Esci_on_ = Avvio.Esci_on;

    // The engine takes its separators, decimals and VAT rate from the settings just read, and
    // keeps the address of Cambio, a member living as long as the engine.
    Calcolatrice.Separatori = Servizi_.Separatori;
    Calcolatrice.Cifre_decimali = Impostazioni.Cifre_decimali;
    Calcolatrice.Percentuale_IVA = Impostazioni.Percentuale_IVA;
    Calcolatrice.ImpostaConvertitore(&Cambio);

    if (!Imposta_Lingua()) {
        Messaggio_Errore(Servizi_.Dialoghi,
                         QString::fromStdString(Testo_Errore_Lingua(Impostazioni.Lingua_attuale)));
        Esci_on_ = true;
    }
    setWindowTitle(QString::fromStdString(Configurazione.NOME_PROGRAMMA));
    Tick_trascorsi = 0;
    // Above 96 dots per inch the listed buttons' icons grow by 2 pixels each way, for instance
    // 16x16 to 18x18.
    if (Servizi_.Schermo.Punti_per_pollice() > 96) {
        for (const char* Nome : {"btnCe", "btnBack", "btnDiviso", "btnPer", "btnPiu", "btnMeno",
                                 "btnCambioSegno", "btnAggIVA", "btnTogliIVA"})
            Pulsante(Nome)->setIconSize(Pulsante(Nome)->iconSize() + QSize(2, 2));
    }
    Colorazioni = Crea_Colorazioni(Configurazione);
    // A saved number of decimals above 4 fails both here and at the reset below: one box tells
    // it, and F5 to F9 mend it in the working window.
    QStringList Errori;
    // Raccogli runs one step and catches its ErroreAritmetico, keeping each distinct message once
    // and in order, so the same failure in both steps shows a single box.
    const auto Raccogli = [&Errori](const auto& Passo) {
        try {
            Passo();
        } catch (const ErroreAritmetico& Errore) {
            if (!Errori.contains(Errore.what())) Errori << Errore.what();
        }
    };
    Raccogli([this] { Calcolatrice.SvuotaOperazioni(); });
    Imposta_Primo_Piano();
    Imposta_Layout();
    Posiziona_Finestra();
    Aggiorna_Link();
    Aggiorna_Suggerimenti_IVA();
    // The input is reset only after the layout and the VAT hints; the errors of both steps are
    // shown before the display is filled.
    Raccogli([this] { Calcolatrice.AzzeraInserimento(true); });
    for (const QString& Errore : Errori)
        Messaggio_Errore(Servizi_.Dialoghi, Errore);
    Aggiorna_Display();
}

// The pictures are checked while the configuration is read and drawn once the event loop runs,
// so that the window maps without waiting for their text to be laid out.
bool TfrmCalcolatrice::Carica_Logo() {
    if (!Immagine_Valida("LOGO")) return false;
    // The zero-delay timer queues the drawing for the event loop; with this window as context the
    // call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] { Mostra_Immagine(imgSplash, "LOGO", {80, 60}); });
    return true;
}

bool TfrmCalcolatrice::Carica_Banner() {
    if (!Immagine_Valida("BANNER")) return false;
    QTimer::singleShot(0, this, [this] { Mostra_Immagine(imgBanner, "BANNER", {468, 60}); });
    return true;
}

void TfrmCalcolatrice::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A window shown minimized skips FormShow here; changeEvent runs it when the window is
    // restored.
    if (!isMinimized()) FormShow();
}

void TfrmCalcolatrice::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && isVisible() && !isMinimized()) FormShow();
}

// Runs when the window first becomes visible, not minimized; later restores repeat nothing.
void TfrmCalcolatrice::FormShow() {
    // Mostrato_ makes every later showing or restore return at once.
    if (Mostrato_) return;
    Mostrato_ = true;
    // Placed here and not in FormCreate because the real frame is only known once the window is
    // visible.
    Posiziona_Con_Cornice_Reale();
    pnlRisultato->setFocus();
    Imposta_Display_Cambio();
    Calcolatrice.AggiornaRegistro();
    Aggiorna_Display();
    // right()+1 is the first pixel past the result label; the register's first column reaches it
    // less 2 pixels at 96 dots per inch, 1 otherwise. Label right 300 and grid x 10 give 301 - 10
    // - 2 = 289.
    const int Destra = lblRisultato->geometry().right() + 1;
    dbsgRegInt->setColWidth(0, Destra - dbsgRegInt->x() -
                                   (Servizi_.Schermo.Punti_per_pollice() == 96 ? 2 : 1));
    Imposta_Colori();
    // Tick_trascorsi was set to 0 in FormCreate, so the splash is handled at the first showing
    // unless Tick_Logo is 0 or less.
    if (Tick_trascorsi < Configurazione.Tick_Logo) {
        if (Configurazione.LOGO_INIZIALE_DISPLAY_ON) {
            pnlIcone->hide();
            // The splash covers the result panel's content area, the picture fills the splash, and
            // raise puts both above the display.
            pnlSplash->setGeometry(pnlRisultato->contentsRect());
            imgSplash->setGeometry(pnlSplash->rect());
            pnlSplash->raise();
            pnlSplash->show();
            Timer.start();
        } else {
            pnlSplash->hide();
        }
    }
    if (!Configurazione.UTILIZZA_MAIL_ON) {
        imgMail->hide();
        // Without mail, the exchange icon keeps its x and moves up into the row the mail icon
        // leaves.
        imgCambioConv->move(imgCambioConv->x(), imgMail->y());
    }
    dbsgRegInt->update();
}

void TfrmCalcolatrice::TimerTimer() {
    // The test comes before the count: with Tick_Logo 3, calls with the counter at 0, 1 and 2 keep
    // the splash, and the fourth call hides it; the counter keeps growing afterwards.
    if (Tick_trascorsi >= Configurazione.Tick_Logo) {
        pnlSplash->hide();
        pnlIcone->show();
        Timer.stop();
    }
    ++Tick_trascorsi;
}

void TfrmCalcolatrice::closeEvent(QCloseEvent* e) {
    // frameGeometry includes the window frame, so the outer rectangle is what gets saved.
    const QRect Cornice = frameGeometry();
    Impostazioni.Ultima_pos_Left = Cornice.left();
    Impostazioni.Ultima_pos_Top = Cornice.top();
    Impostazioni.Ultima_pos_Width = Cornice.width();
    Impostazioni.Ultima_pos_Height = Cornice.height();
    // Decimals and VAT are read back from the engine, where the options window writes them.
    Impostazioni.Cifre_decimali = Calcolatrice.Cifre_decimali;
    Impostazioni.Percentuale_IVA = Calcolatrice.Percentuale_IVA;
    Salva_Impostazioni(Servizi_.Archivio, Chiave_Impostazioni, Impostazioni, Cambio,
                       Servizi_.Separatori);
    e->accept();
}
