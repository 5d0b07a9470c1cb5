#pragma once
// The string resources of a build: numbered lines read from a table text, one entry per line as
// "<id> <line>" with \r, \n, \t and \\ escapes. This only turns the text into numbered lines; what
// the lines mean is the configuration reader's business.

#include <map>
#include <string>
#include <string_view>

inline constexpr int ID_RISORSA_MASSIMO = 1000;

struct TTabellaRisorse {
    std::map<int, std::string> Righe;
    int Righe_errate = 0; // entries skipped: no id, id outside 0..1000, repeated id, bad escape
};

TTabellaRisorse Leggi_Tabella_Risorse(std::string_view Testo);

// The table compiled into this build (from the file named by the ABAQUO_CONFIG_TABLE option).
std::string_view Testo_Tabella_Incorporata();

// The line of the given id from the compiled-in table, empty when absent.
std::string Risorsa_Configurazione(int Id);
