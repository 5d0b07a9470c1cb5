// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The amount text and rounding functions shared by the engine, the register, the tape, the
// conversion line, the clipboard, the settings store and the options window. Pure functions: the
// separators come in as values. Results are 1 on success, 0 or a negative code per failure.

#include "Importo.h"

#include <cstdint>
#include <string>
#include <string_view>

// T without the blanks and control characters at its ends.
std::string_view Rifila(std::string_view T);

// Rounds V in place half away from zero to N decimals (0..4): 1, -1 for a bad N, -2 when the
// result leaves the 64-bit range; V becomes 0 on failure.
int ArrotondaValore(int N, Importo& V);

struct TTestoFormattato {
    int Risultato = 0;
    std::string Testo; // empty unless Risultato is 1
};

// V with exactly N decimals, grouped by threes: 1 on success, -1 for a bad N, -2 if rounding fails.
TTestoFormattato FormattaValore(int N, Importo V, const TSeparatori& Sep);

// The shortest text of V: no grouping, decimals only if V has them, no trailing zeros.
std::string TestoSemplice(Importo V, const TSeparatori& Sep);

// How many decimals V really has, 0 to 4.
int CifreSignificative(Importo V);

struct TValoreLetto {
    int Risultato = 0;
    Importo Valore = 0; // 0 unless Risultato is 1
};

// Parses T as an amount. Modes: 1 strict 4 decimals, 2 strict 2 decimals, 3 cleaned 2 decimals,
// 4 strict 4 decimals, 5 cleaned 4 decimals. Codes: -1 empty, -5 rounding failed, -6 bad mode,
// -7 bad character, -8 more than one separator, -9 does not convert.
TValoreLetto TestoInValore(int Modo, std::string_view T, const TSeparatori& Sep);

struct TInteroLetto {
    int Risultato = 0;
    std::int32_t Valore = 0; // 0 unless Risultato is 1
};

// Parses T as a signed 32-bit integer: -1 empty, -2 bad character, -3 does not convert.
TInteroLetto TestoInIntero(std::string_view T);
