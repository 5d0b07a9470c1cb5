// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's grid: the plain string grid plus drawing routines per kind of cell (text, tick box,
// picture), a column that takes the spare width, a strip at the right edge, a fixed standard font,
// the owner's table of cell values, and editing whose text reaches a cell only when the edit is
// committed. The owner fills the cells and decides in its events what may be selected and edited.
// Binding to a database is deliberately absent.

#include "platform/StringGrid.h"

#include <QFont>
#include <QImage>

#include <functional>
#include <vector>

class TA_DBStringGrid;

// The pictures all grids share; loaded with the first grid and released with the last.
enum class TImmagineGriglia { CHECK_NORM, CHECK_SEL, UNCHECK_NORM, UNCHECK_SEL };

// The in-place editor of TA_DBStringGrid: flat, one point smaller than the grid's font, and with
// its own rules for the keys it hands to the grid.
class TA_InplaceEdit : public TInplaceEditor {
    Q_OBJECT
public:
    explicit TA_InplaceEdit(TA_DBStringGrid* Griglia);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool Cursore_A_Destra() const;
    bool Cursore_A_Sinistra() const;
    TA_DBStringGrid* Griglia_;
};

class TA_DBStringGrid : public TStringGrid {
    Q_OBJECT
public:
    explicit TA_DBStringGrid(QWidget* parent = nullptr);
    ~TA_DBStringGrid() override;

    // Family standing in for the Windows faces of the standard font.
    static constexpr const char* FAMIGLIA_FONT = "DejaVu Sans";
    static QFont Font_Standard(int Pixel_per_pollice);
    static QFont Font_Editor(int Pixel_per_pollice);

    // Events (colours: an invalid QColor stands for "no colour", leaving the default in place).
    std::function<void(TA_DBStringGrid* Sender, bool& can_edit_on)> OnEditor_on;
    std::function<void(QChar Key, bool& Accept_on)> OnCanEditAcceptKey;
    std::function<void(TA_DBStringGrid* Sender)> OnResize;

    QColor Colore_Testo_Sel = Qt::black;
    QColor Colore_Back_Sel = Qt::black;
    bool Bordo_Destro_on = false;
    int Colonna_espansa = 0;
    bool Avanza_con_invio_on = false;
    bool Lascia_zero_in_edit_on = false;
    int Editor_MaxLength = 0;

    int qt_righe_Nette = 0;
    std::vector<std::vector<QString>> Matrice_Valori; // [colonna][riga dati]
    QWidget* pnlBordoDestro = nullptr;
    bool Tema_Attivo = false;

    // The commit gate: while false, texts the editor hands over are dropped.
    bool Scrittura_on = true;
    bool Editor_Visibile = false;

    int Imposta_Matrice(int colonne, int righe);
    void Svuota_Celle();
    void Nascondi_Editor();

    static int Disegna_Testo(TStringGrid* Sender, int ACol, int ARow, const QRect& Rect,
                             TStatiCella State, int Allineamento, int Margine,
                             const QColor& Colore_Testo, const QColor& Colore_Sfondo,
                             int Larghezza);
    static int Disegna_Check(bool Mostra, bool Spuntato, const QColor& Colore_Sfondo, int Margine,
                             int Allineamento, TStatiCella State, const QRect& Rect,
                             TStringGrid* Sender, bool Riempi);
    static int Disegna_Bitmap(const QImage& Bitmap, bool Riempi, const QColor& Colore_Sfondo,
                              int Margine, int Allineamento, TStatiCella State, const QRect& Rect,
                              TStringGrid* Sender);

    // Null while no grid lives.
    static const QImage* Immagine(TImmagineGriglia Quale);

    int Larghezza_Striscia() const { return LarghezzaStriscia_; }
    // Screen density the font follows; 0 means the screen's own.
    void Imposta_Pixel_per_Pollice(int ppi) { PpiImposti_ = ppi; }
    int Pixel_per_Pollice() const;

    // Whether a cell text reads as an amount of zero (the rule that empties a selected cell).
    static bool Testo_Vale_Zero(const QString& Testo, const QString& Separatore_Sistema);

    void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void KeyPress(QChar& Key) override;

protected:
    bool CanEditShow() override;
    QString GetEditText(int c, int r) override;
    void SetEditText(int c, int r, const QString& Testo) override;
    bool SelectCell(int c, int r) override;
    bool CanEditAcceptKey(QChar Key) override;
    TInplaceEditor* CreateEditor() override;
    void DrawCell(QPainter& p, int c, int r, const QRect& Rect, TStatiCella State) override;
    void MouseDown(Qt::MouseButton b, Qt::KeyboardModifiers m, const QPoint& p) override;
    void MouseUp(Qt::MouseButton b, Qt::KeyboardModifiers m, const QPoint& p) override;
    void DoExit() override;
    void Paint(QPainter& p) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class TA_InplaceEdit;
    static QColor Sfondo_Cella(const TA_DBStringGrid* g, TStatiCella State,
                               const QColor& Colore_Sfondo);
    static int Offset_X(int Allineamento, int Libero, int Margine);
    void Posiziona_Striscia();
    void Striscia_Dopo_Paint();
    bool Accetta(int c, int r);
    void Vai_A(int c, int r);
    void Riporta_Testo_Editor();
    void Tab(bool Indietro);

    int LarghezzaStriscia_ = 0;
    int PpiImposti_ = 0;
    bool Paint_Iniziato_ = false;
    bool Eventi_Selezione_on_ = true;
    bool Eventi_Testo_Editor_on_ = false;
    bool Eventi_Cella_on_ = true;
    bool Cella_Modificabile_on_ = false;
    int Col_Cliccata_ = -1;
    int Riga_Cliccata_ = -1;
};
