// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/HighlightLabel.h"

#include <QEnterEvent>

THighlightLabel::THighlightLabel(QWidget* parent) : QLabel(parent) {}

QColor THighlightLabel::Colore_Testo() const {
    // The text colour is the palette colour of the label's foreground role.
    return palette().color(foregroundRole());
}

void THighlightLabel::Imposta_Colore_Testo(const QColor& c) {
    QPalette p = palette();
    p.setColor(foregroundRole(), c);
    setPalette(p);
}

void THighlightLabel::enterEvent(QEnterEvent* e) {
    // The colour in use before highlighting is kept for leaveEvent.
    Colore_Ricordato_ = Colore_Testo();
    Imposta_Colore_Testo(HighlightColor);
    QLabel::enterEvent(e);
}

void THighlightLabel::leaveEvent(QEvent* e) {
    // An invalid colour, as before any enter, leaves the text as it is.
    if (Colore_Ricordato_.isValid()) Imposta_Colore_Testo(Colore_Ricordato_);
    QLabel::leaveEvent(e);
}
