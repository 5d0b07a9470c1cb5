// SPDX-License-Identifier: GPL-3.0-or-later
// What the display shows: the engine's figures and register, the conversion line's layout, the
// colour scheme and the language's texts.

#include "FCalcolatrice.h"
#include "Global.h"
#include "Immagine.h"
#include "Immagini.h"

#include "components/A_DBStringGrid.h"
#include "components/EtichettaAdattata.h"
#include "config/Catalogo.h"
#include "core/TestiImporti.h"
#include "platform/ColoriQt.h"
#include "platform/Servizi.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace {

// Keeps the display in step with the engine and the settings. Aggiorna_Display copies the result,
// conversion line and register rows out of Calcolatrice, and Imposta_Display_Cambio rearranges the
// display for a shown or hidden conversion line. Imposta_Colori and dbsgRegIntDrawCell apply the
// colour scheme chosen in Impostazioni. Imposta_Lingua sets the tooltips, stores Testi_ and then
// calls Imposta_Nomi_Accessibili, which copies each tooltip into the accessible description and
// ends with Aggiorna_Suggerimenti_IVA. That last step needs Testi_ for the VAT tooltips and Nomi_
// for their names, so before a language is applied it sets nothing.
void Colore_Sfondo(QWidget* Widget, const QColor& Colore) {
    // An invalid colour leaves the widget untouched, so a scheme can leave any colour unset.
    if (!Colore.isValid()) return;
    QPalette Tavolozza = Widget->palette();
    // The colour goes to whatever role the widget paints its background with, so one helper serves
    // the display frame, the result label and the icon bar.
    Tavolozza.setColor(Widget->backgroundRole(), Colore);
    Widget->setPalette(Tavolozza);
    // Without auto fill the new background colour would not be painted.
    Widget->setAutoFillBackground(true);
}

void Colore_Testo(QWidget* Widget, const QColor& Colore) {
    if (!Colore.isValid()) return;
    QPalette Tavolozza = Widget->palette();
    // WindowText is the foreground role Etichetta gives the display labels, so this is the role
    // they draw their text with.
    Tavolozza.setColor(QPalette::WindowText, Colore);
    Widget->setPalette(Tavolozza);
}

// A figure as read aloud: the figure and its currency.
QString Con_Valuta(const std::string& Cifra, const std::string& Valuta) {
    QString Letto = QString::fromStdString(Cifra);
    // For example, "1.000" with "Lire" reads "1.000 Lire", and an empty currency leaves the figure
    // alone.
    if (!Valuta.empty()) Letto += ' ' + QString::fromStdString(Valuta);
    return Letto;
}

} // namespace

void TfrmCalcolatrice::Aggiorna_Display() {
    lblRisultato->Imposta_Testo(QString::fromStdString(Calcolatrice.Testo_risultato()));
    const TLineaConversione& Linea = Calcolatrice.Linea_conversione();
    lblValPrinc->Imposta_Testo(QString::fromStdString(Linea.ValPrinc));
    lblRisultatoConv->Imposta_Testo(QString::fromStdString(Linea.RisultatoConv));
    lblValSec->Imposta_Testo(QString::fromStdString(Linea.ValSec));
    // The read texts join each figure to its currency through Con_Valuta, so the figure and its
    // unit are read together.
    lblRisultato->Imposta_Testo_Letto(Con_Valuta(Calcolatrice.Testo_risultato(), Linea.ValPrinc));
    lblRisultatoConv->Imposta_Testo_Letto(Con_Valuta(Linea.RisultatoConv, Linea.ValSec));
    const auto& Righe = Calcolatrice.Registro();
    const int N = static_cast<int>(Righe.size());
    // Rows are reset only when the count has changed.
    if (dbsgRegInt->rowCount() != N) dbsgRegInt->setRowCount(N);
    // The value matrix has three columns for the grid's two: column 2 keeps each row's Indice,
    // which no visible column shows.
    dbsgRegInt->Imposta_Matrice(3, N);
    for (int I = 0; I < N; ++I) {
        const TRigaRegistro& Riga = Righe[static_cast<std::size_t>(I)];
        dbsgRegInt->setCell(0, I, QString::fromStdString(Riga.Importo));
        dbsgRegInt->setCell(1, I, QString::fromStdString(Riga.Simbolo));
        dbsgRegInt->Matrice_Valori[2][static_cast<std::size_t>(I)] = QString::number(Riga.Indice);
    }
    // Cells are painted by dbsgRegIntDrawCell, so the viewport is repainted to show the new texts.
    dbsgRegInt->viewport()->update();
}

