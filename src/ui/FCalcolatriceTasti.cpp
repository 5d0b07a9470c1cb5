// SPDX-License-Identifier: GPL-3.0-or-later
// Keys, buttons, icons and the clipboard of the main window.

#include "FCalcolatrice.h"
#include "FCalcolatriceNastro.h"
#include "Global.h"
#include "TastiQt.h"

#include "components/EtichettaAdattata.h"
#include "components/HighlightLabel.h"
#include "core/Aritmetica.h"
#include "platform/Servizi.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

bool TfrmCalcolatrice::eventFilter(QObject* Oggetto, QEvent* Evento) {
    // Every key press for a widget of this window is taken here and never reaches the widget. Key
    // presses for other windows, such as the tape's, return false.
    if (Evento->type() == QEvent::KeyPress) {
        auto* Widget = qobject_cast<QWidget*>(Oggetto);
        if (Widget != nullptr && Widget->window() == this) {
            FormKeyEvent(static_cast<QKeyEvent*>(Evento));
            return true;
        }
        return false;
    }
    // A double click anywhere on the result panel or its labels changes the window's size.
    if (Evento->type() == QEvent::MouseButtonDblClick &&
        (Oggetto == pnlRisultato || Oggetto == lblRisultato || Oggetto == lblValPrinc ||
         Oggetto == lblRisultatoConv || Oggetto == lblValSec)) {
        Cambia_Dimensione();
        return true;
    }
    if (Evento->type() == QEvent::MouseButtonRelease && Oggetto == hglLink) {
        // A link opens on a left click let go over it, as links do; not on any button.
        const auto* Mouse = static_cast<QMouseEvent*>(Evento);
        if (Mouse->button() == Qt::LeftButton &&
            hglLink->rect().contains(Mouse->position().toPoint()))
            Apri_Pagina_Web(Link_attuale);
        // Every button release over the link is consumed, even one that opens nothing.
        return true;
    }
    return QWidget::eventFilter(Oggetto, Evento);
}

void TfrmCalcolatrice::FormKeyEvent(QKeyEvent* e) {
    const std::string& Separatore = Calcolatrice.Separatori.Decimale;
    // The key reader gets the decimal separator only when it is one byte long; otherwise it gets
    // '.'.
    const TTastoQt Tasto = Tasto_Da_Evento(*e, Separatore.size() == 1 ? Separatore[0] : '.');
    // One key can give several actions, and they run in the order given.
    for (const TAzione& Azione : AzioniTasto(Tasto.Codice, Tasto.Modificatori, Tasto.Carattere))
        Esegui_Azione(Azione);
}

void TfrmCalcolatrice::Esegui_Azione(const TAzione& Azione) {
    switch (Azione.Tipo) {
    case TTipoAzione::Nessuna: break;
    case TTipoAzione::Comando: Esegui_Comando(Azione.Tasto, Azione.Codice); break;
    case TTipoAzione::Esci: Esci_Con_Esc(); break;
    case TTipoAzione::ColorePrecedente:
    case TTipoAzione::ColoreSuccessivo:
        // With colour changes off, both colour actions do nothing; otherwise the scheme steps
        // forward (+1) or back (−1).
        if (Configurazione.MODIFICA_COLORI_ON) {
            Impostazioni.Tipo_colorazione =
                Cambia_Colorazione(Colorazioni, Impostazioni.Tipo_colorazione,
                                   Azione.Tipo == TTipoAzione::ColoreSuccessivo ? 1 : -1);
            Imposta_Colori();
        }
        break;
    case TTipoAzione::Minimizza: Minimizza(); break;
    // Toggles the mode: 1 becomes 0, and any other value becomes 1.
    case TTipoAzione::PrimoPiano: Cambia_Primo_Piano(Impostazioni.Stay_on_top == 1 ? 0 : 1); break;
    case TTipoAzione::InversioneCambio: imgCambioConvClick(); break;
    case TTipoAzione::Decimali:
        Esegui_Protetto([&] { Calcolatrice.ImpostaDecimali(Azione.Decimali); });
        // VAT suggestions are refreshed only while a result is shown; the display is refreshed
        // every time.
        if (Calcolatrice.Stato() == TStato::stRisultato) Aggiorna_Suggerimenti_IVA();
        Aggiorna_Display();
        break;
    case TTipoAzione::Dimensione: Cambia_Dimensione(); break;
    case TTipoAzione::Aiuto: Apri_Guida(); break;
    case TTipoAzione::Copia:
    // Cut only copies, and the display keeps its value.
    case TTipoAzione::Taglia: Copia(); break;
    case TTipoAzione::Incolla: Incolla(); break;
    case TTipoAzione::Nastro: imgNastroClick(); break;
    case TTipoAzione::Opzioni: btnPropClick(); break;
    }
}

void TfrmCalcolatrice::Esegui_Comando(char Tasto, std::uint16_t Codice) {
    // Only a failure of the engine's own recovery leaves it (decimals out of range).
    Esegui_Protetto([&] { Calcolatrice.EseguiComando(Tasto, Codice); });
    Aggiorna_Display();
}

// Only ErroreAritmetico is caught and shown; any other exception goes on to the caller.
void TfrmCalcolatrice::Esegui_Protetto(const std::function<void()>& Azione) {
    try {
        Azione();
    } catch (const ErroreAritmetico& Errore) {
        Messaggio_Errore(Servizi_.Dialoghi, Errore.what());
    }
}

void TfrmCalcolatrice::Copia() {
    Servizi_.Appunti.Imposta_Testo(QString::fromStdString(Calcolatrice.TestoDaCopiare()));
}

void TfrmCalcolatrice::Incolla() {
    const std::optional<QString> Testo = Servizi_.Appunti.Testo();
    // When the clipboard gives no text, nothing happens.
    if (!Testo) return;
    Esegui_Protetto([&] { Calcolatrice.IncollaTesto(Testo->toStdString()); });
    Aggiorna_Display();
}

void TfrmCalcolatrice::Esci_Con_Esc() {
    // Confirmation is asked only when the setting is 1 and the texts are loaded; otherwise the
    // window closes at once.
    if (Impostazioni.Chiedi_conferma_esc == 1 && Testi_ != nullptr) {
        const std::string_view Domanda = Testi_->Domanda_Uscita;
        if (!ChiediConferma(Servizi_.Dialoghi,
                            QString::fromUtf8(Domanda.data(), static_cast<int>(Domanda.size()))))
            return;
    }
    close();
}

void TfrmCalcolatrice::imgCambioConvClick() {
    Cambio.Inverti();
    // The value is shown again in the new direction first; the exchange display, register and VAT
    // suggestions then follow it.
    Esegui_Protetto([this] { Calcolatrice.MostraValore(Calcolatrice.Valore_visualizzato()); });
    Imposta_Display_Cambio();
    Calcolatrice.AggiornaRegistro();
    Aggiorna_Suggerimenti_IVA();
    Aggiorna_Display();
}

void TfrmCalcolatrice::imgNastroClick() {
    // The tape window is created on first use and kept afterwards.
    if (frmNastro == nullptr)
        frmNastro =
            new TfrmCalcolatriceNastro(Servizi_, Calcolatrice, Impostazioni.Lingua_attuale, this);
    if (frmNastro->Mostra() < 1) {
        // A language the tape cannot show ends the program, without saving.
        QCoreApplication::exit(1);
        return;
    }
    // A clear in the tape emptied the list and set the display to 0.
    Calcolatrice.AggiornaRegistro();
    Aggiorna_Display();
}
