#pragma once
// The program's pictures, drawn from the SVG files compiled into the program.

#include <QPixmap>
#include <QSize>
#include <QString>

// The picture of that name at that size; a null pixmap when there is none.
QPixmap Immagine_Programma(const QString& Nome, QSize Dimensione);
