// SPDX-License-Identifier: GPL-3.0-or-later
// The options window: showing, closing, keys, the VAT filter and the lists.

#include "FCalcolatriceCambio.h"
#include "Global.h"

#include "components/A_DBStringGrid.h"
#include "components/A_EditCurr.h"
#include "components/HighlightLabel.h"
#include "config/Catalogo.h"
#include "config/Colorazioni.h"
#include "config/Impostazioni.h"
#include "core/Calcolatrice.h"
#include "core/TestiImporti.h"
#include "platform/Servizi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

// Stato holds references into the main window's state, so that window must outlive this one;
// Stato_ is set before Crea_Componenti, which reads it.
TfrmCalcolatriceCambio::TfrmCalcolatriceCambio(TServizi& Servizi, TStatoOpzioni Stato,
                                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Servizi_(Servizi), Stato_(std::move(Stato)) {
    Crea_Componenti();
    const TVersione Versione = Versione_Programma();
    lblVersione->setText(QStringLiteral("Vers. %1.%2").arg(Versione.Maggiore).arg(Versione.Minore));
    // adjustSize lets the label take exactly the width its version text needs.
    lblVersione->adjustSize();
    // A filter on the whole application lets eventFilter see the keys of every widget; the
    // destructor removes it.
    qApp->installEventFilter(this);
}

TfrmCalcolatriceCambio::~TfrmCalcolatriceCambio() {
    qApp->removeEventFilter(this);
}

bool TfrmCalcolatriceCambio::Imposta_Lingua() {
    // Lingua_attuale is looked up by name; an unknown name changes no text, but the sizes are
    // still adapted and false goes back to the caller.
    const std::optional<TLingua> Lingua = Cerca_Lingua(Stato_.Impostazioni.Lingua_attuale);
    if (Lingua) {
        const TTestiCambio& T = Testi_Cambio(*Lingua);
        setWindowTitle(Testo_Catalogo(T.Caption));
        btnChiudi->setText(Testo_Catalogo(T.btnChiudi_Caption));
        lblIva->setText(Testo_Catalogo(T.lblIva_Caption));
        lblCifreDec->setText(Testo_Catalogo(T.lblCifreDec_Caption));
        // Captions of lists hidden by the build are left untouched, so no text is ever put into
        // them.
        if (lblColorazioni->isVisibleTo(this))
            lblColorazioni->setText(Testo_Catalogo(T.lblColorazioni_Caption));
        if (lblLingua->isVisibleTo(this)) lblLingua->setText(Testo_Catalogo(T.lblLingua_Caption));
        lblCambi->setText(Testo_Catalogo(T.lblCambi_Caption));
        chkConversione->setText(Testo_Catalogo(T.chkConversione_Caption));
        chkConfermaESC->setText(Testo_Catalogo(T.chkConfermaESC_Caption));
        lblInfo->setText(Testo_Catalogo(T.lblInfo_Caption));
        // Only the stored headings change here; the grid shows them after Imposta_dbsgCambi, which
        // cboLingueChange calls next.
        for (std::size_t I = 0; I < Intestazioni_.size(); ++I)
            Intestazioni_[I] = Testo_Catalogo(T.dbsgCambi_Intestazioni[I]);
        // A screen reader names the boxes by the labels beside them.
        editIVA->setAccessibleName(lblIva->text());
        cboCifreDec->setAccessibleName(lblCifreDec->text());
        cboColorazioni->setAccessibleName(lblColorazioni->text());
        cboLingue->setAccessibleName(lblLingua->text());
        dbsgCambi->setAccessibleName(lblCambi->text());
        btnChiudi->setAccessibleName(btnChiudi->text());
    }
    // Both adaptations run after the texts, because the sizes depend on the new captions.
    Adatta_chkConfermaESC();
    Adatta_Etichette();
    return Lingua.has_value();
}

// The captions take the room the font needs; lblLingua keeps its right edge against its list.
void TfrmCalcolatriceCambio::Adatta_Etichette() {
    for (QLabel* Label : {lblIva, lblCifreDec, lblColorazioni})
        Label->adjustSize();
    // QRect::right() is x + width - 1, so x = Destra - width + 1 keeps that edge: right 385 and a
    // new width of 30 give x 356, whose right is again 385.
    const int Destra = lblLingua->geometry().right();
    lblLingua->adjustSize();
    lblLingua->move(Destra - lblLingua->width() + 1, lblLingua->y());
    // The box never becomes narrower than its built width of 124.
    chkConversione->resize(std::max(124, chkConversione->sizeHint().width()),
                           chkConversione->height());
    // The info text gets the height its wrapped lines need at its width, at least 26.
    lblInfo->resize(lblInfo->width(), std::max(26, lblInfo->heightForWidth(lblInfo->width())));
    // A one-word caption cannot wrap: a smaller size keeps it clear of the grid.
    QFont Font = font();
    // The font shrinks one pixel at a time, down to 8, until the caption fits the label's width.
    while (Font.pixelSize() > 8 &&
           QFontMetrics(Font).horizontalAdvance(lblCambi->text()) > lblCambi->width())
        Font.setPixelSize(Font.pixelSize() - 1);
    lblCambi->setFont(Font);
}

// The box stays right-aligned whatever the length of its caption.
void TfrmCalcolatriceCambio::Adatta_chkConfermaESC() {
    const int Larghezza = chkConfermaESC->sizeHint().width();
    // The right edge stays 10 pixels from the panel's: a panel 516 wide and a hint of 200 give x
    // 306.
    chkConfermaESC->setGeometry(pnlGen->width() - Larghezza - 10, chkConfermaESC->y(), Larghezza,
                                chkConfermaESC->height());
}

void TfrmCalcolatriceCambio::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Unlike the main window's FormShow, this one runs at every showing and refills all the
    // widgets from Stato_.
    FormShow();
}

