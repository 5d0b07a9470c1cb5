// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LinguaSistema.h"

#include <QLocale>

// Takes only the language of the system locale, without territory: Italian as used in Switzerland
// gives "it".
std::string Lingua_Utente() {
    return QLocale::languageToCode(QLocale::system().language()).toStdString();
}
