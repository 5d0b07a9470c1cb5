// SPDX-License-Identifier: GPL-3.0-or-later
#include "Operazioni.h"

#include "TestiImporti.h"

std::string SimboloOperazione(std::int32_t K, const TParoleOperazioni& Parole,
                              Importo Percentuale_IVA, const TSeparatori& Sep) {
    // Codes not listed here, such as opVuota, opNessuna and opRiporto, get an empty symbol.
    switch (K) {
    case opPiu: return "+";
    case opMeno: return "-";
    case opPer: return "x";
    case opDiviso: return ":";
    case opCambioSegno: return "+/-";
    case opUguale: return "=";
    case opAggIVA:
    // Adding and removing VAT share one symbol: the word, the rate's text and "%", so a 20*UNITA
    // rate reads like "Iva 20%".
    case opTogliIVA: return Parole.Iva + TestoSemplice(Percentuale_IVA, Sep) + "%";
    case opCancella:
    case opCancellaTutto: return "C";
    case opIndietro: return "<-";
    case opCopia: return Parole.Copia;
    case opIncolla: return Parole.Incolla;
    case opTaglia: return Parole.Taglia;
    case opPercentuale: return "%";
    case opTotale: return "T";
    case opErrore: return "<Err>";
    default: return "";
    }
}

std::string TestoImportoRiga(const TOperazione& Riga, const TSeparatori& Sep) {
    if (Riga.Codice_operazione == opVuota) return "";
    // Each row is formatted with the decimals stored with it, not the current setting.
    TTestoFormattato Testo = FormattaValore(Riga.Decimali, Riga.Valore, Sep);
    return Testo.Risultato == 1 ? Testo.Testo : "Non convertibile";
}