void TfrmCalcolatriceCambio::FormShow() {
    // Mostra_on_ stays true while the lists and the grid are filled, so that dbsgCambiClick
    // ignores the clicks this raises.
    Mostra_on_ = true;
    if (!Imposta_Lingua()) {
        Messaggio_Errore(Servizi_.Dialoghi, QString::fromStdString(Testo_Errore_Lingua(
                                                Stato_.Impostazioni.Lingua_attuale)));
        // The event loop is asked to quit, and the window is rejected; reject passes through done,
        // and so through FormCloseQuery.
        QCoreApplication::exit(0);
        Mostra_on_ = false;
        reject();
        return;
    }
    const bool Colori = Stato_.Configurazione.MODIFICA_COLORI_ON;
    lblColorazioni->setVisible(Colori);
    cboColorazioni->setVisible(Colori);
    if (Colori) {
        cboColorazioni->clear();
        for (const std::string& Descrizione : Descrizioni_Colorazioni(Stato_.Colorazioni))
            cboColorazioni->addItem(QString::fromStdString(Descrizione));
        // The current entry comes from Tipo_colorazione each time the window opens.
        cboColorazioni->setCurrentIndex(
            Cerca_Colorazione(Stato_.Colorazioni, Stato_.Impostazioni.Tipo_colorazione));
    }
    const bool Lingue = Stato_.Configurazione.CAMBIO_LINGUA_ON;
    lblLingua->setVisible(Lingue);
    cboLingue->setVisible(Lingue);
    if (Lingue) {
        cboLingue->clear();
        for (std::string_view Nome : LINGUE_OPZIONI)
            cboLingue->addItem(Testo_Catalogo(Nome));
        // findText gives -1 for a saved name that is not listed, and the list is then left with no
        // choice.
        cboLingue->setCurrentIndex(
            cboLingue->findText(QString::fromStdString(Stato_.Impostazioni.Lingua_attuale)));
    }
    // The editor is hidden before the grid is refilled and again afterwards, so the window always
    // opens with no cell being edited.
    dbsgCambi->Nascondi_Editor();
    dbsgCambi->viewport()->update();
    // Only the value 1 turns the conversion on; any other value counts as off.
    const bool Conversione = Stato_.Cambio.Conversione_si_no == 1;
    chkConversione->setChecked(Conversione);
    chkConfermaESC->setChecked(Stato_.Impostazioni.Chiedi_conferma_esc == 1);
    dbsgCambi->setEnabled(Conversione);
    dbsgCambi->FocusCell(0, 1);
    Imposta_dbsgCambi();
    dbsgCambi->Nascondi_Editor();

    editIVA->Valore_Attuale = Stato_.Calcolatrice.Percentuale_IVA;
    editIVA->Mostra_Valore();
    // The list holds "0" to "4", so the index is the number of decimals itself.
    cboCifreDec->setCurrentIndex(Stato_.Calcolatrice.Cifre_decimali);
    editIVA->setFocus();
    Mostra_on_ = false;
}

