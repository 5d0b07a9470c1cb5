// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StringGrid.h"

#include "platform/StringGridAccessibile.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <numeric>

// ---------------------------------------------------------------------------------------------
// TStringGrid

TStringGrid::TStringGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    // A function-local static is initialised only once, so the accessibility factory is installed
    // by the first grid built and never again.
    static const bool Registrata = [] {
        QAccessible::installFactory(Griglia_Accessibile);
        return true;
    }();
    (void)Registrata;
    // By default lines are drawn in both the fixed and the data areas; editing, row selection and
    // thumb tracking are off.
    Opzioni_ = TOpzioneGriglia::FixedVertLine | TOpzioneGriglia::FixedHorzLine |
               TOpzioneGriglia::VertLine | TOpzioneGriglia::HorzLine;
    Colore_ = palette().color(QPalette::Base);
    ColoreFisso_ = palette().color(QPalette::Button);
    ColoreTesto_ = palette().color(QPalette::Text);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    setBorder(true);
    setScrollBars(TBarreScorrimento::Entrambe);
    // The counts are set before the fixed counts because setFixedCols and setFixedRows clamp to
    // the count minus one.
    setColCount(5);
    setRowCount(5);
    setFixedCols(1);
    setFixedRows(1);
    // The slot listens to the application-wide focus signal; the destructor removes this
    // connection explicitly.
    connect(qApp, &QApplication::focusChanged, this, &TStringGrid::Focus_Cambiato);
}

TStringGrid::~TStringGrid() {
    disconnect(qApp, &QApplication::focusChanged, this, &TStringGrid::Focus_Cambiato);
}

// At least one column is kept. New columns get LarghezzaStd_ and an empty cell for every existing
// row. Fixed columns stay at least one below the count. Example: 5 columns with 1 fixed, then
// setColCount(1), leaves 0 fixed and Col_ 0.
void TStringGrid::setColCount(int n) {
    n = std::max(n, 1);
    const bool Cambia = n != colCount();
    Larghezze_.resize(static_cast<size_t>(n), LarghezzaStd_);
    Celle_.resize(static_cast<size_t>(n), std::vector<QString>(Altezze_.size()));
    FixedCols_ = std::min(FixedCols_, n - 1);
    // An editor on a removed column is dropped without writing its text back, since its cell is
    // gone.
    if (ColEditor_ >= n) Nascondi_Senza_Salvare();
    Col_ = std::clamp(Col_, FixedCols_, n - 1);
    LeftCol_ = std::clamp(LeftCol_, FixedCols_, n - 1);
    Aggiorna_Barre();
    viewport()->update();
    // Announced only when the count really changed and the grid is shown.
    if (Cambia && isVisible()) Annuncia_Nuove_Dimensioni(this);
}

// Celle_ is indexed column first, so each column's vector is resized to the new row count.
void TStringGrid::setRowCount(int n) {
    n = std::max(n, 1);
    const bool Cambia = n != rowCount();
    Altezze_.resize(static_cast<size_t>(n), AltezzaStd_);
    for (auto& Colonna : Celle_)
        Colonna.resize(static_cast<size_t>(n));
    FixedRows_ = std::min(FixedRows_, n - 1);
    if (RowEditor_ >= n) Nascondi_Senza_Salvare();
    Row_ = std::clamp(Row_, FixedRows_, n - 1);
    TopRow_ = std::clamp(TopRow_, FixedRows_, n - 1);
    Aggiorna_Barre();
    viewport()->update();
    if (Cambia && isVisible()) Annuncia_Nuove_Dimensioni(this);
}

void TStringGrid::setFixedCols(int n) {
    // Changing the fixed columns resets the horizontal scroll to the first scrollable column.
    FixedCols_ = std::clamp(n, 0, colCount() - 1);
    Col_ = std::max(Col_, FixedCols_);
    LeftCol_ = FixedCols_;
    horizontalScrollBar()->setValue(0);
    Aggiorna_Barre();
    viewport()->update();
}

void TStringGrid::setFixedRows(int n) {
    FixedRows_ = std::clamp(n, 0, rowCount() - 1);
    Row_ = std::max(Row_, FixedRows_);
    TopRow_ = FixedRows_;
    verticalScrollBar()->setValue(0);
    Aggiorna_Barre();
    viewport()->update();
}

