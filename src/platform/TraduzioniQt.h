// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (the standard buttons of the message boxes, the edit boxes' menus) in the
// interface language, from the translations installed with Qt.

#include "config/Lingue.h"

#include <QTranslator>

class TTraduzioniQt {
public:
    TTraduzioniQt() = default;
    TTraduzioniQt(const TTraduzioniQt&) = delete;
    TTraduzioniQt& operator=(const TTraduzioniQt&) = delete;
    ~TTraduzioniQt();

    // Installs the translation of the language, or none for English, Qt's own language. False when
    // the translation is not installed: Qt's texts then stay English.
    bool Imposta(TLingua Lingua);

private:
    QTranslator Traduttore_;
    bool Installato_ = false;
};
