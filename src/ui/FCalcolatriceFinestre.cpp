// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's secondary windows: opening them over it, and its refresh after the options.

#include "FCalcolatrice.h"
#include "FCalcolatriceCambio.h"
#include "FCalcolatriceEMail.h"
#include "Global.h"

#include "config/Lingue.h"
#include "core/Aritmetica.h"
#include "platform/Servizi.h"

#include <QCoreApplication>

// The secondary window is taken to have the same frame thickness as this one, so its outer size is
// its own size plus that. It is centred over this window's outer rectangle within the screen area,
// and the area's top-left is added to the result.
void TfrmCalcolatrice::Posiziona_Secondaria(QWidget* Finestra) const {
    // The window manager decorates the secondary window as it does this one.
    const QSize Cornice = frameGeometry().size() - size();
    const QRect Schermo = Servizi_.Schermo.Area();
    Finestra->move(Schermo.topLeft() +
                   Centra_Finestra(frameGeometry(), Finestra->size() + Cornice, Schermo.size()));
}

void TfrmCalcolatrice::btnPropClick() {
    // Created on the first click only, as a child of this window, and reused afterwards. The two
    // callbacks let it retranslate this window and open links while it is open.
    if (frmCambio_ == nullptr)
        frmCambio_ = new TfrmCalcolatriceCambio(
            Servizi_,
            {Calcolatrice, Cambio, Impostazioni, Colorazioni, Configurazione,
             [this] { Lingua_Cambiata(); },
             [this](const QString& Indirizzo) { Apri_Pagina_Web(Indirizzo); }},
            this);
    Posiziona_Secondaria(frmCambio_);
    // Blocks until the options window closes, however it is closed; only then is the main window
    // refreshed.
    frmCambio_->exec();
    Aggiorna_Dopo_Opzioni();
}

void TfrmCalcolatrice::Aggiorna_Dopo_Opzioni() {
    try {
        Calcolatrice.MostraValore(Calcolatrice.Valore_visualizzato());
    } catch (const ErroreAritmetico& Errore) {
        Messaggio_Errore(Servizi_.Dialoghi, Errore.what());
    }
    // Without a usable language the refresh stops here and the event loop is told to end with code
    // 0. The return keeps the later steps from running meanwhile.
    if (!Imposta_Lingua()) {
        Messaggio_Errore(Servizi_.Dialoghi,
                         QString::fromStdString(Testo_Errore_Lingua(Impostazioni.Lingua_attuale)));
        QCoreApplication::exit(0);
        return;
    }
    Imposta_Primo_Piano();
    Imposta_Display_Cambio();
    Calcolatrice.AggiornaRegistro();
    Imposta_Colori();
    Aggiorna_Suggerimenti_IVA();
    Aggiorna_Display();
}

// Every window shows the language picked in the options at once.
void TfrmCalcolatrice::Lingua_Cambiata() {
    if (Imposta_Lingua()) Aggiorna_Suggerimenti_IVA();
    // The e-mail window is retranslated only if it has already been created.
    if (frmEMail_ != nullptr) frmEMail_->Imposta_Lingua();
}

void TfrmCalcolatrice::imgMailClick() {
    // Built once, with the language of that moment; later changes reach it through
    // Lingua_Cambiata.
    if (frmEMail_ == nullptr)
        frmEMail_ =
            new TfrmCalcolatriceEmail(Servizi_, Configurazione, Impostazioni.Lingua_attuale, this);
    Posiziona_Secondaria(frmEMail_);
    frmEMail_->exec();
}