// Out-of-range columns measure 0, so geometry loops can ask for any index.
int TStringGrid::colWidth(int c) const {
    return c >= 0 && c < colCount() ? Larghezze_[static_cast<size_t>(c)] : 0;
}

void TStringGrid::setColWidth(int c, int w) {
    if (c < 0 || c >= colCount()) return;
    // Negative widths become 0, and an open editor is moved to the current cell's new rectangle.
    Larghezze_[static_cast<size_t>(c)] = std::max(w, 0);
    Aggiorna_Barre();
    if (Editor_ && Editor_->isVisible()) Editor_->setGeometry(cellRect(Col_, Row_));
    viewport()->update();
}

int TStringGrid::rowHeight(int r) const {
    return r >= 0 && r < rowCount() ? Altezze_[static_cast<size_t>(r)] : 0;
}

void TStringGrid::setRowHeight(int r, int h) {
    if (r < 0 || r >= rowCount()) return;
    Altezze_[static_cast<size_t>(r)] = std::max(h, 0);
    Aggiorna_Barre();
    viewport()->update();
}

void TStringGrid::setDefaultRowHeight(int h) {
    AltezzaStd_ = std::max(h, 0);
    // Overwrites every row's height, including heights set one by one with setRowHeight.
    std::fill(Altezze_.begin(), Altezze_.end(), AltezzaStd_);
    Aggiorna_Barre();
    viewport()->update();
}

void TStringGrid::setGridLineWidth(int w) {
    SpessoreLinee_ = std::max(w, 0);
    Aggiorna_Barre();
    viewport()->update();
}

void TStringGrid::setOptions(TOpzioniGriglia o) {
    Opzioni_ = o;
    // With tracking off, the grid scrolls only when the scroll bar thumb is released.
    verticalScrollBar()->setTracking(o.testFlag(TOpzioneGriglia::ThumbTracking));
    horizontalScrollBar()->setTracking(o.testFlag(TOpzioneGriglia::ThumbTracking));
    // Turning Editing off closes the editor through HideEditor, which writes its text back.
    if (!o.testFlag(TOpzioneGriglia::Editing) && EditorMode_) setEditorMode(false);
    viewport()->update();
}

