#include "Immagine.h"

#include <QMouseEvent>

TImmagine::TImmagine(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TImmagine::mousePressEvent(QMouseEvent* e) {
    emit Premuto();
    e->accept();
}

void TImmagine::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
    e->accept();
}

void TImmagine::mouseDoubleClickEvent(QMouseEvent* e) {
    emit DoppioClick();
    e->accept();
}
