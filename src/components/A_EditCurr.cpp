// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/A_EditCurr.h"

#include "core/TestiImporti.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>

#include <algorithm>

// The separators come from the system locale. Azzera_Valore then starts the box at zero before any
// handler is set.
TA_EditCurr::TA_EditCurr(QWidget* parent) : QLineEdit(parent) {
    const QLocale Sistema = QLocale::system();
    Separatori.Decimale = Sistema.decimalPoint().toStdString();
    Separatori.Migliaia = Sistema.groupSeparator().toStdString();
    connect(this, &QLineEdit::textChanged, this, [this] { Testo_Cambiato(); });
    Azzera_Valore();
}

QString TA_EditCurr::Forma_Visualizzata(Importo V) const {
    return QString::fromStdString(TestoSemplice(V, Separatori));
}

void TA_EditCurr::Metti_Testo(TStatoEdit Stato, const QString& Testo) {
    // Setting the same text again raises no change; a mode meant for that change must not stay
    // behind and swallow the user's next one.
    if (text() == Testo) {
        if (Stato != TStatoEdit::Normale && Stato != TStatoEdit::Svuotamento)
            Stato_Edit = TStatoEdit::Normale;
        return;
    }
    // The mode lasts until Testo_Cambiato sees the change that this setText raises and resets it.
    Stato_Edit = Stato;
    setText(Testo);
}

void TA_EditCurr::Azzera_Valore() {
    Valore_Attuale = 0;
    Metti_Testo(TStatoEdit::Azzeramento, Null_se_vale_zero ? QString() : Forma_Visualizzata(0));
    Stato_Edit = TStatoEdit::Normale;
    Esci();
}

void TA_EditCurr::Mostra_Valore() {
    const QString Testo =
        Valore_Attuale == 0 && Null_se_vale_zero ? QString() : Forma_Visualizzata(Valore_Attuale);
    Metti_Testo(TStatoEdit::Visualizzazione, Testo);
    Stato_Edit = TStatoEdit::Normale;
    Esci();
}

void TA_EditCurr::Esci() {
    // This works in two steps: first the formatted value, then an empty text when the value is
    // zero and Null_se_vale_zero is set. OnExit sees Stato_Edit as Uscita.
    Metti_Testo(TStatoEdit::Uscita, Forma_Visualizzata(Valore_Attuale));
    if (Null_se_vale_zero && Valore_Attuale == 0) Metti_Testo(TStatoEdit::Uscita, QString());
    Stato_Edit = TStatoEdit::Uscita;
    if (OnExit) OnExit(this);
    Stato_Edit = TStatoEdit::Normale;
}

void TA_EditCurr::Testo_Cambiato() {
    // A change the box made itself is skipped once. Svuotamento passes, so emptying the text goes
    // back through the filter.
    if (Stato_Edit != TStatoEdit::Normale && Stato_Edit != TStatoEdit::Svuotamento) {
        Stato_Edit = TStatoEdit::Normale;
        return;
    }
    bool Accettabile_on = true;
    // With no filter, every change is accepted with the value 0.
    Importo Valore_out = 0;
    if (OnChangeFiltroUtente)
        OnChangeFiltroUtente(text(), Testo_Accettato, Accettabile_on, Valore_out);
    if (Accettabile_on) {
        if (Null_se_vale_zero && Valore_out == 0) Metti_Testo(TStatoEdit::Svuotamento, QString());
        Testo_Accettato = text();
        Valore_Attuale = Valore_out;
        if (OnChange) OnChange(this);
        return;
    }
    // The caret stays where the refused keystroke found it.
    const auto Aggiunti = text().size() - Testo_Accettato.size();
    // Example: with "12" accepted, typing "3" at position 1 gives "132" with the caret at 2, and
    // Aggiunti 1 puts the caret back at 1. A deletion adds nothing, so the caret stays where it
    // is.
    const auto Posizione = cursorPosition() - std::max<qsizetype>(Aggiunti, 0);
    Metti_Testo(TStatoEdit::Ripristino, Testo_Accettato);
    setCursorPosition(static_cast<int>(std::clamp<qsizetype>(Posizione, 0, text().size())));
}

void TA_EditCurr::focusInEvent(QFocusEvent* e) {
    // Only a move of the focus between controls is an entry, not the window coming back to front.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) {
        // On entry zero always shows as empty text, and mode Normale sends any change this makes
        // through the filter.
        Metti_Testo(TStatoEdit::Normale,
                    Valore_Attuale != 0 ? Forma_Visualizzata(Valore_Attuale) : QString());
        Testo_Accettato = text();
        if (OnEnter) OnEnter(this);
    }
    QLineEdit::focusInEvent(e);
}

void TA_EditCurr::focusOutEvent(QFocusEvent* e) {
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) Esci();
    QLineEdit::focusOutEvent(e);
}

void TA_EditCurr::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    // These keys are accepted without QLineEdit seeing them, so they neither reach the parent nor
    // trigger the line edit's own handling.
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
        e->accept();
        return;
    }
    if (!e->text().isEmpty() && OnKeyPress) {
        // The handler sees only the first character, and making it null swallows the key.
        QChar Key = e->text().at(0);
        OnKeyPress(this, Key);
        if (Key.isNull()) {
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}
