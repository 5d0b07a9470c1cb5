// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialoghi.h"

#include <QApplication>
#include <QMessageBox>

IDialoghi::~IDialoghi() = default;

QWidget* TDialoghiQt::Padre() const {
    // An open modal window, such as a secondary dialog over the owner, takes precedence so the box
    // stacks above it. Otherwise the box uses the owner, which the QPointer turns to null once it
    // is destroyed.
    if (QWidget* Modale = QApplication::activeModalWidget()) return Modale;
    return Proprietario_;
}

void TDialoghiQt::Errore(const QString& Titolo, const QString& Testo) {
    QMessageBox Box(QMessageBox::Critical, Titolo, Testo, QMessageBox::Ok, Padre());
    Box.exec();
}

bool TDialoghiQt::Domanda(const QString& Titolo, const QString& Testo) {
    QMessageBox Box(QMessageBox::Question, Titolo, Testo, QMessageBox::Yes | QMessageBox::No,
                    Padre());
    // Any result other than Yes, including closing the box, gives false.
    return Box.exec() == QMessageBox::Yes;
}
