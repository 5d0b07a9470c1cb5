// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the register, the tape and the exchange table, set up as their windows set them up,
// into one PNG: griglie_istantanea <file.png>
#include "Griglie_Prova.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // With no argument, the file is griglie.png in the current directory.
    const QString File = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("griglie.png");
    QWidget w;
    auto* l = new QVBoxLayout(&w);

    auto* Registro = new TA_DBStringGrid(&w);
    Configura_Registro(*Registro, QColor(0, 255, 0), QColor(0, 0, 0));
    Registro->setFixedSize(279, 56);
    Registro->qt_righe_Nette = 4;
    // The register cells are set directly without Matrice_Valori. Row 2 is left blank to show an
    // empty line between entries.
    const QStringList Importi{"3,00", "5,00", "", "10,00"}, Simboli{"=", "T", "", "+"};
    for (int r = 0; r < 4; ++r) {
        Registro->setCell(0, r, Importi[r]);
        Registro->setCell(1, r, Simboli[r]);
    }

    auto* Nastro = new TA_DBStringGrid(&w);
    Configura_Nastro(*Nastro);
    Nastro->setFixedSize(248, 224);
    std::vector<std::pair<QString, QString>> Righe;
    // Twenty amounts from 125,00 to 2500,00, with every fifth marked "T". A final "12,5" row
    // follows, and Configura_Nastro draws it bold.
    for (int i = 1; i <= 20; ++i)
        Righe.emplace_back(QString("%1,00").arg(i * 125), i % 5 == 0 ? "T" : "+");
    Righe.emplace_back("12,5", "");
    Riempi_Nastro(*Nastro, Righe);
    // Selecting the last row puts the tape's current row on the total.
    Nastro->setRow(Nastro->rowCount() - 1);

    auto* Cambi = new TA_DBStringGrid(&w);
    int Attiva = 0;
    Configura_Cambi(*Cambi, &Attiva);
    Riempi_Cambi(*Cambi);
    Cambi->setFixedSize(443, 99);

    for (auto* g : {Registro, Nastro, Cambi}) {
        l->addWidget(new QLabel(g->objectName(), &w));
        l->addWidget(g);
    }
    w.show();
    // The first grab and processEvents let pending layout and paint events settle before the grab
    // that is saved.
    w.grab();
    QApplication::processEvents();
    // The exit code is 1 when the PNG cannot be written.
    return w.grab().save(File) ? 0 : 1;
}
