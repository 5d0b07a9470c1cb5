// SPDX-License-Identifier: GPL-3.0-or-later
#include "Immagine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {

// Presents a TImmagine to assistive tools as a button with a single press action.
class TImmagineAccessibile : public QAccessibleWidget {
public:
    explicit TImmagineAccessibile(TImmagine* Immagine)
        : QAccessibleWidget(Immagine, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& Azione) override {
        // A press from an assistive tool goes through Premi, so listeners get Premuto and then
        // Click just as from the mouse. Nothing happens while the picture is hidden.
        if (Azione == pressAction() && widget()->isVisible())
            static_cast<TImmagine*>(widget())->Premi();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* Fabbrica(const QString& Classe, QObject* Oggetto) {
    if (Classe == QLatin1String("TImmagine"))
        return new TImmagineAccessibile(static_cast<TImmagine*>(Oggetto));
    return nullptr;
}

} // namespace

TImmagine::TImmagine(QWidget* parent) : QLabel(parent) {
    // A function-local static, so the factory is installed once per process, at the first
    // construction.
    static const bool Registrata = [] {
        QAccessible::installFactory(Fabbrica);
        return true;
    }();
    (void)Registrata;
    setFocusPolicy(Qt::NoFocus);
}

void TImmagine::Premi() {
    emit Premuto();
    emit Click();
}

void TImmagine::mousePressEvent(QMouseEvent* e) {
    emit Premuto();
    e->accept();
}

void TImmagine::mouseReleaseEvent(QMouseEvent* e) {
    // Click needs a left-button release inside the picture, so a press dragged off it does not
    // count. Premuto fires for a press of any button.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
    e->accept();
}

// The second press of a double click arrives as this event, so it emits DoppioClick instead of
// Premuto. The release that follows still goes through mouseReleaseEvent and can emit Click.
void TImmagine::mouseDoubleClickEvent(QMouseEvent* e) {
    emit DoppioClick();
    e->accept();
}
