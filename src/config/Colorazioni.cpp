// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/Colorazioni.h"

#include <array>

namespace {

// One built-in scheme; Crea_Colorazioni uses its name as both the description and the code of the
// row it makes, and copies the four colours in field order.
struct TPredefinita {
    std::string_view Nome;
    TColore Barra_Icone;
    TColore Sfondo_Display;
    TColore Cifre;
    TColore Cifre_Conv;
};

// The high byte 02 (palette-relative) of some values is kept as it was chosen.
constexpr std::array<TPredefinita, NUMERO_COLORAZIONI_PREDEFINITE> PREDEFINITE{{
    {"Neve", 0x00FFFFFF, 0x00FFFFFF, 0x00000000, 0x02707070},
    {"Pulcino", 0x02B6F3F8, 0x02D7FCFF, 0x00000000, 0x00808080},
    {"Mattone", 0x0274AED9, 0x0294CEF9, 0x00000000, 0x00808080},
    {"Acqua", 0x02D2E3A4, 0x02F1FDD1, 0x00000000, 0x00808080},
    {"Nebbia", 0x02DDDDDD, 0x02F1F1F1, 0x00000000, 0x00808080},
    {"Cielo", 0x02F8EA9D, 0x02FFF8D2, 0x00000000, 0x00808080},
    {"Rosa", 0x02FED0FF, 0x02FFEBFF, 0x00000000, 0x00808080},
    {"Bologna", 0x02E12F23, 0x02232FE1, 0x00FFFFFF, 0x00D0D0D0},
    {"Inter", 0x00FC3600, 0x00000000, 0x00FFFFFF, 0x00D0D0D0},
    {"Juventus", 0x02000000, 0x02FFFFFF, 0x00000000, 0x02707070},
    {"Lazio", 0x02E4AB2A, 0x02FFFFFF, 0x02E4AB2A, 0x02E4AB2A},
    {"Milan", 0x000000FF, 0x00000000, 0x00FFFFFF, 0x00D0D0D0},
    {"Parma", 0x0000EBFF, 0x00000000, 0x00FFFFFF, 0x00D0D0D0},
    {"Roma", 0x002364FF, 0x001B2D98, 0x0000FFFF, 0x0000FFFF},
    {"Fiorentina", 0x000000FF, 0x00DB0073, 0x00FFFFFF, 0x00D0D0D0},
    {"Italia", 0x00FFFFFF, 0x00DC5F25, 0x00FFFFFF, 0x00D0D0D0},
}};

} // namespace

// The row order here is the order that Cambia_Colorazione steps through and that Codice_Scelto
// indexes, so the options list index matches the row index. Because Cerca_Colorazione returns the
// last match, a configured COLORAZIONE_DEFAULT equal to a built-in name, such as "Neve", is found
// at the built-in row rather than at the configured one.
TColorazioni Crea_Colorazioni(const TConfigurazione& Configurazione) {
    TColorazioni Colorazioni;
    if (Configurazione.COLORI_PERSONALIZZATI_ON) {
        // The configured row has no colour of its own for the conversion digits, so COLORE_CIFRE
        // fills both digit fields.
        Colorazioni.push_back(
            {Configurazione.COLORAZIONE_DEFAULT, Configurazione.COLORAZIONE_DEFAULT,
             Configurazione.COLORE_BARRA_ICONE, Configurazione.COLORE_SFONDO_DISPLAY,
             Configurazione.COLORE_CIFRE, Configurazione.COLORE_CIFRE});
    }
    for (const TPredefinita& P : PREDEFINITE) {
        Colorazioni.push_back({std::string(P.Nome), std::string(P.Nome), P.Barra_Icone,
                               P.Sfondo_Display, P.Cifre, P.Cifre_Conv});
    }
    return Colorazioni;
}

int Cerca_Colorazione(const TColorazioni& Colorazioni, std::string_view Tipo_colorazione) {
    // The loop never breaks early, so a later row with the same code overwrites an earlier hit.
    // The comparison is exact and case-sensitive.
    int Trovata = -1;
    for (std::size_t i = 0; i < Colorazioni.size(); ++i)
        if (Colorazioni[i].Codice == Tipo_colorazione) Trovata = static_cast<int>(i);
    return Trovata;
}

// This code relies on Cerca_Colorazione, so duplicate codes resolve to the last row before
// stepping.
std::string Cambia_Colorazione(const TColorazioni& Colorazioni, std::string_view Tipo_colorazione,
                               int Passi) {
    // Returning here also keeps the modulo below from dividing by zero.
    if (Colorazioni.empty()) return std::string(Tipo_colorazione);
    const long long Righe = static_cast<long long>(Colorazioni.size());
    long long i = Cerca_Colorazione(Colorazioni, Tipo_colorazione);
    // An unknown code counts from row 0, so Passi = 1 lands on row 1, not row 0.
    if (i < 0) i = 0;
    // Stepping one row at a time with wrap-around is the same as moving modulo the table size.
    i = ((i + Passi) % Righe + Righe) % Righe;
    return Colorazioni[static_cast<std::size_t>(i)].Codice;
}

std::vector<std::string> Descrizioni_Colorazioni(const TColorazioni& Colorazioni) {
    std::vector<std::string> Descrizioni;
    // The list keeps table order, so the selected list index is the row index that Codice_Scelto
    // expects.
    Descrizioni.reserve(Colorazioni.size());
    for (const TColorazione& C : Colorazioni)
        Descrizioni.push_back(C.Descrizione);
    return Descrizioni;
}

std::string Codice_Scelto(const TColorazioni& Colorazioni, int Indice,
                          std::string_view Tipo_colorazione) {
    // A negative index, such as -1 for no selection, or one past the end leaves the current code
    // unchanged.
    if (Indice < 0 || static_cast<std::size_t>(Indice) >= Colorazioni.size())
        return std::string(Tipo_colorazione);
    return Colorazioni[static_cast<std::size_t>(Indice)].Codice;
}
