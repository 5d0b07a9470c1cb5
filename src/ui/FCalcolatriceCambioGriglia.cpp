// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange grid of the options window: filling, drawing, choosing the pair and editing the
// names and rates.

#include "FCalcolatriceCambio.h"

#include "components/A_DBStringGrid.h"
#include "config/Impostazioni.h"
#include "conversion/Conversioni.h"
#include "core/Calcolatrice.h"

// The grid is rebuilt from Cambio.Conversioni, so the number of rows follows the vector's size,
// plus the heading row 0.
void TfrmCalcolatriceCambio::Imposta_dbsgCambi() {
    const std::vector<TConversione>& Conversioni = Stato_.Cambio.Conversioni;
    const int N = static_cast<int>(Conversioni.size());
    dbsgCambi->Imposta_Matrice(4, N);
    dbsgCambi->qt_righe_Nette = N;
    dbsgCambi->Svuota_Celle();
    dbsgCambi->setRowCount(N + 1);
    // The headings come from Intestazioni_, which Imposta_Lingua fills in the current language.
    for (int C = 0; C < 4; ++C)
        dbsgCambi->setCell(C, 0, Intestazioni_[static_cast<std::size_t>(C)]);
    const TSeparatori& Sep = Stato_.Calcolatrice.Separatori;
    auto& M = dbsgCambi->Matrice_Valori;
    // Matrice_Valori is indexed column first, then pair; column 0 gets no text here, since it is
    // drawn as a check.
    for (std::size_t I = 0; I < Conversioni.size(); ++I) {
        const TConversione& Coppia = Conversioni[I];
        M[1][I] = QString::fromStdString(Coppia.Valuta_Primaria);
        M[2][I] = QString::fromStdString(Coppia.Valuta_Secondaria);
        // For a pair A to B the third column reads "1 A = " then the multiplier as
        // Testo_Moltiplicatore writes it with the current separators, then " B".
        M[3][I] = QString::fromStdString("1 " + Coppia.Valuta_Primaria + " = " +
                                         Testo_Moltiplicatore(Coppia.Moltiplicatore, Sep) + " " +
                                         Coppia.Valuta_Secondaria);
        for (std::size_t C = 0; C < 4; ++C)
            dbsgCambi->setCell(static_cast<int>(C), static_cast<int>(I) + 1, M[C][I]);
    }
}

void TfrmCalcolatriceCambio::dbsgCambiDrawCell(int ACol, int ARow, const QRect& Rect) {
    // Text is black on an enabled grid and grey once the conversion is switched off.
    const QColor Testo = dbsgCambi->isEnabled() ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80);
    // Selected and focused cells look like the others.
    if (ACol == 0 && ARow > 0)
        TA_DBStringGrid::Disegna_Check(true, ARow - 1 == Stato_.Cambio.Numero_conversione, QColor(),
                                       0, 2, {}, Rect, dbsgCambi, true);
    else if (ACol == 0)
        TA_DBStringGrid::Disegna_Testo(dbsgCambi, ACol, ARow, Rect, {}, 2, 0, Testo, QColor(), -1);
    else
        TA_DBStringGrid::Disegna_Testo(dbsgCambi, ACol, ARow, Rect, {}, 0, 5, Testo, QColor(), -1);
}

void TfrmCalcolatriceCambio::dbsgCambiClick() {
    // Moving the current cell while the window is prepared raises clicks too.
    if (Mostra_on_) return;
    // A click in columns 1 to 3 opens the editor on that cell instead of choosing a pair.
    if (dbsgCambi->col() != 0) {
        dbsgCambi->setEditorMode(true);
        return;
    }
    // Row 3 chooses the pair at index 2; the rebuild and repaint move the tick to it.
    Stato_.Cambio.Numero_conversione = dbsgCambi->row() - 1;
    Imposta_dbsgCambi();
    dbsgCambi->viewport()->update();
}

void TfrmCalcolatriceCambio::dbsgCambiGetEditText(int ACol, int ARow, QString& Value) {
    const int I = ARow - 1;
    // Only column 3 is changed, and only for an existing pair; the other columns keep the cell's
    // own text.
    if (ACol != 3 || I < 0 || I >= static_cast<int>(Stato_.Cambio.Conversioni.size())) return;
    // The editor gets the bare multiplier, not the whole "1 A = ... B" line, so that only a number
    // is edited.
    Value = QString::fromStdString(
        Testo_Moltiplicatore(Stato_.Cambio.Conversioni[static_cast<std::size_t>(I)].Moltiplicatore,
                             Stato_.Calcolatrice.Separatori));
}

void TfrmCalcolatriceCambio::dbsgCambiSetEditText(int ACol, int ARow, const QString& Value) {
    // The editor hands over its text at every change; only the text it ends with is taken.
    if (dbsgCambi->editorMode()) return;
    const int I = ARow - 1;
    // Rows outside the pairs, such as the heading row, are ignored.
    if (I < 0 || I >= static_cast<int>(Stato_.Cambio.Conversioni.size())) return;
    TConversione& Coppia = Stato_.Cambio.Conversioni[static_cast<std::size_t>(I)];
    switch (ACol) {
    case 1: Coppia.Valuta_Primaria = Value.toStdString(); break;
    case 2: Coppia.Valuta_Secondaria = Value.toStdString(); break;
    // The multiplier changes only when the reading gives 1; otherwise it keeps its old value, and
    // the rebuild puts the old text back.
    case 3:
        if (const TMoltiplicatoreLetto Letto =
                Testo_In_Moltiplicatore(Value.toStdString(), Stato_.Calcolatrice.Separatori);
            Letto.Risultato == 1)
            Coppia.Moltiplicatore = Letto.Valore;
        break;
    // Column 0 is never edited, so no rebuild is needed for it.
    default: return;
    }
    // Scrittura_on is lowered while the grid is rebuilt from the pairs and raised again
    // afterwards; FormCloseQuery also raises it before closing the editor.
    dbsgCambi->Scrittura_on = false;
    Imposta_dbsgCambi();
    dbsgCambi->Scrittura_on = true;
}
