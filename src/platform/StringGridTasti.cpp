// SPDX-License-Identifier: GPL-3.0-or-later
// The string grid's input: the in-place editor, keys, mouse and focus.
#include "platform/StringGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// TInplaceEditor

TInplaceEditor::TInplaceEditor(TStringGrid* Griglia)
    : QLineEdit(Griglia->viewport()), Griglia_(Griglia) {
    // No frame so the editor fits the cell; ClickFocus keeps Tab from other widgets out of it;
    // hidden until the grid shows it over a cell.
    setFrame(false);
    setFocusPolicy(Qt::ClickFocus);
    hide();
    // The grid sees every change the user makes, as it does with a plain grid's editor.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& Testo) {
        // A negative ColEditor_ means no cell is bound and the typed text goes nowhere; otherwise
        // every change reaches SetEditText at once, not only when the editor closes.
        if (Griglia_->ColEditor_ >= 0)
            Griglia_->SetEditText(Griglia_->ColEditor_, Griglia_->RowEditor_, Testo);
    });
}

// setText doesn't emit textEdited, so loading text never calls SetEditText.
void TInplaceEditor::Carica_Testo(const QString& Testo) {
    setText(Testo);
}

// Qt's event handling turns Tab into a focus move before keyPressEvent, so under the Tabs option
// it is caught here.
bool TInplaceEditor::event(QEvent* e) {
    // Tab reaches keyPressEvent only when the grid takes it; otherwise it moves the focus on.
    if (e->type() == QEvent::KeyPress && Griglia_->options().testFlag(TOpzioneGriglia::Tabs)) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QLineEdit::event(e);
}

void TInplaceEditor::Manda_Alla_Griglia(QKeyEvent* e) {
    // Shift+Tab arrives as Key_Backtab; KeyDown only knows Key_Tab with Shift, so it is rewritten
    // that way.
    int Key = e->key() == Qt::Key_Backtab ? int(Qt::Key_Tab) : e->key();
    Qt::KeyboardModifiers m = e->modifiers();
    if (e->key() == Qt::Key_Backtab) m |= Qt::ShiftModifier;
    Griglia_->KeyDown(Key, m);
    // Accepted so the key doesn't also propagate to the grid, whose viewport is the editor's
    // parent.
    e->accept();
}

void TInplaceEditor::keyPressEvent(QKeyEvent* e) {
    // These keys always drive the grid; Left, Right, Home and End stay with the line edit to move
    // the text cursor.
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down: Manda_Alla_Griglia(e); return;
    default: break;
    }
    // The handler swallows a key by setting it to 0; any other new value is not applied, as the
    // event itself goes on.
    if (Griglia_->OnKeyDown) {
        int Key = e->key();
        Griglia_->OnKeyDown(Griglia_, Key, e->modifiers());
        if (Key == 0) {
            e->accept();
            return;
        }
    }
    Tasto_Editor(e);
}

void TInplaceEditor::Tasto_Editor(QKeyEvent* e) {
    const QString t = e->text();
    if (!t.isEmpty()) {
        QChar Key = t.at(0);
        Griglia_->KeyPress(Key);
        const ushort u = Key.unicode();
        // A printable character CanEditAcceptKey refuses is dropped.
        if (u >= 32 && u != 127 && !Griglia_->CanEditAcceptKey(Key)) Key = QChar();
        // Enter, Escape and Tab are never typed into the text.
        if (Key.unicode() == 13 || Key.unicode() == 27 || Key.unicode() == 9) Key = QChar();
        // When CanEditModify is false, printable characters and backspace (8) are dropped.
        if ((Key.unicode() >= 32 || Key.unicode() == 8) && !Griglia_->CanEditModify())
            Key = QChar();
        // Ctrl+V and the like come with a control character and are handled as editing keys.
        if (Key.isNull()) {
            e->accept();
            return;
        }
    }
    // Keys with no text, such as Left or Home, and accepted characters reach QLineEdit.
    QLineEdit::keyPressEvent(e);
    e->accept();
}

// --- keys ---

void TStringGrid::KeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
    if (Key == 0) return;
    const bool Ctrl = Shift.testFlag(Qt::ControlModifier);
    int c = Col_, r = Row_;
    // A page is the number of rows visible from the top row.
    const int Pagina = Righe_Visibili_Da(TopRow_);
    switch (Key) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_PageUp: r -= Pagina; break;
    case Qt::Key_PageDown: r += Pagina; break;
    case Qt::Key_Home:
        // Ctrl+Home goes to the first non-fixed row; plain Home to the first non-fixed column, row
        // unchanged.
        if (Ctrl)
            r = FixedRows_;
        else
            c = FixedCols_;
        break;
    case Qt::Key_End:
        if (Ctrl)
            r = rowCount() - 1;
        else
            c = colCount() - 1;
        break;
    case Qt::Key_Tab:
        if (!Opzioni_.testFlag(TOpzioneGriglia::Tabs)) return;
        if (Shift.testFlag(Qt::ShiftModifier)) {
            // Tab wraps across rows: with 5 columns and 1 fixed, Shift+Tab on column 1 of row 3
            // goes to column 4 of row 2, Tab on column 4 to column 1 of the next row.
            if (--c < FixedCols_) {
                c = colCount() - 1;
                --r;
            }
        } else if (++c >= colCount()) {
            c = FixedCols_;
            ++r;
        }
        // Wrapping past the first or last non-fixed row doesn't move at all rather than clamping.
        if (r < FixedRows_ || r >= rowCount()) return;
        break;
    case Qt::Key_F2:
        if (Opzioni_.testFlag(TOpzioneGriglia::Editing)) setEditorMode(true);
        return;
    default: return;
    }
    // Other moves are clamped to the non-fixed cells, e.g. PageDown near the end lands on the last
    // row.
    c = std::clamp(c, FixedCols_, colCount() - 1);
    r = std::clamp(r, FixedRows_, rowCount() - 1);
    // FocusCell is called only on a real move, so SelectCell isn't asked about the current cell
    // again.
    if (c != Col_ || r != Row_) FocusCell(c, r);
}

