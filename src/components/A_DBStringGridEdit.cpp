// SPDX-License-Identifier: GPL-3.0-or-later
// Editing half of TA_DBStringGrid: when the editor may show, the commit gate, the moves between
// cells the owner accepts, the zero rule, and the in-place editor's keys.
#include "components/A_DBStringGrid.h"

#include <QKeyEvent>
#include <QLocale>

// --- TA_InplaceEdit ---

TA_InplaceEdit::TA_InplaceEdit(TA_DBStringGrid* Griglia)
    : TInplaceEditor(Griglia), Griglia_(Griglia) {
    setObjectName("TA_InplaceEdit");
    setFrame(false);
    setFocusPolicy(Qt::ClickFocus);
    setFont(TA_DBStringGrid::Font_Editor(Griglia->Pixel_per_Pollice()));
    // A limit of zero or less falls back to 32767, QLineEdit's default, and CanEditAcceptKey
    // applies the same rule on every key.
    setMaxLength(Griglia->Editor_MaxLength > 0 ? Griglia->Editor_MaxLength : 32767);
}

// True with the caret at the end and nothing selected, or with the whole text selected. On "123",
// caret 3 gives true, while a selection from 1 to 3 gives Inizio 1 and Lunghezza 2, so false.
bool TA_InplaceEdit::Cursore_A_Destra() const {
    const int Inizio = hasSelectedText() ? selectionStart() : cursorPosition();
    const int Lunghezza = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    return (Inizio == 0 || Lunghezza == 0) && Inizio + Lunghezza == text().size();
}

// True with the caret at 0 and nothing selected, or with the whole text selected. Since
// CanEditShow selects all, a freshly opened editor hands Left and Right straight to
// Manda_Alla_Griglia.
bool TA_InplaceEdit::Cursore_A_Sinistra() const {
    const int Inizio = hasSelectedText() ? selectionStart() : cursorPosition();
    const int Lunghezza = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    return Inizio == 0 && (Lunghezza == 0 || Lunghezza == text().size());
}

// Up, Down, PageUp, PageDown and Escape always go to Manda_Alla_Griglia. Tab goes there unless Alt
// is held, and Left and Right only at that edge of the text. Home and End go there only with
// AlwaysShowEditor and either Ctrl or the caret at that edge.
void TA_InplaceEdit::keyPressEvent(QKeyEvent* e) {
    const auto m = e->modifiers();
    const bool Sempre = Griglia_->options().testFlag(TOpzioneGriglia::AlwaysShowEditor);
    const bool Ctrl = m.testFlag(Qt::ControlModifier);
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!m.testFlag(Qt::AltModifier)) return Manda_Alla_Griglia(e);
        break;
    case Qt::Key_Escape:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down: return Manda_Alla_Griglia(e);
    case Qt::Key_End:
        if (Sempre && (Ctrl || Cursore_A_Destra())) return Manda_Alla_Griglia(e);
        break;
    case Qt::Key_Home:
        if (Sempre && (Ctrl || Cursore_A_Sinistra())) return Manda_Alla_Griglia(e);
        break;
    case Qt::Key_Left:
        if (Cursore_A_Sinistra()) return Manda_Alla_Griglia(e);
        break;
    case Qt::Key_Right:
        if (Cursore_A_Destra()) return Manda_Alla_Griglia(e);
        break;
    case Qt::Key_Insert:
        if (m == Qt::NoModifier) return Manda_Alla_Griglia(e);
        if (m == Qt::ShiftModifier && !Griglia_->CanEditModify()) return e->accept();
        break;
    // OnKeyDown may change Key. Only if it stays F2 is the selection dropped and the caret put at
    // the end, and F2 never reaches Tasto_Editor.
    case Qt::Key_F2: {
        int Key = e->key();
        if (Griglia_->OnKeyDown) Griglia_->OnKeyDown(Griglia_, Key, m);
        if (Key == Qt::Key_F2) {
            deselect();
            end(false);
        }
        return e->accept();
    }
    case Qt::Key_Delete:
        if (!Griglia_->CanEditModify()) return e->accept();
        break;
    default: break;
    }
    if (Griglia_->OnKeyDown) {
        int Key = e->key();
        Griglia_->OnKeyDown(Griglia_, Key, m);
        if (Key == 0) return e->accept();
    }
    Tasto_Editor(e);
}

// --- TA_DBStringGrid editing ---

TInplaceEditor* TA_DBStringGrid::CreateEditor() {
    return new TA_InplaceEdit(this);
}