void TStringGrid::setScrollBars(TBarreScorrimento b) {
    Barre_ = b;
    const bool v = b == TBarreScorrimento::Verticale || b == TBarreScorrimento::Entrambe;
    const bool o = b == TBarreScorrimento::Orizzontale || b == TBarreScorrimento::Entrambe;
    setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(o ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    Aggiorna_Barre();
}

void TStringGrid::setBorder(bool Bordo_on) {
    Bordo_on_ = Bordo_on;
    if (Bordo_on)
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    else
        setFrameStyle(QFrame::NoFrame);
}

bool TStringGrid::Cella_Valida(int c, int r) const {
    return c >= 0 && c < colCount() && r >= 0 && r < rowCount();
}

QString TStringGrid::cell(int c, int r) const {
    if (!Cella_Valida(c, r)) return {};
    return Celle_[static_cast<size_t>(c)][static_cast<size_t>(r)];
}

void TStringGrid::setCell(int c, int r, const QString& Testo) {
    if (!Cella_Valida(c, r)) return;
    Celle_[static_cast<size_t>(c)][static_cast<size_t>(r)] = Testo;
    // Only this cell repaints. cellRect is empty when the cell is scrolled out, and then nothing
    // repaints.
    viewport()->update(cellRect(c, r));
    // An editor open on the cell shows the new text, as the grid offers it to the editor.
    if (Editor_ && c == ColEditor_ && r == RowEditor_ && Editor_->isVisible()) {
        Editor_->Carica_Testo(GetEditText(c, r));
        Editor_->selectAll();
    }
}

void TStringGrid::setColor(const QColor& c) {
    Colore_ = c;
    viewport()->update();
}
void TStringGrid::setFixedColor(const QColor& c) {
    ColoreFisso_ = c;
    viewport()->update();
}
void TStringGrid::setFontColor(const QColor& c) {
    ColoreTesto_ = c;
    viewport()->update();
}

// --- geometry ---

int TStringGrid::Pixel_Testo_X(int c) const {
    // Fixed columns sit at the left edge, and the scrolled columns follow from LeftCol_. Example:
    // widths of 64, lines of 1, one fixed column, LeftCol_ 3. Column 4 starts at 65 + 65 = 130.
    int x = 0;
    for (int i = 0; i < FixedCols_ && i < c; ++i)
        x += colWidth(i) + SpessoreLinee_;
    if (c < FixedCols_) return x;
    for (int i = LeftCol_; i < c; ++i)
        x += colWidth(i) + SpessoreLinee_;
    return x;
}

QRect TStringGrid::cellRect(int c, int r) const {
    if (!Cella_Valida(c, r)) return {};
    // Columns and rows scrolled past the left or the top have no rectangle.
    if (c >= FixedCols_ && c < LeftCol_) return {};
    if (r >= FixedRows_ && r < TopRow_) return {};
    const int x = Pixel_Testo_X(c);
    int y = 0;
    for (int i = 0; i < FixedRows_ && i < r; ++i)
        y += rowHeight(i) + SpessoreLinee_;
    const int Altezza = viewport()->height();
    // Stops at the bottom of the view: filling a long grid asks for every cell's rectangle.
    if (r >= FixedRows_)
        for (int i = TopRow_; i < r && y < Altezza; ++i)
            y += rowHeight(i) + SpessoreLinee_;
    // A cell starting beyond the view gets an empty rectangle, which callers skip. A partly
    // visible cell keeps its full size and is clipped by the viewport.
    if (x >= viewport()->width() || y >= Altezza) return {};
    return QRect(x, y, colWidth(c), rowHeight(r));
}

bool TStringGrid::mouseToCell(const QPoint& p, int& c, int& r) const {
    c = r = -1;
    // Trova walks the cells in screen order, skipping scrolled-out ones. It measures each cell
    // with its trailing line, so a click on a grid line belongs to the cell before it.
    auto Trova = [](int v, int Fisse, int Prima, int Quante, auto Misura, int Linea) {
        int pos = 0;
        for (int i = 0; i < Quante; ++i) {
            if (i >= Fisse && i < Prima) continue;
            const int m = Misura(i) + Linea;
            if (v >= pos && v < pos + m) return i;
            pos += m;
        }
        return -1;
    };
    c = Trova(
        p.x(), FixedCols_, LeftCol_, colCount(), [this](int i) { return colWidth(i); },
        SpessoreLinee_);
    r = Trova(
        p.y(), FixedRows_, TopRow_, rowCount(), [this](int i) { return rowHeight(i); },
        SpessoreLinee_);
    // A point past the last cell on either axis gives -1 there and false.
    return c >= 0 && r >= 0;
}

// Counts the rows from Prima that fit below the fixed rows. The last row's trailing line may
// overflow the view, hence + SpessoreLinee_. Example: view 100, one fixed row of 20, rows of 20,
// lines of 1. That leaves 79, and three rows take 63; a fourth goes to -5, so 3.
int TStringGrid::Righe_Visibili_Da(int Prima) const {
    int h = viewport()->height();
    for (int i = 0; i < FixedRows_; ++i)
        h -= rowHeight(i) + SpessoreLinee_;
    int n = 0;
    for (int i = Prima; i < rowCount(); ++i) {
        h -= rowHeight(i) + SpessoreLinee_;
        if (h + SpessoreLinee_ < 0) break;
        ++n;
    }
    // At least 1, so paging and scrolling always move.
    return std::max(n, 1);
}

// The same count as Righe_Visibili_Da, for widths.
int TStringGrid::Colonne_Visibili_Da(int Prima) const {
    int w = viewport()->width();
    for (int i = 0; i < FixedCols_; ++i)
        w -= colWidth(i) + SpessoreLinee_;
    int n = 0;
    for (int i = Prima; i < colCount(); ++i) {
        w -= colWidth(i) + SpessoreLinee_;
        if (w + SpessoreLinee_ < 0) break;
        ++n;
    }
    return std::max(n, 1);
}

// Prima moves up while starting one earlier still shows every row to the end. Example: 10 rows, 1
// fixed, 3 visible. Starting at 8 shows 2 of 2 and starting at 7 shows 3 of 3, but starting at 6
// shows 3 of 4, so it stops at 7 and the range is 0 to 6.
void TStringGrid::Aggiorna_Barre() {
    // The highest top row that still fills the view from there to the last row.
    auto UltimaPrima = [](int Fisse, int Quante, auto Visibili) {
        int Prima = Quante - 1;
        while (Prima > Fisse && Visibili(Prima - 1) >= Quante - (Prima - 1))
            --Prima;
        return std::max(Prima, Fisse);
    };
    const int MaxTop =
        UltimaPrima(FixedRows_, rowCount(), [this](int p) { return Righe_Visibili_Da(p); });
    const int MaxLeft =
        UltimaPrima(FixedCols_, colCount(), [this](int p) { return Colonne_Visibili_Da(p); });
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, MaxTop - FixedRows_);
    // The page step is the number of rows visible from the current top.
    v->setPageStep(Righe_Visibili_Da(TopRow_));
    QScrollBar* o = horizontalScrollBar();
    o->setRange(0, MaxLeft - FixedCols_);
    o->setPageStep(Colonne_Visibili_Da(LeftCol_));
}

