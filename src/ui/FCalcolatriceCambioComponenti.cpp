// SPDX-License-Identifier: GPL-3.0-or-later
// The options window's widgets, at their places and sizes at 96 dots per inch.

#include "FCalcolatriceCambio.h"
#include "Global.h"
#include "Immagini.h"

#include "components/A_DBStringGrid.h"
#include "components/A_EditCurr.h"
#include "components/HighlightLabel.h"
#include "config/Catalogo.h"
#include "config/Configurazione.h"
#include "conversion/Conversioni.h"
#include "core/Calcolatrice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace {

// Each widget is created with a parent, so Qt deletes it together with the window; the geometry is
// the one at 96 dots per inch.
template <typename T> T* Crea(QWidget* Padre, const char* Nome, QRect Posto) {
    auto* Widget = new T(Padre);
    Widget->setObjectName(Nome);
    Widget->setGeometry(Posto);
    return Widget;
}

QLabel* Etichetta(QWidget* Padre, const char* Nome, QPoint Posto) {
    // 40x13 is only a start size: Adatta_Etichette resizes the captions to their texts.
    auto* Label = Crea<QLabel>(Padre, Nome, {Posto, QSize(40, 13)});
    Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return Label;
}

} // namespace

void TfrmCalcolatriceCambio::Crea_Componenti() {
    setObjectName("frmCalcolatriceCambio");
    setFont(Carattere_Finestra(8, false));
    // With the size fixed, rect() below is 0,0,516,288, so pnlGen covers the whole window.
    setFixedSize(516, 288);

    pnlGen = Crea<QWidget>(this, "pnlGen", rect());

    lblIva = Etichetta(pnlGen, "lblIva", {9, 12});
    editIVA = Crea<TA_EditCurr>(pnlGen, "editIVA", {63, 8, 32, 21});
    // The separators are copied from the engine once, when the window is built.
    editIVA->Separatori = Stato_.Calcolatrice.Separatori;
    editIVA->Null_se_vale_zero = false;
    // The filter ignores the second text the edit box passes.
    editIVA->OnChangeFiltroUtente = [this](const QString& Text_New, const QString&,
                                           bool& Accettabile_on, Importo& Valore_out) {
        editIVAChangeFiltroUtente(Text_New, Accettabile_on, Valore_out);
    };
    lblPercIVA = Etichetta(pnlGen, "lblPercIVA", {99, 12});
    lblPercIVA->setText(Testo_Catalogo(CAPTION_PERCENTUALE));

    lblCifreDec = Etichetta(pnlGen, "lblCifreDec", {9, 37});
    cboCifreDec = Crea<QComboBox>(pnlGen, "cboCifreDec", {63, 33, 50, 21});
    // The entries are "0" to "4", so an index is a number of decimals.
    cboCifreDec->addItems({"0", "1", "2", "3", "4"});

    lblColorazioni = Etichetta(pnlGen, "lblColorazioni", {9, 62});
    cboColorazioni = Crea<QComboBox>(pnlGen, "cboColorazioni", {63, 58, 119, 21});
    cboColorazioni->setMaxVisibleItems(25);
    // activated fires only on the user's choice, not on the setCurrentIndex calls in FormShow, so
    // filling the list writes nothing back.
    connect(cboColorazioni, &QComboBox::activated, this,
            &TfrmCalcolatriceCambio::cboColorazioniChange);

    chkConversione = Crea<QCheckBox>(pnlGen, "chkConversione", {63, 97, 124, 17});
    // clicked likewise fires only on the user's click, not on setChecked in FormShow.
    connect(chkConversione, &QCheckBox::clicked, this,
            &TfrmCalcolatriceCambio::chkConversioneClick);
    // lblCambi is 54x18 and wraps; a one-word caption that is still too wide gets a smaller font
    // in Adatta_Etichette.
    lblCambi = Crea<QLabel>(pnlGen, "lblCambi", {8, 120, 54, 18});
    lblCambi->setWordWrap(true);
    lblCambi->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The grid is built here, between its caption and the info text, so it also takes that place
    // in Qt's default tab order, which follows creation.
    Crea_Griglia();
    lblInfo = Crea<QLabel>(pnlGen, "lblInfo", {218, 220, 287, 26});
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // x 279 plus width 227 ends at 506, 10 pixels from the window's right edge, the margin that
    // Adatta_chkConfermaESC keeps.
    chkConfermaESC = Crea<QCheckBox>(pnlGen, "chkConfermaESC", {279, 12, 227, 17});
    // The caption stands left of the box.
    chkConfermaESC->setLayoutDirection(Qt::RightToLeft);
    // x 346 plus width 40 puts the right edge at 385, against the language list at 386;
    // Adatta_Etichette keeps that edge.
    lblLingua = Etichetta(pnlGen, "lblLingua", {346, 37});
    lblLingua->setAlignment(Qt::AlignRight | Qt::AlignTop);
    cboLingue = Crea<QComboBox>(pnlGen, "cboLingue", {386, 33, 119, 21});
    connect(cboLingue, &QComboBox::activated, this, &TfrmCalcolatriceCambio::cboLingueChange);
    // Hidden from the start when the build offers no choice, so that no text is ever put there.
    for (QWidget* Lista :
         {static_cast<QWidget*>(lblColorazioni), static_cast<QWidget*>(cboColorazioni)})
        Lista->setVisible(Stato_.Configurazione.MODIFICA_COLORI_ON);
    for (QWidget* Lista : {static_cast<QWidget*>(lblLingua), static_cast<QWidget*>(cboLingue)})
        Lista->setVisible(Stato_.Configurazione.CAMBIO_LINGUA_ON);
    // On Linux a screen reader names a list by the label it is tied to, not by its own name.
    lblIva->setBuddy(editIVA);
    lblCifreDec->setBuddy(cboCifreDec);
    lblColorazioni->setBuddy(cboColorazioni);
    lblLingua->setBuddy(cboLingue);

    Bevel1 = Crea<QFrame>(pnlGen, "Bevel1", {2, 262, 514, 2});
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    lblVersione = Etichetta(pnlGen, "lblVersione", {5, 270});
    // The link gets this window as event filter, so that eventFilter can catch its mouse release.
    hglVerlumi = Crea<THighlightLabel>(pnlGen, "hglVerlumi", {144, 270, 218, 13});
    hglVerlumi->setFont(Carattere_Finestra(8, true));
    hglVerlumi->setText(Testo_Catalogo(CAPTION_PRODUTTORE));
    hglVerlumi->setToolTip(Testo_Catalogo(INDIRIZZO_PRODUTTORE));
    hglVerlumi->setAccessibleName(hglVerlumi->text());
    hglVerlumi->Imposta_Colore_Testo(Qt::red);
    hglVerlumi->HighlightColor = Qt::red;
    hglVerlumi->setCursor(Qt::PointingHandCursor);
    hglVerlumi->installEventFilter(this);

    // The Close button ends at 458 + 57 = 515, at the window's bottom right.
    btnChiudi = Crea_Pulsante_Chiudi(*this, pnlGen, {458, 266, 57, 22});
}

