// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plain grid of text cells: column widths, row heights, fixed heading rows and columns, grid
// lines, scroll bars, a current cell with optional whole-row selection, and an in-place line
// editor. It owns no rules about what may be edited or when an edit reaches a cell: those sit in
// the virtual hooks (CanEditShow, GetEditText, SetEditText, SelectCell, KeyDown, KeyPress, ...),
// which components/ override. The editor hands its text to the grid at every change, as a plain
// grid does.

#include <QAbstractScrollArea>
#include <QColor>
#include <QFlags>
#include <QLineEdit>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QPainter;
class TStringGrid;

enum class TOpzioneGriglia : unsigned {
    FixedVertLine = 1u << 0,
    FixedHorzLine = 1u << 1,
    VertLine = 1u << 2,
    HorzLine = 1u << 3,
    RowSelect = 1u << 4,
    Editing = 1u << 5,
    Tabs = 1u << 6,
    AlwaysShowEditor = 1u << 7,
    ThumbTracking = 1u << 8,
};
Q_DECLARE_FLAGS(TOpzioniGriglia, TOpzioneGriglia)
Q_DECLARE_OPERATORS_FOR_FLAGS(TOpzioniGriglia)

// The marks a cell is drawn with.
enum class TStatoCella : unsigned {
    Selezionata = 1u << 0,
    Focalizzata = 1u << 1,
    Fissa = 1u << 2,
};
Q_DECLARE_FLAGS(TStatiCella, TStatoCella)
Q_DECLARE_OPERATORS_FOR_FLAGS(TStatiCella)

enum class TBarreScorrimento { Nessuna, Verticale, Orizzontale, Entrambe };

// The line editor shown over the current cell. Characters typed into it reach the grid's KeyPress
// first; a character the grid clears is not typed.
class TInplaceEditor : public QLineEdit {
    Q_OBJECT
public:
    explicit TInplaceEditor(TStringGrid* Griglia);
    TStringGrid* Griglia() const { return Griglia_; }

    // Sets the text without handing it to the grid as an edit.
    void Carica_Testo(const QString& Testo);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // The editor's own key handling, after the keys meant for the grid were taken off.
    void Tasto_Editor(QKeyEvent* e);
    // Hands the key to the grid's KeyDown and consumes it.
    void Manda_Alla_Griglia(QKeyEvent* e);

private:
    TStringGrid* Griglia_;
};

class TStringGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* parent = nullptr);
    ~TStringGrid() override;

    // Events. Sender is always this grid.
    std::function<void(TStringGrid* Sender, int ACol, int ARow, bool& CanSelect)> OnSelectCell;
    std::function<void(TStringGrid* Sender, int ACol, int ARow, QString& Value)> OnGetEditText;
    std::function<void(TStringGrid* Sender, int ACol, int ARow, const QString& Value)>
        OnSetEditText;
    std::function<void(TStringGrid* Sender, int ACol, int ARow, const QRect& Rect,
                       TStatiCella State)>
        OnDrawCell;
    std::function<void(TStringGrid* Sender)> OnClick;
    std::function<void(TStringGrid* Sender)> OnDblClick;
    std::function<void(TStringGrid* Sender, int& Key, Qt::KeyboardModifiers Shift)> OnKeyDown;

    int colCount() const { return static_cast<int>(Larghezze_.size()); }
    void setColCount(int n);
    int rowCount() const { return static_cast<int>(Altezze_.size()); }
    void setRowCount(int n);
    int fixedCols() const { return FixedCols_; }
    void setFixedCols(int n);
    int fixedRows() const { return FixedRows_; }
    void setFixedRows(int n);
    int colWidth(int c) const;
    void setColWidth(int c, int w);
    int rowHeight(int r) const;
    void setRowHeight(int r, int h);
    // Sets every row's height, and the height of rows added later.
    void setDefaultRowHeight(int h);
    int defaultColWidth() const { return LarghezzaStd_; }
    void setDefaultColWidth(int w) { LarghezzaStd_ = w; }
    int gridLineWidth() const { return SpessoreLinee_; }
    void setGridLineWidth(int w);
    TOpzioniGriglia options() const { return Opzioni_; }
    void setOptions(TOpzioniGriglia o);
    void setScrollBars(TBarreScorrimento b);
    TBarreScorrimento scrollBars() const { return Barre_; }
    // Single 2-pixel sunken border or none.
    void setBorder(bool Bordo_on);
    bool border() const { return Bordo_on_; }
    bool defaultDrawing() const { return DisegnoStd_; }
    void setDefaultDrawing(bool on) { DisegnoStd_ = on; }

    QString cell(int c, int r) const;
    void setCell(int c, int r, const QString& Testo);

    // Colours: the cells' background, the fixed cells' background, the text.
    QColor color() const { return Colore_; }
    void setColor(const QColor& c);
    QColor fixedColor() const { return ColoreFisso_; }
    void setFixedColor(const QColor& c);
    QColor fontColor() const { return ColoreTesto_; }
    void setFontColor(const QColor& c);

    int col() const { return Col_; }
    int row() const { return Row_; }
    void setCol(int c) { FocusCell(c, Row_); }
    void setRow(int r) { FocusCell(Col_, r); }
    int topRow() const { return TopRow_; }
    void setTopRow(int r);
    int leftCol() const { return LeftCol_; }

    bool editorMode() const { return EditorMode_; }
    void setEditorMode(bool on);
    TInplaceEditor* inplaceEditor() const { return Editor_; }

    // The cell's rectangle in the viewport, or an empty one when the cell is not in view.
    QRect cellRect(int c, int r) const;
    // The cell under a viewport point; false outside every cell.
    bool mouseToCell(const QPoint& p, int& c, int& r) const;

    // The painter of the paint under way, or null outside a paint.
    QPainter* Canvas() const { return Canvas_; }

    // Moves the current cell when SelectCell accepts it; commits and closes an open editor first.
    void FocusCell(int c, int r);
    // Key handling entry points, also used by the editor for the keys it passes on.
    virtual void KeyDown(int& Key, Qt::KeyboardModifiers Shift);
    virtual void KeyPress(QChar& Key);
    bool Contiene_Focus() const;

