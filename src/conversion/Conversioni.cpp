// SPDX-License-Identifier: GPL-3.0-or-later
#include "Conversioni.h"

#include "core/Aritmetica.h"
#include "core/TestiImporti.h"

#include <array>

// at() throws std::out_of_range for an index outside 0..4 rather than reading past the array.
TConversione ConversionePredefinita(int Indice) {
    static const std::array<TConversione, NUMERO_CONVERSIONI> Predefinite = {{
        {"Eur", "Lit", 1936.27},
        {"Eur", "Us$", 0.9872},
        {"Eur", "Chf", 1.452},
        {"Eur", "Gbp", 0.634},
        {"Eur", "Jpy", 117.425},
    }};
    return Predefinite.at(static_cast<std::size_t>(Indice));
}

TRisultatoConversione Converti_Valore(const std::vector<TConversione>& Conversioni, int Numero,
                                      int Tipo, Importo Valore, int CifreDecimali,
                                      const TSeparatori& Sep) {
    TRisultatoConversione Esito;
    // The checks run in a fixed order: empty table, index, direction, then the zero divisor. So a
    // bad index reports -2 even when the direction is also bad.
    if (Conversioni.empty()) return Esito.Risultato = -1, Esito;
    if (Numero < 0 || static_cast<std::size_t>(Numero) >= Conversioni.size())
        return Esito.Risultato = -2, Esito;
    if (Tipo != 1 && Tipo != 2) return Esito.Risultato = -3, Esito;
    const long double Moltiplicatore = Conversioni[static_cast<std::size_t>(Numero)].Moltiplicatore;
    // A zero multiplier in direction 2 stops before the division and returns 0 rather than a
    // negative code, with Valore and Testo left empty.
    if (Tipo == 2 && Moltiplicatore == 0) return Esito.Risultato = 0, Esito;
    // The conversion line is only a second view of the figure: an amount it cannot hold, in either
    // direction, is a conversion error and never a failure of the calculation.
    try {
        const long double Convertito =
            Tipo == 1 ? Esteso(Valore) * Moltiplicatore : Esteso(Valore) / Moltiplicatore;
        // InImporto throws for a result outside 64 bits or NaN; the catch turns that into -6 with
        // Valore 0.
        Esito.Valore = InImporto(Convertito);
    } catch (const ErroreAritmetico&) {
        Esito.Valore = 0;
        return Esito.Risultato = -6, Esito;
    }
    TTestoFormattato Testo = FormattaValore(CifreDecimali, Esito.Valore, Sep);
    if (Testo.Risultato < 1) return Esito.Risultato = -5, Esito;
    Esito.Testo = std::move(Testo.Testo);
    Esito.Risultato = 1;
    return Esito;
}

// From off it always restarts at direction 1, whatever direction was last set.
void TCambio::Inverti() {
    if (Conversione_si_no != 1) {
        Conversione_si_no = 1;
        Tipo_conversione = 1;
    } else if (Tipo_conversione == 1) {
        Tipo_conversione = 2;
    } else {
        Conversione_si_no = 0;
    }
}

void TCambio::AggiornaLinea(Importo Valore, int CifreDecimali, const TSeparatori& Sep,
                            TLineaConversione& Linea) const {
    // A hidden line clears all three texts, so a stale conversion never stays on the display.
    if (!LineaVisibile()) {
        Linea.ValPrinc.clear();
        Linea.RisultatoConv.clear();
        Linea.ValSec.clear();
        return;
    }
    // LineaVisibile guarantees a non-negative index, so the cast is safe to compare. An index
    // beyond the table keeps the previous labels, and Converti_Valore then returns -2.
    if (static_cast<std::size_t>(Numero_conversione) < Conversioni.size()) {
        const TConversione& Coppia = Conversioni[static_cast<std::size_t>(Numero_conversione)];
        const bool Diretta = Tipo_conversione == 1;
        Linea.ValPrinc = Diretta ? Coppia.Valuta_Primaria : Coppia.Valuta_Secondaria;
        Linea.ValSec = Diretta ? Coppia.Valuta_Secondaria : Coppia.Valuta_Primaria;
    }
    TRisultatoConversione Esito = Converti_Valore(Conversioni, Numero_conversione, Tipo_conversione,
                                                  Valore, CifreDecimali, Sep);
    // Every non-1 outcome, including the 0 of a zero multiplier, shows TESTO_ERRORE_CONVERSIONE.
    Linea.RisultatoConv = Esito.Risultato == 1 ? std::move(Esito.Testo) : TESTO_ERRORE_CONVERSIONE;
}
