// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of the tape and the rule that turns a row into the two texts the register and the tape
// show for it. The list itself and the recording of rows belong to the engine.

#include "Importo.h"

#include <cstdint>
#include <string>

enum TCodiceOperazione : std::int32_t {
    opVuota = 0,
    opPiu = 1,
    opMeno = 2,
    opPer = 3,
    opDiviso = 4,
    opCambioSegno = 5,
    opUguale = 6,
    opAggIVA = 7,
    opTogliIVA = 8,
    opCancella = 9,
    opCancellaTutto = 10,
    opIndietro = 11,
    opCopia = 12,
    opIncolla = 13,
    opTaglia = 14,
    opNessuna = 15,
    opRiporto = 16,
    opPercentuale = 17,
    opTotale = 18,
    opErrore = 19,
};

struct TOperazione {
    Importo Valore = 0;
    std::int32_t Decimali = 0;
    std::int32_t Codice_operazione = opVuota;
    std::string Simbolo;
};

// The words of the interface language that some symbols carry; the VAT word keeps its blank.
struct TParoleOperazioni {
    std::string Iva = "Iva ";
    std::string Copia = "Copia";
    std::string Incolla = "Incolla";
    std::string Taglia = "Taglia";
};

inline constexpr std::size_t MASSIMO_OPERAZIONI = 1000;

// The symbol of kind K with the given words and VAT rate.
std::string SimboloOperazione(std::int32_t K, const TParoleOperazioni& Parole,
                              Importo Percentuale_IVA, const TSeparatori& Sep);

// The amount cell of a row: empty for an empty row, "Non convertibile" when it cannot be formatted.
std::string TestoImportoRiga(const TOperazione& Riga, const TSeparatori& Sep);