bool TA_DBStringGrid::CanEditShow() {
    Editor_Visibile = false;
    // Permission starts false, so only OnEditor_on can grant it, and only while the grid is
    // visible. With no net rows it is refused anyway, and a refusal leaves editor mode and calls
    // Nascondi_Senza_Salvare.
    bool Permesso = false;
    if (isVisible() && OnEditor_on) OnEditor_on(this, Permesso);
    if (qt_righe_Nette <= 0) Permesso = false;
    if (!Permesso) {
        if (editorMode()) setEditorMode(false);
        Nascondi_Senza_Salvare();
        return false;
    }
    (void)TStringGrid::CanEditShow();
    if (editorMode()) Editor_Visibile = true;
    if (inplaceEditor()) inplaceEditor()->selectAll();
    return true;
}

QString TA_DBStringGrid::GetEditText(int c, int r) {
    QString Valore = cell(c, r);
    // MouseDown turns Eventi_Testo_Editor_on_ off around its write-back, so this hook stays out of
    // it.
    if (OnGetEditText && Eventi_Cella_on_ && Eventi_Testo_Editor_on_)
        OnGetEditText(this, c, r, Valore);
    return Valore;
}

void TA_DBStringGrid::SetEditText(int c, int r, const QString& Testo) {
    // KeyPress clears Scrittura_on for printable keys and backspace, and the moves and commits set
    // it again.
    if (Scrittura_on) TStringGrid::SetEditText(c, r, Testo);
}

bool TA_DBStringGrid::CanEditAcceptKey(QChar Key) {
    // This is reapplied on each key so that a new Editor_MaxLength reaches an editor already open.
    if (inplaceEditor())
        inplaceEditor()->setMaxLength(Editor_MaxLength > 0 ? Editor_MaxLength : 32767);
    bool Accept_on = true;
    if (OnCanEditAcceptKey) OnCanEditAcceptKey(Key, Accept_on);
    return Accept_on;
}

// "0,00", "-0.0" and " 00 " give true, while "1.000", "0.0.0", "0-", "+" and "" give false. Only
// ASCII digits count, and any character of Separatore_Sistema counts as a separator.
bool TA_DBStringGrid::Testo_Vale_Zero(const QString& Testo, const QString& Separatore_Sistema) {
    const QString t = Testo.trimmed();
    if (t.isEmpty()) return false;
    int Separatori = 0, Cifre = 0;
    bool Solo_Zeri = true;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar ch = t.at(i);
        if (ch.isDigit() && ch.unicode() < 128) {
            ++Cifre;
            if (ch != u'0') Solo_Zeri = false;
        } else if ((ch == u'+' || ch == u'-') && i == 0) {
        } else if (ch == u'.' || ch == u',' || Separatore_Sistema.contains(ch)) {
            ++Separatori;
        } else
            return false;
    }
    // A lone sign or separator converts to nothing, so it is no amount.
    return Separatori <= 1 && Cifre > 0 && Solo_Zeri;
}

// The owner's verdict goes to Cella_Modificabile_on_, not to the return value, so the grid's own
// selection is never refused. An allowed cell holding zero is emptied unless
// Lascia_zero_in_edit_on is set.
bool TA_DBStringGrid::SelectCell(int c, int r) {
    if (OnSelectCell && Eventi_Selezione_on_) {
        Eventi_Testo_Editor_on_ = true;
        bool CanSelect = true;
        OnSelectCell(this, c, r, CanSelect);
        Cella_Modificabile_on_ = CanSelect;
        if (CanSelect && !Lascia_zero_in_edit_on &&
            Testo_Vale_Zero(cell(c, r), QLocale::system().decimalPoint()))
            setCell(c, r, QString());
    }
    return true;
}

bool TA_DBStringGrid::Accetta(int c, int r) {
    bool CanSelect = true;
    if (OnSelectCell) OnSelectCell(this, c, r, CanSelect);
    return CanSelect;
}

void TA_DBStringGrid::Riporta_Testo_Editor() {
    // Without a handler this returns before setting Scrittura_on. The text is sent only when the
    // editor was really shown.
    if (!OnSetEditText) return;
    Scrittura_on = true;
    if (Editor_Visibile && inplaceEditor())
        OnSetEditText(this, col(), row(), inplaceEditor()->text());
}

void TA_DBStringGrid::Vai_A(int c, int r) {
    // SelectCell runs on the cell FocusCell left current, and before CanEditShow, so the verdict
    // and the zero clearing are in place when the editor opens.
    FocusCell(c, r);
    Scrittura_on = true;
    SelectCell(col(), row());
    CanEditShow();
}

