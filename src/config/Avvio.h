// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first steps of the main window's creation that need no window: the build configuration, the
// settings key, the application title and the user settings. Message boxes, the language texts and
// everything after belong to the window.

#include "config/Configurazione.h"
#include "config/Impostazioni.h"

#include <string>
#include <vector>

inline constexpr const char* TESTO_ERRORE_RISORSE = "Errore di caricamento risorse!";

struct TAvvio {
    TConfigurazione Configurazione;
    std::string Chiave_Impostazioni;
    std::string Titolo; // the application title
    TImpostazioni Impostazioni;
    std::vector<std::string> Messaggi; // for the error box, in order
    bool Esci_on = false;              // quit once creation is over; nothing is saved then
};

// Messaggi_Tabella: what reading the table of lines left out; each is a start-up error.
TAvvio Prepara_Avvio(const TRigheConfigurazione& Righe, std::string_view LinguaUtente,
                     ICaricaImmagini* Immagini, IArchivioImpostazioni& Archivio,
                     const TSeparatori& Sep, TCambio& Cambio,
                     const std::vector<std::string>& Messaggi_Tabella = {});
