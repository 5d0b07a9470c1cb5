// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader sees of a TStringGrid: a table of rows and cells, the fixed heading row
// naming the columns.

#include <QString>

class QAccessibleInterface;
class QObject;
class TStringGrid;

// The accessibility factory for TStringGrid and every grid built on it.
QAccessibleInterface* Griglia_Accessibile(const QString& Classe, QObject* Oggetto);

// Tells a screen reader that the grid has other rows or columns.
void Annuncia_Nuove_Dimensioni(TStringGrid* Griglia);

// Tells a screen reader that the grid's current cell moved.
void Annuncia_Cella_Corrente(TStringGrid* Griglia);
