// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A store in memory for the settings tests: keeps every value and the order of reads and writes.

#include "config/ArchivioImpostazioni.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class TArchivioInMemoria final : public IArchivioImpostazioni {
public:
    using TChiave = std::pair<std::string, std::string>;

    // The read is logged before the lookup, so keys that are missing are logged too; a missing key
    // gives an empty string.
    std::string Leggi_Registro(std::string_view Chiave, std::string_view Nome) override {
        Letture.emplace_back(Chiave, Nome);
        const auto V = Valori.find({std::string(Chiave), std::string(Nome)});
        return V == Valori.end() ? std::string{} : V->second;
    }
    // Logs the write, then stores the text, replacing any earlier value; it always reports
    // success.
    bool Scrivi_Registro(std::string_view Chiave, std::string_view Nome,
                         std::string_view Testo) override {
        Scritture.emplace_back(Chiave, Nome);
        Valori[{std::string(Chiave), std::string(Nome)}] = Testo;
        return true;
    }
    // Only counts calls: writes reach Valori at once, whether or not a write was started.
    void Inizia_Scrittura() override { ++Inizi; }
    bool Termina_Scrittura() override {
        ++Termini;
        return true;
    }

    // Keyed by (Chiave, Nome); tests preload values here before the code reads them.
    std::map<TChiave, std::string> Valori;
    std::vector<TChiave> Letture;
    std::vector<TChiave> Scritture;
    int Inizi = 0;
    int Termini = 0;
};
