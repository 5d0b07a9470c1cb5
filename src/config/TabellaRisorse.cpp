// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/TabellaRisorse.h"

#include <optional>

namespace {

std::optional<std::string> TogliEscape(std::string_view T) {
    std::string Risultato;
    Risultato.reserve(T.size());
    for (std::size_t i = 0; i < T.size(); ++i) {
        if (T[i] != '\\') {
            Risultato += T[i];
            continue;
        }
        if (++i == T.size()) return std::nullopt;
        switch (T[i]) {
        case 'r': Risultato += '\r'; break;
        case 'n': Risultato += '\n'; break;
        case 't': Risultato += '\t'; break;
        case '\\': Risultato += '\\'; break;
        default: return std::nullopt;
        }
    }
    return Risultato;
}

// Quotes at most the first 40 characters of the dropped line and adds "..." when it is longer.
std::string Scartata(std::string_view Riga, std::string_view Motivo) {
    constexpr std::size_t MASSIMO = 40;
    std::string Testo = "Riga della configurazione scartata (";
    Testo.append(Motivo);
    Testo += "): ";
    Testo.append(Riga.substr(0, MASSIMO));
    if (Riga.size() > MASSIMO) Testo += "...";
    return Testo;
}

// A function-local static, so the compiled-in text is parsed once on first use and later calls
// share the same table and messages.
const TTabellaRisorse& Tabella_Incorporata() {
    static const TTabellaRisorse Tabella = Leggi_Tabella_Risorse(Testo_Tabella_Incorporata());
    return Tabella;
}

} // namespace

TTabellaRisorse Leggi_Tabella_Risorse(std::string_view Testo) {
    TTabellaRisorse Tabella;
    while (!Testo.empty()) {
        const std::size_t Fine = Testo.find('\n');
        std::string_view Riga = Testo.substr(0, Fine);
        Testo = Fine == std::string_view::npos ? std::string_view{} : Testo.substr(Fine + 1);
        // A CR left by CRLF endings is removed before the blank and '#' tests, so Windows-style
        // text reads the same.
        if (!Riga.empty() && Riga.back() == '\r') Riga.remove_suffix(1);
        // '#' is checked only at the very first character, so an indented "#..." line reaches the
        // id parse and is reported as dropped.
        if (Riga.find_first_not_of(" \t") == std::string_view::npos || Riga.front() == '#')
            continue;

        std::size_t Cifre = 0;
        long Id = 0;
        // Accumulation stops once Id exceeds 100000, which keeps long digit runs from overflowing.
        // The next character is then still a digit, so the line fails the separator test and is
        // rejected.
        while (Cifre < Riga.size() && Riga[Cifre] >= '0' && Riga[Cifre] <= '9' && Id <= 100000)
            Id = Id * 10 + (Riga[Cifre++] - '0');
        const bool Separato = Cifre == Riga.size() || (Riga[Cifre] == ' ' || Riga[Cifre] == '\t');
        if (Cifre == 0 || !Separato || Id > ID_RISORSA_MASSIMO) {
            Tabella.Messaggi.push_back(Scartata(Riga, "id mancante o fuori da 0..1000"));
            continue;
        }
        // The value starts after exactly one space or tab, and any further blanks stay in it. A
        // bare id stores an empty line, and for a repeated id the first entry is kept.
        const auto Valore = TogliEscape(Cifre == Riga.size() ? "" : Riga.substr(Cifre + 1));
        if (!Valore)
            Tabella.Messaggi.push_back(Scartata(Riga, "sequenza di escape non valida"));
        else if (!Tabella.Righe.emplace(static_cast<int>(Id), *Valore).second)
            Tabella.Messaggi.push_back(Scartata(Riga, "id ripetuto"));
    }
    return Tabella;
}

std::string Risorsa_Configurazione(int Id) {
    const auto& Righe = Tabella_Incorporata().Righe;
    const auto Trovata = Righe.find(Id);
    return Trovata == Righe.end() ? std::string{} : Trovata->second;
}

const std::vector<std::string>& Messaggi_Tabella_Incorporata() {
    return Tabella_Incorporata().Messaggi;
}
