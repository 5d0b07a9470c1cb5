// SPDX-License-Identifier: GPL-3.0-or-later
#include "EtichettaAdattata.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>

namespace {
// Point sizes shrink by this much per step and pixel sizes by 1. Fitting stops once the size
// reaches MINIMO, so text still too wide at 4 stays at 4.
constexpr qreal PASSO = 0.5;
constexpr qreal MINIMO = 4;

qreal Dimensione(const QFont& F) {
    return F.pixelSize() > 0 ? F.pixelSize() : F.pointSizeF();
}

QFont Con_Dimensione(QFont F, qreal D) {
    // Pixel sizes are truncated to whole pixels.
    if (F.pixelSize() > 0)
        F.setPixelSize(static_cast<int>(D));
    else
        F.setPointSizeF(D);
    return F;
}
// Read-only text: a screen reader reads and follows it as it changes.
class TEtichettaAccessibile : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TEtichettaAccessibile(TEtichettaAdattata* Etichetta)
        : QAccessibleWidget(Etichetta, QAccessible::StaticText) {}

    // This exposes the text interface so that a reader can fetch the text by ranges.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Testo();
        // The read text is the value, and it is the name too unless an accessible name is set.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Testo();
        return QAccessibleWidget::text(t);
    }

    // The label is read-only: it has no caret and no selection, and the setters do nothing.
    void selection(int, int* Inizio, int* Fine) const override { *Inizio = *Fine = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int Inizio, int Fine) const override {
        // A Fine of -1 means up to the end of the text.
        return Testo().mid(Inizio, Fine < 0 ? -1 : Fine - Inizio);
    }
    int characterCount() const override { return static_cast<int>(Testo().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* Inizio, int* Fine) const override {
        *Inizio = 0;
        *Fine = characterCount();
        return {};
    }

private:
    QString Testo() const { return static_cast<TEtichettaAdattata*>(widget())->Testo_Letto(); }
};

QAccessibleInterface* Fabbrica(const QString& Classe, QObject* Oggetto) {
    // Other classes get null, which leaves them to the other factories.
    if (Classe == QLatin1String("TEtichettaAdattata"))
        return new TEtichettaAccessibile(static_cast<TEtichettaAdattata*>(Oggetto));
    return nullptr;
}

// A text change of the label, as the screen reader hears it.
void Annuncia(QObject* Etichetta, const QString& Vecchio, const QString& Nuovo) {
    if (Vecchio == Nuovo) return;
    // The change is reported as the whole text replaced from position 0.
    QAccessibleTextUpdateEvent Evento(Etichetta, 0, Vecchio, Nuovo);
    QAccessible::updateAccessibility(&Evento);
}
} // namespace

TEtichettaAdattata::TEtichettaAdattata(QWidget* parent) : QLabel(parent), Carattere_(font()) {
    // The factory is installed once per process, however many labels are made.
    static const bool Registrata = [] {
        QAccessible::installFactory(Fabbrica);
        return true;
    }();
    (void)Registrata;
}

void TEtichettaAdattata::Imposta_Carattere(const QFont& Carattere) {
    Carattere_ = Carattere;
    Adatta();
}

void TEtichettaAdattata::Imposta_Testo(const QString& Testo) {
    if (Testo == text()) return;
    // The announcement compares read texts, so while Testo_Letto_ is set, a new bare text is not
    // announced.
    const QString Letto = Testo_Letto();
    setText(Testo);
    Adatta();
    Annuncia(this, Letto, Testo_Letto());
}

void TEtichettaAdattata::Imposta_Testo_Letto(const QString& Testo) {
    // No refit is needed, since only the text read aloud changes.
    const QString Letto = Testo_Letto();
    Testo_Letto_ = Testo;
    Annuncia(this, Letto, Testo_Letto());
}

QString TEtichettaAdattata::Testo_Letto() const {
    return Testo_Letto_.isEmpty() ? text() : Testo_Letto_;
}

void TEtichettaAdattata::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    // The label refits after the base class handles the resize, since the width changed.
    Adatta();
}

void TEtichettaAdattata::Adatta() {
    // Fitting always starts from Carattere_, so a label that grows gets its full size back.
    // Example: a 12 pt font that is too wide tries 11.5, then 11, and so on until the text fits.
    const qreal Larghezza = contentsRect().width() - 2 * margin();
    // Pixel sizes step by whole pixels, point sizes by half points.
    const qreal Passo = Carattere_.pixelSize() > 0 ? 1 : PASSO;
    QFont F = Carattere_;
    for (qreal D = Dimensione(Carattere_);
         D > MINIMO && QFontMetricsF(F).horizontalAdvance(text()) > Larghezza; D -= Passo)
        F = Con_Dimensione(Carattere_, D - Passo);
    // The font is set only when the fitted one differs from the current one.
    if (F != font()) setFont(F);
}
