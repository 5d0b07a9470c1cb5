// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/Lingue.h"

// The comparison is exact and case-sensitive against the two display names; a name such as
// "System" or any other spelling gives nothing.
std::optional<TLingua> Cerca_Lingua(std::string_view Nome) {
    if (Nome == LINGUA_ITALIANO) return TLingua::Italiano;
    if (Nome == LINGUA_INGLESE) return TLingua::Inglese;
    return std::nullopt;
}

std::string Scegli_Lingua_Iniziale(std::string_view Configurata, std::string_view LinguaUtente) {
    // Only the exact "System" is resolved; any other value, even an unknown name, is returned as
    // is and is left for Cerca_Lingua to reject.
    if (Configurata != LINGUA_DI_SISTEMA) return std::string(Configurata);
    const auto Maiuscola = [](char C) { return C >= 'a' && C <= 'z' ? C - 'a' + 'A' : C; };
    // The uppercasing is ASCII-only; "it_IT" and "ITA" give Italian, while "i" (too short) and
    // "en_GB" give English.
    const bool Italiano = LinguaUtente.size() >= 2 && Maiuscola(LinguaUtente[0]) == 'I' &&
                          Maiuscola(LinguaUtente[1]) == 'T';
    return std::string(Italiano ? LINGUA_ITALIANO : LINGUA_INGLESE);
}

std::string Testo_Errore_Lingua(std::string_view Lingua_attuale) {
    // The code is always 0: Imposta_Lingua reports failure as false.
    return "Errore 0 nel cambio lingua. Codice lingua attuale=\"" + std::string(Lingua_attuale) +
           "\"";
}
