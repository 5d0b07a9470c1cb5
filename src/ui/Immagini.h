// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's pictures, drawn from the SVG files compiled into the program.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;

// Whether the picture of that name exists and reads as a drawing, without drawing it.
bool Immagine_Valida(const QString& Nome);

// The picture of that name at that size, drawn for a screen of that pixel ratio; a null pixmap
// when there is none.
QPixmap Immagine_Programma(const QString& Nome, QSize Dimensione, qreal Rapporto = 1.0);

// The picture as an icon, drawn afresh for each size and pixel ratio it is shown at.
QIcon Icona_Programma(const QString& Nome);

// Shows the picture in the label at that size, drawn for the pixel ratio of the label's screen
// and drawn again when the window moves to a screen of another ratio.
void Mostra_Immagine(QLabel* Etichetta, const QString& Nome, QSize Dimensione);
