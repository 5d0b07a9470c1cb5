// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five exchange pairs, the active pair and direction, and the conversion of the displayed
// amount for the conversion line. The layout of the display for the line shown or hidden is the
// window's.

#include "core/Importo.h"
#include "core/LineaConversione.h"

#include <string>
#include <vector>

struct TConversione {
    std::string Valuta_Primaria;
    std::string Valuta_Secondaria;
    double Moltiplicatore = 0; // units of Valuta_Secondaria in one unit of Valuta_Primaria
};

inline constexpr int NUMERO_CONVERSIONI = 5;

// The shipped pair of the given index (0..4), used when no saved multiplier exists.
TConversione ConversionePredefinita(int Indice);

struct TRisultatoConversione {
    int Risultato = 0;  // 1, or -1 no table, -2 bad index, -3 bad direction, 0 zero multiplier in
                        // direction 2, -6 the arithmetic failed, -5 formatting failed
    Importo Valore = 0; // the converted amount
    std::string Testo;  // the converted amount with CifreDecimali decimals, when Risultato is 1
};

TRisultatoConversione Converti_Valore(const std::vector<TConversione>& Conversioni, int Numero,
                                      int Tipo, Importo Valore, int CifreDecimali,
                                      const TSeparatori& Sep);

inline constexpr const char* TESTO_ERRORE_CONVERSIONE = "Errore di conversione";

class TCambio final : public IConvertitore {
public:
    std::vector<TConversione> Conversioni; // five entries once the settings have been read
    int Conversione_si_no = 1;             // 1 on; any other value off
    int Numero_conversione = 0;
    int Tipo_conversione = 1; // 1 multiply the primary currency, 2 divide the secondary one

    // Whether the display shows the conversion line, and so how many register rows fit above it.
    bool LineaVisibile() const { return Conversione_si_no == 1 && Numero_conversione >= 0; }
    int RigheRegistro() const { return LineaVisibile() ? 4 : 5; }

    // One step of the cycle on, direction 1 -> on, direction 2 -> off -> on, direction 1.
    void Inverti();

    void AggiornaLinea(Importo Valore, int CifreDecimali, const TSeparatori& Sep,
                       TLineaConversione& Linea) const override;
};
