// SPDX-License-Identifier: GPL-3.0-or-later
#include "TraduzioniQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>

TTraduzioniQt::~TTraduzioniQt() {
    // Removed so the application keeps no pointer to the destroyed translator.
    if (Installato_) QCoreApplication::removeTranslator(&Traduttore_);
}

bool TTraduzioniQt::Imposta(TLingua Lingua) {
    // The previous translator is removed first so repeated calls don't stack; English needs none,
    // and a failed load leaves none installed.
    if (Installato_) QCoreApplication::removeTranslator(&Traduttore_);
    Installato_ = false;
    if (Lingua == TLingua::Inglese) return true;
    if (!Traduttore_.load(QStringLiteral("qtbase_it"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    Installato_ = QCoreApplication::installTranslator(&Traduttore_);
    return Installato_;
}