protected:
    // The hooks a derived grid refines.
    virtual bool CanEditShow();
    virtual QString GetEditText(int c, int r);
    virtual void SetEditText(int c, int r, const QString& Testo);
    virtual bool SelectCell(int c, int r);
    virtual bool CanEditAcceptKey(QChar Key);
    virtual bool CanEditModify() const { return true; }
    virtual TInplaceEditor* CreateEditor();
    virtual void DrawCell(QPainter& p, int c, int r, const QRect& Rect, TStatiCella State);
    virtual void MouseDown(Qt::MouseButton b, Qt::KeyboardModifiers m, const QPoint& p);
    virtual void MouseUp(Qt::MouseButton b, Qt::KeyboardModifiers m, const QPoint& p);
    virtual void DoEnter() {}
    virtual void DoExit() {}
    virtual void Paint(QPainter& p);

    void ShowEditor();
    // Stores the editor's text through SetEditText and hides it; editor mode stays as it is.
    void HideEditor();
    // Hides the editor without storing its text.
    void Nascondi_Senza_Salvare();
    void Aggiorna_Editor();
    int Pixel_Testo_X(int c) const;

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

    friend class TInplaceEditor;

private:
    void Aggiorna_Barre();
    void Rendi_Visibile(int c, int r);
    int Righe_Visibili_Da(int Prima) const;
    int Colonne_Visibili_Da(int Prima) const;
    void Disegna_Linee(QPainter& p);
    void Focus_Cambiato(QWidget* Vecchio, QWidget* Nuovo);
    bool Contiene(const QWidget* w) const;
    bool Cella_Valida(int c, int r) const;

    std::vector<int> Larghezze_;
    std::vector<int> Altezze_;
    std::vector<std::vector<QString>> Celle_; // [colonna][riga]
    int FixedCols_ = 0;
    int FixedRows_ = 0;
    int LarghezzaStd_ = 64;
    int AltezzaStd_ = 24;
    int SpessoreLinee_ = 1;
    TOpzioniGriglia Opzioni_;
    TBarreScorrimento Barre_ = TBarreScorrimento::Entrambe;
    bool Bordo_on_ = true;
    bool DisegnoStd_ = true;
    QColor Colore_;
    QColor ColoreFisso_;
    QColor ColoreTesto_;
    int Col_ = 0;
    int Row_ = 0;
    int TopRow_ = 0;
    int LeftCol_ = 0;
    bool EditorMode_ = false;
    TInplaceEditor* Editor_ = nullptr;
    int ColEditor_ = -1;
    int RowEditor_ = -1;
    QPainter* Canvas_ = nullptr;
    bool Aveva_Focus_ = false;
    bool Mosso_Dal_Mouse_ = false;
};