// The scroll bar clamps the value and TopRow_ is read back from it, so an out-of-range row lands
// on the nearest valid top.
void TStringGrid::setTopRow(int r) {
    verticalScrollBar()->setValue(r - FixedRows_);
    TopRow_ = FixedRows_ + verticalScrollBar()->value();
    viewport()->update();
}

// Called when either bar moves; both offsets are rebuilt from the bar values, not from the deltas.
void TStringGrid::scrollContentsBy(int, int) {
    TopRow_ = FixedRows_ + verticalScrollBar()->value();
    LeftCol_ = FixedCols_ + horizontalScrollBar()->value();
    if (Editor_ && Editor_->isVisible()) {
        const QRect Rc = cellRect(ColEditor_, RowEditor_);
        // An editor whose cell has scrolled out is moved far off the view rather than hidden, so
        // it keeps its text and focus.
        if (Rc.isEmpty())
            Editor_->move(-10000, -10000);
        else
            Editor_->setGeometry(Rc);
    }
    viewport()->update();
}

// Above the view, the row becomes the top. Below it, t climbs to the highest top that still shows
// r as the last row. Example: 3 rows visible and r 10: t goes 10, 9, 8 and stops, showing rows 8
// to 10.
void TStringGrid::Rendi_Visibile(int c, int r) {
    if (r >= FixedRows_) {
        if (r < TopRow_)
            setTopRow(r);
        else if (r >= TopRow_ + Righe_Visibili_Da(TopRow_)) {
            int t = r;
            while (t > FixedRows_ && Righe_Visibili_Da(t - 1) > r - (t - 1))
                --t;
            setTopRow(t);
        }
    }
    if (c >= FixedCols_) {
        if (c < LeftCol_)
            horizontalScrollBar()->setValue(c - FixedCols_);
        else if (c >= LeftCol_ + Colonne_Visibili_Da(LeftCol_))
            horizontalScrollBar()->setValue(c - FixedCols_);
    }
}

void TStringGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // A new size changes how many cells fit, so the ranges and page steps are recomputed.
    Aggiorna_Barre();
}

// --- painting ---

void TStringGrid::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    // Canvas_ points at the painter only while Paint runs and is null at any other time.
    Canvas_ = &p;
    Paint(p);
    Canvas_ = nullptr;
}

void TStringGrid::Disegna_Linee(QPainter& p) {
    if (SpessoreLinee_ <= 0) return;
    // Fixed lines use the palette's dark colour; data lines use a fixed light grey.
    const QColor Fisse = palette().color(QPalette::Dark);
    const QColor Dati(0xC0, 0xC0, 0xC0);
    const auto o = Opzioni_;
    const int W = viewport()->width(), H = viewport()->height();
    int AltezzaFisse = 0;
    for (int r = 0; r < FixedRows_; ++r)
        AltezzaFisse += rowHeight(r) + SpessoreLinee_;
    int LarghezzaFisse = 0;
    for (int c = 0; c < FixedCols_; ++c)
        LarghezzaFisse += colWidth(c) + SpessoreLinee_;
    // Vertical lines after each column.
    for (int c = 0, x = 0; c < colCount() && x < W; ++c) {
        // Scrolled-out columns add no width, so x follows screen positions.
        if (c >= FixedCols_ && c < LeftCol_) continue;
        x += colWidth(c);
        const bool Fissa = c < FixedCols_;
        if (o.testFlag(TOpzioneGriglia::FixedVertLine))
            p.fillRect(x, 0, SpessoreLinee_, Fissa ? H : AltezzaFisse, Fisse);
        // When fixed vertical lines are off but data lines are on, fixed columns still get a
        // data-coloured line below the header band.
        if (!Fissa && o.testFlag(TOpzioneGriglia::VertLine))
            p.fillRect(x, AltezzaFisse, SpessoreLinee_, H - AltezzaFisse, Dati);
        else if (Fissa && !o.testFlag(TOpzioneGriglia::FixedVertLine) &&
                 o.testFlag(TOpzioneGriglia::VertLine))
            p.fillRect(x, AltezzaFisse, SpessoreLinee_, H - AltezzaFisse, Dati);
        x += SpessoreLinee_;
    }
    // Horizontal lines follow the same pattern, without the data-line fallback for fixed rows.
    for (int r = 0, y = 0; r < rowCount() && y < H; ++r) {
        if (r >= FixedRows_ && r < TopRow_) continue;
        y += rowHeight(r);
        const bool Fissa = r < FixedRows_;
        if (o.testFlag(TOpzioneGriglia::FixedHorzLine))
            p.fillRect(0, y, Fissa ? W : LarghezzaFisse, SpessoreLinee_, Fisse);
        if (!Fissa && o.testFlag(TOpzioneGriglia::HorzLine))
            p.fillRect(LarghezzaFisse, y, W - LarghezzaFisse, SpessoreLinee_, Dati);
        y += SpessoreLinee_;
    }
}