void TfrmCalcolatrice::Imposta_Display_Cambio() {
    const bool Conversione = Cambio.LineaVisibile();
    const bool Dpi96 = Servizi_.Schermo.Punti_per_pollice() == 96;
    // The row count from Cambio is kept in the engine as well as in the grid.
    Calcolatrice.Righe_registro = Cambio.RigheRegistro();
    dbsgRegInt->setRowCount(Calcolatrice.Righe_registro);
    // With the conversion line at 96 dpi, the grid is 56 high and lblRisultato and lblValPrinc sit
    // at y 56 and 60; at other densities they sit at 61 and 65. Without the line the grid grows to
    // 75 and the two labels drop to 74 and 78, into the space of the hidden conversion labels.
    dbsgRegInt->resize(dbsgRegInt->width(), Conversione ? 56 : 75);
    lblRisultato->move(lblRisultato->x(), Conversione ? (Dpi96 ? 56 : 61) : 74);
    lblValPrinc->move(lblValPrinc->x(), Conversione ? (Dpi96 ? 60 : 65) : 78);
    lblRisultatoConv->setVisible(Conversione);
    lblValSec->setVisible(Conversione);
}

void TfrmCalcolatrice::Imposta_Colori() {
    // A negative index means the chosen scheme was not found, and every widget keeps its present
    // colours.
    const int I = Cerca_Colorazione(Colorazioni, Impostazioni.Tipo_colorazione);
    if (I >= 0) {
        const TColorazione& Schema = Colorazioni[static_cast<std::size_t>(I)];
        const QPalette& Base = palette();
        // Each scheme colour is resolved against the window palette, and any that comes back
        // invalid is skipped by the two helpers.
        const QColor Sfondo = Colore_Qt(Schema.Colore_Sfondo_Display, Base);
        Colore_Sfondo(pnlRisultato, Sfondo);
        // setColor has no validity check of its own, so the test is made before it.
        if (Sfondo.isValid()) dbsgRegInt->setColor(Sfondo);
        // lblRisultato fills its own background (set in Crea_Display), so it needs the display
        // colour too.
        Colore_Sfondo(lblRisultato, Sfondo);
        Colore_Sfondo(pnlIcone, Colore_Qt(Schema.Colore_Barra_Icone, Base));
        const QColor Cifre = Colore_Qt(Schema.Colore_Cifre, Base);
        Colore_Testo(lblRisultato, Cifre);
        Colore_Testo(lblValPrinc, Cifre);
        const QColor Conv = Colore_Qt(Schema.Colore_Cifre_Conv, Base);
        Colore_Testo(lblRisultatoConv, Conv);
        Colore_Testo(lblValSec, Conv);
    }
    // The viewport is repainted even without a scheme.
    dbsgRegInt->viewport()->update();
}

void TfrmCalcolatrice::dbsgRegIntDrawCell(int ACol, int ARow, const QRect& Rect) {
    // The scheme is looked up again for every cell. When none matches, an invalid QColor is passed
    // as the text colour.
    const int I = Cerca_Colorazione(Colorazioni, Impostazioni.Tipo_colorazione);
    const QColor Cifre =
        I >= 0 ? Colore_Qt(Colorazioni[static_cast<std::size_t>(I)].Colore_Cifre, palette())
               : QColor();
    // Selection and focus are ignored: no register row is ever highlighted.
    TA_DBStringGrid::Disegna_Testo(dbsgRegInt, ACol, ARow, Rect, {}, 1, 0, Cifre, QColor(), -1);
}

bool TfrmCalcolatrice::Imposta_Lingua() {
    // An unknown language returns false before anything changes.
    const std::optional<TLingua> Lingua = Cerca_Lingua(Impostazioni.Lingua_attuale);
    if (!Lingua) return false;
    const TTestiCalcolatrice& T = Testi_Calcolatrice(*Lingua);
    Traduzioni_.Imposta(*Lingua);
    imgNastro->setToolTip(Testo_Catalogo(T.imgNastro_Hint));
    imgCopia->setToolTip(Testo_Catalogo(T.imgCopia_Hint));
    imgIncolla->setToolTip(Testo_Catalogo(T.imgIncolla_Hint));
    imgMail->setToolTip(Testo_Catalogo(T.imgMail_Hint));
    imgCambioConv->setToolTip(Testo_Catalogo(T.imgCambioConv_Hint));
    Pulsante("btnCe")->setToolTip(Testo_Catalogo(T.btnCe_Hint));
    Pulsante("btnBack")->setToolTip(Testo_Catalogo(T.btnBack_Hint));
    Pulsante("btnCambioSegno")->setToolTip(Testo_Catalogo(T.btnCambioSegno_Hint));
    Pulsante("btnProp")->setToolTip(Testo_Catalogo(T.btnProp_Hint));
    Pulsante("btnHelp")->setToolTip(Testo_Catalogo(T.btnHelp_Hint));
    // The three size icons share one tooltip.
    for (TImmagine* Icona : {imgChiuso, imgAperto, imgSenzaBanner})
        Icona->setToolTip(Testo_Catalogo(T.Dimensione_Hint));
    imgTopMost->setToolTip(Testo_Catalogo(T.imgTopMost_Hint));
    imgNormal->setToolTip(Testo_Catalogo(T.imgNormal_Hint));
    imgMinimize->setToolTip(Testo_Catalogo(T.imgMinimize_Hint));
    Contesto_Guida = T.Contesto_Guida;
    // Testi_ is kept for Aggiorna_Suggerimenti_IVA, which rebuilds the VAT hints from it.
    Testi_ = &T;
    Calcolatrice.Parole = Parole_Operazioni(T);
    // The VAT button faces change with the language: each icon is looked up by its catalogue text
    // and shown at 20 by 16, wider than the other key icons.
    for (const auto& [Nome, Faccia] : {std::pair{"btnAggIVA", T.btnAggIVA_Faccia},
                                       std::pair{"btnTogliIVA", T.btnTogliIVA_Faccia}}) {
        QToolButton* Bottone = Pulsante(Nome);
        Bottone->setIcon(Icona_Programma(Testo_Catalogo(Faccia)));
        Bottone->setIconSize({20, 16});
    }
    // This runs last, so every tooltip set above is in place when the accessible descriptions copy
    // them.
    Imposta_Nomi_Accessibili(Nomi_Accessibili(*Lingua));
    return true;
}