void TfrmCalcolatriceCambio::Crea_Griglia() {
    // A vertical scroll bar only; one fixed heading row above NUMERO_CONVERSIONI rows of pairs.
    dbsgCambi = Crea<TA_DBStringGrid>(pnlGen, "dbsgCambi", {63, 117, 443, 99});
    dbsgCambi->setScrollBars(TBarreScorrimento::Verticale);
    dbsgCambi->setColCount(4);
    dbsgCambi->setRowCount(NUMERO_CONVERSIONI + 1);
    dbsgCambi->setFixedCols(0);
    dbsgCambi->setFixedRows(1);
    dbsgCambi->setDefaultRowHeight(15);
    // Column widths 56, 59, 62 and 242 add up to 419 of the grid's 443; column 3 is the one marked
    // as expanding.
    for (const auto& [Colonna, Larghezza] : {std::pair{0, 56}, {1, 59}, {2, 62}, {3, 242}})
        dbsgCambi->setColWidth(Colonna, Larghezza);
    dbsgCambi->setOptions(TOpzioneGriglia::FixedVertLine | TOpzioneGriglia::FixedHorzLine |
                          TOpzioneGriglia::VertLine | TOpzioneGriglia::HorzLine |
                          TOpzioneGriglia::Editing);
    // Default drawing is off, so every cell goes through dbsgCambiDrawCell.
    dbsgCambi->setDefaultDrawing(false);
    dbsgCambi->Colonna_espansa = 3;
    dbsgCambi->Bordo_Destro_on = true;
    dbsgCambi->Avanza_con_invio_on = false;
    dbsgCambi->Editor_MaxLength = 0;
    dbsgCambi->OnDrawCell = [this](TStringGrid*, int ACol, int ARow, const QRect& Rect,
                                   TStatiCella) { dbsgCambiDrawCell(ACol, ARow, Rect); };
    // Every cell can be selected, so clicking column 0 can pick a pair.
    dbsgCambi->OnSelectCell = [](TStringGrid*, int, int, bool& CanSelect) { CanSelect = true; };
    dbsgCambi->OnEditor_on = [this](TA_DBStringGrid*, bool& can_edit_on) {
        // Column 0 holds the check of the chosen pair and is never edited.
        can_edit_on = dbsgCambi->col() != 0;
    };
    dbsgCambi->OnClick = [this](TStringGrid*) { dbsgCambiClick(); };
    // A double click is handled exactly like a single click.
    dbsgCambi->OnDblClick = [this](TStringGrid*) { dbsgCambiClick(); };
    dbsgCambi->OnGetEditText = [this](TStringGrid*, int ACol, int ARow, QString& Value) {
        dbsgCambiGetEditText(ACol, ARow, Value);
    };
    dbsgCambi->OnSetEditText = [this](TStringGrid*, int ACol, int ARow, const QString& Value) {
        dbsgCambiSetEditText(ACol, ARow, Value);
    };
}
