#include "Dialoghi.h"

#include <QMessageBox>

IDialoghi::~IDialoghi() = default;

void TDialoghiQt::Errore(const QString& Titolo, const QString& Testo) {
    QMessageBox Box(QMessageBox::Critical, Titolo, Testo, QMessageBox::Ok);
    Box.exec();
}

bool TDialoghiQt::Domanda(const QString& Titolo, const QString& Testo) {
    QMessageBox Box(QMessageBox::Question, Titolo, Testo, QMessageBox::Yes | QMessageBox::No);
    return Box.exec() == QMessageBox::Yes;
}
