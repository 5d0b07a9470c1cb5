// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the start-up benchmark: the least a Qt Widgets calculator window could be, a
// label and twenty-four flat buttons, built with the same flags as the program.

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication Applicazione(argc, argv);
    QWidget Finestra;
    Finestra.setWindowTitle("Finestra minima");
    auto* Griglia = new QGridLayout(&Finestra);
    auto* Etichetta = new QLabel("0,00", &Finestra);
    Etichetta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Griglia->addWidget(Etichetta, 0, 0, 1, 6);
    for (int I = 0; I < 24; ++I) {
        auto* Tasto = new QToolButton(&Finestra);
        Tasto->setText(QString::number(I));
        Tasto->setAutoRaise(true);
        Tasto->setFocusPolicy(Qt::NoFocus);
        Griglia->addWidget(Tasto, 1 + I / 6, I % 6);
    }
    Finestra.show();
    return QApplication::exec();
}
