// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The second view of the displayed amount: the two currency names and the converted figure. The
// engine owns the texts and asks the converter it is given to refresh them after every amount
// shown.

#include "Importo.h"

#include <string>

// It starts with the window's placeholder captions, which a refresh that cannot name the
// currencies leaves in place.
struct TLineaConversione {
    std::string ValPrinc = "Lire";          // currency of the displayed amount
    std::string RisultatoConv = "(0 Euro)"; // the converted figure, or the conversion error text
    std::string ValSec = "Euro";            // currency of the converted figure
};

class IConvertitore {
public:
    virtual ~IConvertitore() = default;
    // Refreshes Linea for the amount just shown; CifreDecimali is the user's setting, not the
    // decimals of the main figure. Texts that the refresh leaves alone keep their old content.
    virtual void AggiornaLinea(Importo Valore, int CifreDecimali, const TSeparatori& Sep,
                               TLineaConversione& Linea) const = 0;
};