void TStringGrid::KeyPress(QChar& Key) {
    // Enter toggles the editor unless it is always shown, and is cleared so it goes no further.
    if (Key.unicode() == 13 && !Opzioni_.testFlag(TOpzioneGriglia::AlwaysShowEditor)) {
        setEditorMode(!EditorMode_);
        Key = QChar();
    }
}

bool TStringGrid::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress && Opzioni_.testFlag(TOpzioneGriglia::Tabs)) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

void TStringGrid::keyPressEvent(QKeyEvent* e) {
    int Key = e->key();
    Qt::KeyboardModifiers m = e->modifiers();
    if (Key == Qt::Key_Backtab) {
        Key = Qt::Key_Tab;
        m |= Qt::ShiftModifier;
    }
    // KeyDown sees every key first; a key it clears or one with no text ends here.
    KeyDown(Key, m);
    const QString t = e->text();
    if (Key == 0 || t.isEmpty()) {
        e->accept();
        return;
    }
    QChar ch = t.at(0);
    const ushort u = ch.unicode();
    // A plain grid starts editing with the typed character, which the editor then receives.
    if (Opzioni_.testFlag(TOpzioneGriglia::Editing) && (u >= 32 || u == 8) && u != 127 &&
        !EditorMode_) {
        ShowEditor();
        if (Editor_ && Editor_->isVisible()) {
            QCoreApplication::sendEvent(Editor_, e);
            return;
        }
    }
    KeyPress(ch);
    // The event is accepted only when KeyPress cleared the character, so other characters
    // propagate to the parent.
    e->setAccepted(ch.isNull());
}

// --- mouse and focus ---

void TStringGrid::MouseDown(Qt::MouseButton b, Qt::KeyboardModifiers, const QPoint& p) {
    int c, r;
    // Only a left click inside a non-fixed cell does anything.
    if (b != Qt::LeftButton || !mouseToCell(p, c, r)) return;
    if (c < FixedCols_ || r < FixedRows_) return;
    // A click on the current cell opens the editor (with Editing) instead of moving.
    if (c == Col_ && r == Row_) {
        if (Opzioni_.testFlag(TOpzioneGriglia::Editing) && !EditorMode_) ShowEditor();
        return;
    }
    // Set before FocusCell so the matching release doesn't fire OnClick for a click that changed
    // cell.
    Mosso_Dal_Mouse_ = true;
    FocusCell(c, r);
}

void TStringGrid::MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&) {}

void TStringGrid::mousePressEvent(QMouseEvent* e) {
    // Contiene_Focus counts the editor, so a click while editing doesn't pull the focus off it.
    if (!Contiene_Focus() && focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
    Mosso_Dal_Mouse_ = false;
    MouseDown(e->button(), e->modifiers(), e->position().toPoint());
    e->accept();
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* e) {
    MouseUp(e->button(), e->modifiers(), e->position().toPoint());
    int c, r;
    // A click on the cell that was already current still counts as a click.
    if (!Mosso_Dal_Mouse_ && e->button() == Qt::LeftButton &&
        mouseToCell(e->position().toPoint(), c, r) && c == Col_ && r == Row_ && OnClick)
        OnClick(this);
    Mosso_Dal_Mouse_ = false;
    e->accept();
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    // A double click repeats MouseDown, and OnDblClick fires even outside every cell.
    Mosso_Dal_Mouse_ = false;
    MouseDown(e->button(), e->modifiers(), e->position().toPoint());
    if (OnDblClick) OnDblClick(this);
    e->accept();
}

// Walks up the parent chain, so the grid, its viewport and the editor all count; null gives false.
bool TStringGrid::Contiene(const QWidget* w) const {
    for (; w; w = w->parentWidget())
        if (w == this) return true;
    return false;
}

bool TStringGrid::Contiene_Focus() const {
    return Contiene(QApplication::focusWidget());
}

// DoEnter and DoExit run only when the focus crosses the grid's boundary; moving between grid and
// editor triggers neither.
void TStringGrid::Focus_Cambiato(QWidget* Vecchio, QWidget* Nuovo) {
    const bool Prima = Contiene(Vecchio), Dopo = Contiene(Nuovo);
    if (Prima && !Dopo) DoExit();
    if (!Prima && Dopo) DoEnter();
    if (Prima != Dopo) viewport()->update();
}
