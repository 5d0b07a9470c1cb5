#pragma once
// The program's pictures, drawn from the SVG files compiled into the program.

#include <QPixmap>
#include <QSize>
#include <QString>

// Whether the picture of that name exists and reads as a drawing, without drawing it.
bool Immagine_Valida(const QString& Nome);

// The picture of that name at that size; a null pixmap when there is none.
QPixmap Immagine_Programma(const QString& Nome, QSize Dimensione);