void TfrmCalcolatriceCambio::done(int Risultato) {
    // Closing with the Close button, Esc, the window's X, accept or reject ends in done, so
    // FormCloseQuery always runs first.
    FormCloseQuery();
    QDialog::done(Risultato);
}

void TfrmCalcolatriceCambio::FormCloseQuery() {
    editIVA->setFocus();
    // The focus moves only in an active window; an edit still open in the grid is taken over
    // all the same.
    if (dbsgCambi->editorMode()) {
        dbsgCambi->Scrittura_on = true;
        dbsgCambi->setEditorMode(false);
    }
    // The VAT rate is copied unchecked: editIVAChangeFiltroUtente refuses negative values and a
    // lone minus.
    Stato_.Calcolatrice.Percentuale_IVA = editIVA->Valore_Attuale;
    // The list always has a choice: the decimals are never out of range.
    if (cboCifreDec->currentIndex() >= 0)
        Stato_.Calcolatrice.Cifre_decimali = cboCifreDec->currentIndex();
    Stato_.Cambio.Conversione_si_no = chkConversione->isChecked() ? 1 : 0;
    Stato_.Impostazioni.Chiedi_conferma_esc = chkConfermaESC->isChecked() ? 1 : 0;
}

bool TfrmCalcolatriceCambio::eventFilter(QObject* Oggetto, QEvent* Evento) {
    // A click on the producer's link opens its address through the main window's function, if one
    // was given; the release is consumed in both cases.
    if (Oggetto == hglVerlumi && Evento->type() == QEvent::MouseButtonRelease) {
        if (Stato_.Apri_Pagina_Web) Stato_.Apri_Pagina_Web(Testo_Catalogo(INDIRIZZO_PRODUTTORE));
        return true;
    }
    // Events other than keys keep QDialog's default handling.
    if (Evento->type() != QEvent::KeyPress) return QDialog::eventFilter(Oggetto, Evento);
    auto* Widget = qobject_cast<QWidget*>(Oggetto);
    // The filter sees the keys of every window, so those of other windows pass on untouched.
    if (Widget == nullptr || Widget->window() != this) return false;
    // Tasti_Finestra_Secondaria handles this window's keys, and its result tells whether the key
    // was consumed.
    return Tasti_Finestra_Secondaria(*this, *static_cast<QKeyEvent*>(Evento), Servizi_.Guida,
                                     Servizi_.Dialoghi);
}

void TfrmCalcolatriceCambio::editIVAChangeFiltroUtente(const QString& Text_New,
                                                       bool& Accettabile_on, Importo& Valore_out) {
    const TValoreLetto Letto =
        TestoInValore(2, Text_New.toStdString(), Stato_.Calcolatrice.Separatori);
    // The value read is handed back even when the text is refused.
    Valore_out = Letto.Valore;
    // The text is accepted when the reading gives 1 or -1, the value is at least zero and the text
    // is not just a minus sign.
    Accettabile_on = (Letto.Risultato == 1 || Letto.Risultato == -1) && Letto.Valore >= 0 &&
                     Text_New.trimmed() != QStringLiteral("-");
}

void TfrmCalcolatriceCambio::chkConversioneClick() {
    // The repaint matters because dbsgCambiDrawCell writes grey on a disabled grid and black on an
    // enabled one.
    dbsgCambi->setEnabled(chkConversione->isChecked());
    dbsgCambi->viewport()->update();
}

void TfrmCalcolatriceCambio::cboColorazioniChange(int Indice) {
    // The choice goes into the settings at once, not when the window closes.
    Stato_.Impostazioni.Tipo_colorazione =
        Codice_Scelto(Stato_.Colorazioni, Indice, Stato_.Impostazioni.Tipo_colorazione);
}

void TfrmCalcolatriceCambio::cboLingueChange(int Indice) {
    // An index of -1 means no entry and changes nothing.
    if (Indice < 0) return;
    // This window takes the language first, then the grid is rebuilt so the new headings show, and
    // the callback lets the other windows follow.
    Stato_.Impostazioni.Lingua_attuale = cboLingue->itemText(Indice).toStdString();
    Imposta_Lingua();
    Imposta_dbsgCambi();
    if (Stato_.Lingua_Cambiata) Stato_.Lingua_Cambiata();
}
