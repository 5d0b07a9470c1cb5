// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The string resources of a build: numbered lines read from a table text, one entry per line as
// "<id> <line>" with \r, \n, \t and \\ escapes. This only turns the text into numbered lines; what
// the lines mean is the configuration reader's business.

#include <map>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int ID_RISORSA_MASSIMO = 1000;

struct TTabellaRisorse {
    std::map<int, std::string> Righe;
    // One text per entry left out (no id, id outside 0..1000, repeated id, bad escape), in reading
    // order, for the error box: a builder must not meet a dropped line as a missing key later.
    std::vector<std::string> Messaggi;
};

TTabellaRisorse Leggi_Tabella_Risorse(std::string_view Testo);

// The table compiled into this build (from the file named by the ABAQUO_CONFIG_TABLE option).
std::string_view Testo_Tabella_Incorporata();

// The line of the given id from the compiled-in table, empty when absent.
std::string Risorsa_Configurazione(int Id);

// What reading the compiled-in table left out.
const std::vector<std::string>& Messaggi_Tabella_Incorporata();
