// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three grids set up as the windows set them up (register, tape, exchange table), with the
// owner-draw handlers those windows give them, for the tests and the snapshot tool.

#include "components/A_DBStringGrid.h"

#include <QPainter>
#include <QStringList>

#include <vector>

// Four rows of 14 give the height of 56. Columns of 229 + 49 = 278 fit the 279 width, and column 1
// is the one stretched to fill it.
inline void Configura_Registro(TA_DBStringGrid& g, const QColor& Cifre, const QColor& Sfondo) {
    g.setObjectName("dbsgRegInt");
    g.setBorder(false);
    g.setScrollBars(TBarreScorrimento::Nessuna);
    g.setGridLineWidth(0);
    g.setColCount(2);
    g.setRowCount(4);
    g.setFixedCols(0);
    g.setFixedRows(0);
    g.setDefaultRowHeight(14);
    g.setColWidth(0, 229);
    g.setColWidth(1, 49);
    g.setOptions(TOpzioneGriglia::RowSelect);
    g.setDefaultDrawing(false);
    g.Colonna_espansa = 1;
    g.setColor(Sfondo);
    g.resize(279, 56);
    // Cifre is captured by value. The state passed is empty, so selection colours are never used.
    // The digits are right-aligned (1) with no margin.
    g.OnDrawCell = [Cifre](TStringGrid* s, int c, int r, const QRect& Rc, TStatiCella) {
        TA_DBStringGrid::Disegna_Testo(s, c, r, Rc, {}, 1, 0, Cifre, QColor(), -1);
    };
}

// Column 0 is the one stretched. The right strip is shown beside the vertical scroll bar.
inline void Configura_Nastro(TA_DBStringGrid& g) {
    g.setObjectName("dbsgOper");
    g.setScrollBars(TBarreScorrimento::Verticale);
    g.setGridLineWidth(0);
    g.setColCount(2);
    g.setRowCount(3);
    g.setFixedCols(0);
    g.setFixedRows(0);
    g.setDefaultRowHeight(14);
    g.setColWidth(0, 178);
    g.setColWidth(1, 50);
    g.setOptions(TOpzioneGriglia::RowSelect | TOpzioneGriglia::ThumbTracking);
    g.setDefaultDrawing(false);
    g.Colonna_espansa = 0;
    g.Bordo_Destro_on = true;
    g.resize(248, 224);
    g.OnDrawCell = [](TStringGrid* s, int c, int r, const QRect& Rc, TStatiCella) {
        auto* t = static_cast<TA_DBStringGrid*>(s);
        // Only the last row, the total, is made bold before the shared right-aligned drawing with
        // margin 5.
        if (r == t->rowCount() - 1) {
            QFont f = t->Canvas()->font();
            f.setBold(true);
            t->Canvas()->setFont(f);
        }
        TA_DBStringGrid::Disegna_Testo(s, c, r, Rc, {}, 1, 5, QColor(), QColor(), -1);
    };
}

inline void Riempi_Nastro(TA_DBStringGrid& g,
                          const std::vector<std::pair<QString, QString>>& Righe) {
    const int N = static_cast<int>(Righe.size());
    // The matrix is sized before writing, since it is indexed by column and then row. Matrix and
    // cells are filled with the same strings. An empty vector gives zero rows.
    g.Imposta_Matrice(2, N);
    g.qt_righe_Nette = N;
    g.setRowCount(N);
    for (int i = 0; i < N; ++i) {
        g.Matrice_Valori[0][static_cast<size_t>(i)] = Righe[static_cast<size_t>(i)].first;
        g.Matrice_Valori[1][static_cast<size_t>(i)] = Righe[static_cast<size_t>(i)].second;
        g.setCell(0, i, Righe[static_cast<size_t>(i)].first);
        g.setCell(1, i, Righe[static_cast<size_t>(i)].second);
    }
}

// The exchange table; Attiva is the row (0-based pair) that carries the tick.
inline void Configura_Cambi(TA_DBStringGrid& g, const int* Attiva) {
    // Attiva is read at every draw. The int must outlive the grid's painting, and changing it
    // moves the tick at the next repaint.
    g.setObjectName("dbsgCambi");
    g.setScrollBars(TBarreScorrimento::Verticale);
    g.setColCount(4);
    g.setRowCount(6);
    g.setFixedCols(0);
    g.setFixedRows(1);
    g.setDefaultRowHeight(15);
    g.setColWidth(0, 56);
    g.setColWidth(1, 59);
    g.setColWidth(2, 62);
    g.setColWidth(3, 242);
    g.setOptions(TOpzioneGriglia::FixedVertLine | TOpzioneGriglia::FixedHorzLine |
                 TOpzioneGriglia::VertLine | TOpzioneGriglia::HorzLine | TOpzioneGriglia::Editing |
                 TOpzioneGriglia::ThumbTracking);
    g.setDefaultDrawing(false);
    g.Colonna_espansa = 3;
    g.Bordo_Destro_on = true;
    g.resize(443, 99);
    g.OnDrawCell = [Attiva](TStringGrid* s, int c, int r, const QRect& Rc, TStatiCella St) {
        // Clears the selected and focused states so no highlight colours are used; the fixed state
        // is kept.
        St &= ~(TStatiCella(TStatoCella::Selezionata) | TStatoCella::Focalizzata);
        const QColor Testo = s->isEnabled() ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80);
        // Row 0 is the fixed header, so data row r holds pair r - 1. Column 0 draws the tick, the
        // header is centred (2), and the other columns are left-aligned (0) with margin 5.
        if (c == 0 && r > 0)
            TA_DBStringGrid::Disegna_Check(true, r - 1 == *Attiva, QColor(), 0, 2, St, Rc, s, true);
        else if (c == 0)
            TA_DBStringGrid::Disegna_Testo(s, c, r, Rc, St, 2, 0, Testo, QColor(), -1);
        else
            TA_DBStringGrid::Disegna_Testo(s, c, r, Rc, St, 0, 5, Testo, QColor(), -1);
    };
}

inline void Riempi_Cambi(TA_DBStringGrid& g) {
    const QStringList Intestazioni{"Selez", "Valuta 1", "Valuta 2", "Tasso di cambio"};
    const QStringList V1{"Eur", "Eur", "Eur", "Usd", "Eur"};
    const QStringList V2{"Lit", "Usd", "Gbp", "Eur", "Chf"};
    const QStringList Tassi{"1936,27", "1,08", "0,86", "0,93", "0,95"};
    // Five pairs plus the header row give six grid rows. Svuota_Celle clears earlier contents
    // before refilling.
    g.Imposta_Matrice(4, 5);
    g.qt_righe_Nette = 5;
    g.Svuota_Celle();
    g.setRowCount(6);
    for (int c = 0; c < 4; ++c)
        g.setCell(c, 0, Intestazioni[c]);
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<size_t>(i);
        g.Matrice_Valori[1][k] = V1[i];
        g.Matrice_Valori[2][k] = V2[i];
        // For example, pair 1 gives "1 Eur = 1,08 Usd".
        g.Matrice_Valori[3][k] = "1 " + V1[i] + " = " + Tassi[i] + " " + V2[i];
        for (int c = 0; c < 4; ++c)
            g.setCell(c, i + 1, g.Matrice_Valori[static_cast<size_t>(c)][k]);
    }
}