void TStringGrid::Paint(QPainter& p) {
    // Background first, then lines, then cells, whose rectangles leave the lines uncovered.
    p.fillRect(viewport()->rect(), Colore_);
    Disegna_Linee(p);
    const bool Focus = Contiene_Focus();
    const bool RigaIntera = Opzioni_.testFlag(TOpzioneGriglia::RowSelect);
    for (int r = 0; r < rowCount(); ++r) {
        if (r >= FixedRows_ && r < TopRow_) continue;
        for (int c = 0; c < colCount(); ++c) {
            if (c >= FixedCols_ && c < LeftCol_) continue;
            const QRect Rc = cellRect(c, r);
            if (Rc.isEmpty()) continue;
            TStatiCella Stato;
            if (r < FixedRows_ || c < FixedCols_)
                Stato |= TStatoCella::Fissa;
            else {
                // With RowSelect every data cell of the current row is selected. Focus marks only
                // the current cell, and only while Contiene_Focus() holds.
                if (r == Row_ && (c == Col_ || RigaIntera)) Stato |= TStatoCella::Selezionata;
                if (r == Row_ && c == Col_ && Focus) Stato |= TStatoCella::Focalizzata;
            }
            // save and restore keep one cell's clip, pen and font changes from reaching the next
            // cell.
            p.save();
            DrawCell(p, c, r, Rc, Stato);
            p.restore();
        }
    }
}

void TStringGrid::DrawCell(QPainter& p, int c, int r, const QRect& Rect, TStatiCella State) {
    // With DisegnoStd_ off, all drawing is left to OnDrawCell; when both are on, the handler runs
    // after the standard drawing.
    if (DisegnoStd_) {
        QColor Sfondo = Colore_, Testo = ColoreTesto_;
        if (State.testFlag(TStatoCella::Fissa))
            Sfondo = ColoreFisso_;
        else if (State & (TStatoCella::Selezionata | TStatoCella::Focalizzata)) {
            Sfondo = palette().color(QPalette::Highlight);
            Testo = palette().color(QPalette::HighlightedText);
        }
        p.fillRect(Rect, Sfondo);
        p.setPen(Testo);
        p.setClipRect(Rect);
        // Text is inset by 2 pixels and clipped to the cell, so long text is cut at the cell edge.
        p.drawText(Rect.x() + 2, Rect.y() + 2 + p.fontMetrics().ascent(), cell(c, r));
        p.setClipping(false);
    }
    if (OnDrawCell) OnDrawCell(this, c, r, Rect, State);
}

// --- selection and editing ---

bool TStringGrid::SelectCell(int c, int r) {
    // A handler can veto the cell by setting CanSelect to false; with no handler every cell is
    // allowed.
    bool CanSelect = true;
    if (OnSelectCell) OnSelectCell(this, c, r, CanSelect);
    return CanSelect;
}

