// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text form of the settings file: one "[key path]" line per key, then its "name=value" lines.
// Values that begin or end with a blank, or begin with a double quote, are written between double
// quotes; control characters, backslashes and bytes that are not UTF-8 are escaped (\\ \n \r \t
// \xHH). Blank lines and lines starting with # or ; are comments.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr std::size_t LUNGHEZZA_MASSIMA_VALORE = 64 * 1024;
inline constexpr std::size_t LUNGHEZZA_MASSIMA_FILE = 4 * 1024 * 1024;

struct TSezioneImpostazioni {
    std::string Chiave;
    std::vector<std::pair<std::string, std::string>> Valori; // in file order
};

struct TContenutoImpostazioni {
    std::vector<TSezioneImpostazioni> Sezioni;

    const std::string* Cerca(std::string_view Chiave, std::string_view Nome) const;
    void Imposta(std::string_view Chiave, std::string_view Nome, std::string_view Valore);
};

struct TLetturaImpostazioni {
    TContenutoImpostazioni Contenuto; // every line that could be read
    bool Pulito_on = true;            // false when some line could not: garbage, not ours
};

TLetturaImpostazioni Leggi_Testo_Impostazioni(std::string_view Testo);
std::string Scrivi_Testo_Impostazioni(const TContenutoImpostazioni& Contenuto);

// Length of the well-formed UTF-8 sequence that starts at T[i] (i < T.size()), or 0.
std::size_t Sequenza_Utf8(std::string_view T, std::size_t i);

// What the file can hold and give back unchanged.
bool Chiave_Valida(std::string_view Chiave);
bool Nome_Valido(std::string_view Nome);
bool Valore_Valido(std::string_view Valore);
