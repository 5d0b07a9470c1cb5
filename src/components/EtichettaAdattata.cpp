#include "EtichettaAdattata.h"

#include <QFontMetricsF>

namespace {
constexpr qreal PASSO = 0.5;
constexpr qreal MINIMO = 4;

qreal Dimensione(const QFont& F) {
    return F.pixelSize() > 0 ? F.pixelSize() : F.pointSizeF();
}

QFont Con_Dimensione(QFont F, qreal D) {
    if (F.pixelSize() > 0)
        F.setPixelSize(static_cast<int>(D));
    else
        F.setPointSizeF(D);
    return F;
}
} // namespace

TEtichettaAdattata::TEtichettaAdattata(QWidget* parent) : QLabel(parent), Carattere_(font()) {}

void TEtichettaAdattata::Imposta_Carattere(const QFont& Carattere) {
    Carattere_ = Carattere;
    Adatta();
}

void TEtichettaAdattata::Imposta_Testo(const QString& Testo) {
    if (Testo == text()) return;
    setText(Testo);
    Adatta();
}

void TEtichettaAdattata::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    Adatta();
}

void TEtichettaAdattata::Adatta() {
    const qreal Larghezza = contentsRect().width() - 2 * margin();
    // Pixel sizes step by whole pixels, point sizes by half points.
    const qreal Passo = Carattere_.pixelSize() > 0 ? 1 : PASSO;
    QFont F = Carattere_;
    for (qreal D = Dimensione(Carattere_);
         D > MINIMO && QFontMetricsF(F).horizontalAdvance(text()) > Larghezza; D -= Passo)
        F = Con_Dimensione(Carattere_, D - Passo);
    if (F != font()) setFont(F);
}
