// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows the tape window shows, copies and prints: one per operation in list order, then the
// current-value row. Drawing, copying and printing them are the window's.

#include "Calcolatrice.h"

#include <optional>
#include <string>
#include <vector>

struct TRigaNastro {
    std::string Importo;
    std::string Simbolo;
    // The amount the row shows and its decimals; none for an empty or "Non convertibile" row.
    std::optional<::Importo> Valore;
    int Decimali = 0;
};

// The operations' rows and, last, the number on the display as the display shows it, while one is
// being worked on; that row stays empty after a result and right after the tape was emptied.
std::vector<TRigaNastro> RigheNastro(const TCalcolatrice& C, bool Dopo_Pulizia);
