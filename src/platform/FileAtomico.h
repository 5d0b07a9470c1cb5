// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes a whole file through a new file renamed over the old one, so that a failure halfway
// leaves the previous file, or no file, and never half of one.

#include <QByteArray>
#include <QString>

// True once the data is on disk under Percorso.
bool Scrivi_File_Atomico(const QString& Percorso, const QByteArray& Dati);