void TStringGrid::FocusCell(int c, int r) {
    // Fixed cells and cells outside the grid never become current.
    if (!Cella_Valida(c, r) || c < FixedCols_ || r < FixedRows_) return;
    if (!SelectCell(c, r)) return;
    const bool Spostata = c != Col_ || r != Row_;
    Col_ = c;
    Row_ = r;
    // HideEditor writes to ColEditor_ and RowEditor_, so the cell edited before the move keeps its
    // text even though Col_ and Row_ have already changed.
    if (!Opzioni_.testFlag(TOpzioneGriglia::AlwaysShowEditor)) {
        EditorMode_ = false;
        HideEditor();
    } else {
        HideEditor();
        // With AlwaysShowEditor the editor reopens on the new cell.
        Aggiorna_Editor();
    }
    Rendi_Visibile(c, r);
    viewport()->update();
    // Only a real move is announced, but OnClick fires even when the same cell is chosen again.
    if (Spostata) Annuncia_Cella_Corrente(this);
    if (OnClick) OnClick(this);
}

bool TStringGrid::CanEditShow() {
    // RowSelect rules out editing, and so does edit mode being off.
    return Opzioni_.testFlag(TOpzioneGriglia::Editing) &&
           !Opzioni_.testFlag(TOpzioneGriglia::RowSelect) && EditorMode_ &&
           (Opzioni_.testFlag(TOpzioneGriglia::AlwaysShowEditor) || Contiene_Focus());
}

QString TStringGrid::GetEditText(int c, int r) {
    QString Valore = cell(c, r);
    if (OnGetEditText) OnGetEditText(this, c, r, Valore);
    return Valore;
}

// Writes the cell directly rather than through setCell, so an open editor is not reloaded from it.
void TStringGrid::SetEditText(int c, int r, const QString& Testo) {
    if (!Cella_Valida(c, r)) return;
    Celle_[static_cast<size_t>(c)][static_cast<size_t>(r)] = Testo;
    viewport()->update(cellRect(c, r));
    if (OnSetEditText) OnSetEditText(this, c, r, Testo);
}

// The base class accepts every character.
bool TStringGrid::CanEditAcceptKey(QChar) {
    return true;
}

// The editor is made with the grid as parent on first use and then kept.
TInplaceEditor* TStringGrid::CreateEditor() {
    return new TInplaceEditor(this);
}

void TStringGrid::Aggiorna_Editor() {
    if (!EditorMode_ || !CanEditShow()) return;
    if (!Editor_) Editor_ = CreateEditor();
    // On a cell change, the old cell's text is saved and the new cell's text is loaded, all
    // selected so that typing replaces it.
    if (ColEditor_ != Col_ || RowEditor_ != Row_) {
        HideEditor();
        ColEditor_ = Col_;
        RowEditor_ = Row_;
        Editor_->Carica_Testo(GetEditText(Col_, Row_));
        Editor_->selectAll();
    }
    // The cell is scrolled into view before the editor is placed, so cellRect is not empty.
    if (CanEditShow()) {
        Rendi_Visibile(Col_, Row_);
        Editor_->setGeometry(cellRect(Col_, Row_));
        // Focus is read before show(), and the editor takes focus only if the grid had it.
        const bool Focus = Contiene_Focus();
        Editor_->show();
        if (Focus) Editor_->setFocus(Qt::OtherFocusReason);
    }
}

void TStringGrid::ShowEditor() {
    EditorMode_ = true;
    Aggiorna_Editor();
}

void TStringGrid::HideEditor() {
    // The position is cleared before the write-back, so a HideEditor reached again from
    // SetEditText's handler returns at once.
    if (!Editor_ || ColEditor_ < 0) return;
    const int c = ColEditor_, r = RowEditor_;
    ColEditor_ = RowEditor_ = -1;
    const QString Testo = Editor_->text();
    SetEditText(c, r, Testo);
    Nascondi_Senza_Salvare();
}

void TStringGrid::Nascondi_Senza_Salvare() {
    // Cleared even when no editor is visible, so the next Aggiorna_Editor reloads the text.
    ColEditor_ = RowEditor_ = -1;
    if (!Editor_ || !Editor_->isVisible()) return;
    const bool Focus = Editor_->hasFocus();
    // Focus returns to the grid before the editor hides, so keyboard input stays in the grid.
    if (Focus) setFocus(Qt::OtherFocusReason);
    Editor_->hide();
}

void TStringGrid::setEditorMode(bool on) {
    if (on) {
        ShowEditor();
        if (Editor_ && Editor_->isVisible()) {
            Editor_->deselect();
            // The cursor goes to the end with nothing selected, unlike a cell change, which
            // selects everything.
            Editor_->end(false);
        }
    } else {
        EditorMode_ = false;
        HideEditor();
    }
}