void TfrmCalcolatrice::Aggiorna_Suggerimenti_IVA() {
    // Nothing can be built before a language has been applied.
    if (Testi_ == nullptr) return;
    // The hints are built from the current VAT percentage and separators, so they are only as
    // fresh as the last call.
    const std::pair<const char*, std::string> Suggerimenti[] = {
        {"btnAggIVA", Hint_AggIVA(*Testi_, Calcolatrice.Percentuale_IVA, Calcolatrice.Separatori)},
        {"btnTogliIVA",
         Hint_TogliIVA(*Testi_, Calcolatrice.Percentuale_IVA, Calcolatrice.Separatori)},
    };
    for (const auto& [Nome, Suggerimento] : Suggerimenti) {
        Pulsante(Nome)->setToolTip(QString::fromStdString(Suggerimento));
        // The description repeats the tooltip just set.
        Pulsante(Nome)->setAccessibleDescription(Pulsante(Nome)->toolTip());
    }
    // Without accessible names yet, the tooltips are updated but the names are not.
    if (Nomi_ == nullptr) return;
    const auto& Sep = Calcolatrice.Separatori;
    Pulsante("btnAggIVA")
        ->setAccessibleName(
            QString::fromStdString(Nome_AggIVA(*Nomi_, Calcolatrice.Percentuale_IVA, Sep)));
    Pulsante("btnTogliIVA")
        ->setAccessibleName(
            QString::fromStdString(Nome_TogliIVA(*Nomi_, Calcolatrice.Percentuale_IVA, Sep)));
}

// A screen reader reads each part by what it shows or does, and the hint as its description.
void TfrmCalcolatrice::Imposta_Nomi_Accessibili(const TNomiAccessibili& N) {
    // Nomi_ keeps a pointer to N for later calls of Aggiorna_Suggerimenti_IVA.
    Nomi_ = &N;
    // The VAT buttons are not in this list; their names depend on the percentage and come from
    // Aggiorna_Suggerimenti_IVA.
    const std::pair<QWidget*, std::string_view> Nomi[] = {
        {pnlRisultato, N.Display},
        {lblRisultato, N.Risultato},
        {lblRisultatoConv, N.Conversione},
        {dbsgRegInt, N.Registro},
        {Pulsante("btnCe"), N.btnCe},
        {Pulsante("btnBack"), N.btnBack},
        {Pulsante("btnDiviso"), N.btnDiviso},
        {Pulsante("btnPer"), N.btnPer},
        {Pulsante("btnPerc"), N.btnPerc},
        {Pulsante("btnPiu"), N.btnPiu},
        {Pulsante("btnMeno"), N.btnMeno},
        {Pulsante("btnCambioSegno"), N.btnCambioSegno},
        {Pulsante("btnVirgola"), N.btnVirgola},
        {Pulsante("btnUguale"), N.btnUguale},
        {Pulsante("btnProp"), N.btnProp},
        {Pulsante("btnHelp"), N.btnHelp},
        {imgNastro, N.imgNastro},
        {imgCopia, N.imgCopia},
        {imgIncolla, N.imgIncolla},
        {imgMail, N.imgMail},
        {imgCambioConv, N.imgCambioConv},
        {imgChiuso, N.Dimensione},
        {imgAperto, N.Dimensione},
        {imgSenzaBanner, N.Dimensione},
        {imgTopMost, N.imgTopMost},
        {imgNormal, N.imgNormal},
        {imgMinimize, N.imgMinimize},
        {imgBanner, N.imgBanner},
    };
    for (const auto& [Widget, Nome] : Nomi) {
        Widget->setAccessibleName(Testo_Catalogo(Nome));
        // Each description is the widget's current tooltip, which is empty where none was set.
        Widget->setAccessibleDescription(Widget->toolTip());
    }
    // The VAT buttons get their tooltips, descriptions and names last, from the current
    // percentage.
    Aggiorna_Suggerimenti_IVA();
}
