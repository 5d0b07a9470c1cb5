// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tastiera.h"

#include "core/Calcolatrice.h"

#include <array>

namespace {

using enum TTipoPulsante;

// Entries are in the order the buttons are built. Columns sit 32 pixels apart at Left 1, 33, 65,
// 97 and 129. Rows sit 20 apart, one more than ALTEZZA_PULSANTE. The two VAT buttons share the
// width of three columns: 33 + 47 = 80, then 82 + 45 = 127. The length 24 must match the entries;
// missing ones would be zero-filled with null names.
constexpr std::array<TPulsanteTastiera, 24> Pulsanti = {{
    {"btnCe", "", 1, 1, 30, Tasto, ' ', 0, true},
    {"btn7", "7", 33, 1, 30, Carattere, 0, 0, false},
    {"btn8", "8", 65, 1, 30, Carattere, 0, 0, false},
    {"btn9", "9", 97, 1, 30, Carattere, 0, 0, false},
    {"btnDiviso", "", 129, 1, 30, Tasto, ':', 0, true},
    {"btnBack", "", 1, 21, 30, Codice, 0, cmdBackspace, true},
    {"btn4", "4", 33, 21, 30, Carattere, 0, 0, false},
    {"btn5", "5", 65, 21, 30, Carattere, 0, 0, false},
    {"btn6", "6", 97, 21, 30, Carattere, 0, 0, false},
    {"btnPer", "", 129, 21, 30, Tasto, 'x', 0, true},
    {"btnPerc", "", 1, 41, 30, Tasto, '%', 0, false},
    {"btn1", "1", 33, 41, 30, Carattere, 0, 0, false},
    {"btn2", "2", 65, 41, 30, Carattere, 0, 0, false},
    {"btn3", "3", 97, 41, 30, Carattere, 0, 0, false},
    {"btnPiu", "", 129, 41, 30, Tasto, '+', 0, true},
    {"btnCambioSegno", "", 1, 61, 30, Codice, 0, cmdCambioSegno, true},
    {"btn0", "0", 33, 61, 30, Carattere, 0, 0, false},
    {"btnVirgola", ",", 65, 61, 30, Carattere, 0, 0, false},
    {"btnUguale", "=", 97, 61, 30, Carattere, 0, 0, false},
    {"btnMeno", "", 129, 61, 30, Tasto, '-', 0, true},
    {"btnProp", "", 1, 81, 30, Opzioni, 0, 0, false},
    {"btnAggIVA", "", 33, 81, 47, Codice, 0, cmdAggIVA, true},
    {"btnTogliIVA", "", 82, 81, 45, Codice, 0, cmdTogliIVA, true},
    {"btnHelp", "", 129, 81, 30, Guida, 0, 0, false},
}};

} // namespace

std::span<const TPulsanteTastiera> Pulsanti_Tastiera() {
    // A view of a static constexpr array, so it stays valid for the whole program.
    return Pulsanti;
}
