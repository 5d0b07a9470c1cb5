// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileAtomico.h"

#include <QSaveFile>

bool Scrivi_File_Atomico(const QString& Percorso, const QByteArray& Dati) {
    // QSaveFile writes beside the target, flushes to disk and renames on commit; a folder that
    // cannot take the new file makes it fail rather than write in place.
    QSaveFile File(Percorso);
    // An uncommitted QSaveFile removes its new file when it goes.
    if (!File.open(QIODevice::WriteOnly) || File.write(Dati) != Dati.size()) return false;
    return File.commit();
}
