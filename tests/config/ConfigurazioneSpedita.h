// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The configuration the shipped table gives, read by the real reader, for an Italian user.

#include "config/Configurazione.h"
#include "config/TabellaRisorse.h"

inline TConfigurazione ConfigurazioneSpedita() {
    return Leggi_Configurazione(Leggi_Righe(Risorsa_Configurazione), "it", nullptr).Configurazione;
}