void TA_DBStringGrid::Tab(bool Indietro) {
    Riporta_Testo_Editor();
    Scrittura_on = true;
    const int C0 = fixedCols(), CN = colCount() - 1, R0 = fixedRows(), RN = rowCount() - 1;
    const int Col = col(), Riga = row();
    // Forward example with data columns 1 to 3, at (2,5): it tries (3,5), then rows 6 to the last,
    // then goes on from the first data row and stops on reaching (2,5). When nothing is accepted
    // the cell stays as it was.
    if (!Indietro) {
        for (int r = Riga; r <= RN; ++r)
            for (int c = C0; c <= CN; ++c)
                if ((r > Riga || c > Col) && Accetta(c, r)) return Vai_A(c, r);
        for (int r = R0; r <= Riga; ++r)
            for (int c = C0; c <= CN; ++c) {
                if (r == Riga && c >= Col) return;
                if (Accetta(c, r)) return Vai_A(c, r);
            }
    } else {
        // Backward mirrors this: leftward and up to the first data row, then from the last row
        // down, stopping at the current cell.
        for (int r = Riga; r >= R0; --r)
            for (int c = CN; c >= C0; --c)
                if ((r < Riga || c < Col) && Accetta(c, r)) return Vai_A(c, r);
        for (int r = RN; r >= Riga; --r)
            for (int c = CN; c >= C0; --c) {
                if (r == Riga && c <= Col) return;
                if (Accetta(c, r)) return Vai_A(c, r);
            }
    }
}

void TA_DBStringGrid::KeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    int dc = 0, dr = 0;
    switch (Key) {
    case Qt::Key_Left: dc = -1; break;
    case Qt::Key_Right: dc = 1; break;
    case Qt::Key_Up: dr = -1; break;
    case Qt::Key_Down: dr = 1; break;
    case Qt::Key_Tab:
        if (options().testFlag(TOpzioneGriglia::Tabs)) {
            Tab(Shift.testFlag(Qt::ShiftModifier));
            return;
        }
        TStringGrid::KeyDown(Key, Shift);
        return;
    default: TStringGrid::KeyDown(Key, Shift); return;
    }
    Riporta_Testo_Editor();
    // The search steps one cell at a time until the edge of the data area. Down at (2,3), with
    // (2,4) refused and (2,5) accepted, lands on (2,5).
    for (int c = col() + dc, r = row() + dr;
         c >= fixedCols() && c < colCount() && r >= fixedRows() && r < rowCount(); c += dc, r += dr)
        if (Accetta(c, r)) return Vai_A(c, r);
}

void TA_DBStringGrid::KeyPress(QChar& Key) {
    const ushort u = Key.unicode();
    Scrittura_on = true;
    if (u >= 32 || u == 8) Scrittura_on = false;
    if (u != 13) {
        TStringGrid::KeyPress(Key);
        return;
    }
    // Enter is cleared so that the base class never sees it.
    Key = QChar();
    Scrittura_on = true;
    if (Editor_Visibile && OnSetEditText && inplaceEditor())
        OnSetEditText(this, col(), row(), inplaceEditor()->text());
    if (!Avanza_con_invio_on) return;
    // The move runs down the same column without wrapping. Past the last accepted row the editor
    // is closed, the grid is entered again and refocused, and the cell is selected afresh.
    for (int r = row() + 1; r < rowCount(); ++r)
        if (Accetta(col(), r)) return setRow(r);
    DoExit();
    DoEnter();
    if (focusPolicy() != Qt::NoFocus && isEnabled() && isVisible()) setFocus(Qt::OtherFocusReason);
    Scrittura_on = true;
    SelectCell(col(), row());
}

void TA_DBStringGrid::MouseDown(Qt::MouseButton b, Qt::KeyboardModifiers m, const QPoint& p) {
    Eventi_Selezione_on_ = true;
    Scrittura_on = true;
    // The clicked cell comes from the previous MouseUp, not from this press. With the editor open,
    // OnSetEditText gets that cell's stored text and then the editor reopens, and the bounds test
    // covers rows or columns removed since.
    if (Cella_Modificabile_on_ && OnSetEditText && Col_Cliccata_ >= fixedCols() &&
        Riga_Cliccata_ >= fixedRows() && Col_Cliccata_ < colCount() &&
        Riga_Cliccata_ < rowCount() && editorMode()) {
        setEditorMode(false);
        const bool Prima = Eventi_Testo_Editor_on_;
        Eventi_Testo_Editor_on_ = false;
        OnSetEditText(this, Col_Cliccata_, Riga_Cliccata_, cell(Col_Cliccata_, Riga_Cliccata_));
        setEditorMode(true);
        Eventi_Testo_Editor_on_ = Prima;
    }
    TStringGrid::MouseDown(b, m, p);
}

void TA_DBStringGrid::MouseUp(Qt::MouseButton b, Qt::KeyboardModifiers m, const QPoint& p) {
    int c, r;
    if (mouseToCell(p, c, r)) {
        Col_Cliccata_ = c;
        Riga_Cliccata_ = r;
    }
    // These events are off during the base call, so any SelectCell it reaches skips OnSelectCell.
    Eventi_Selezione_on_ = false;
    TStringGrid::MouseUp(b, m, p);
    Eventi_Selezione_on_ = true;
}

void TA_DBStringGrid::DoExit() {
    if (editorMode()) {
        // This is set before closing, so that a SetEditText reached while the editor closes is not
        // dropped.
        Scrittura_on = true;
        setEditorMode(false);
    }
    TStringGrid::DoExit();
}
