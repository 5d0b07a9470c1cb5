// SPDX-License-Identifier: GPL-3.0-or-later
#include "../core/MotoreDiProva.h"
#include "conversion/Conversioni.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Builds a fresh copy of the shipped table by asking ConversionePredefinita for each index from 0
// to NUMERO_CONVERSIONI - 1, so no case can change another's table.
std::vector<TConversione> Predefinite() {
    std::vector<TConversione> Tabella;
    for (int I = 0; I < NUMERO_CONVERSIONI; ++I)
        Tabella.push_back(ConversionePredefinita(I));
    return Tabella;
}

// The expected arrays list the shipped pairs in table order. Multipliers are compared with plain
// equality, so each must match the stored double exactly.
TEST(Conversioni, ShippedPairs) {
    const auto Tabella = Predefinite();
    const char* Seconde[] = {"Lit", "Us$", "Chf", "Gbp", "Jpy"};
    const double Moltiplicatori[] = {1936.27, 0.9872, 1.452, 0.634, 117.425};
    for (std::size_t I = 0; I < Tabella.size(); ++I) {
        EXPECT_EQ(Tabella[I].Valuta_Primaria, "Eur");
        EXPECT_EQ(Tabella[I].Valuta_Secondaria, Seconde[I]);
        EXPECT_EQ(Tabella[I].Moltiplicatore, Moltiplicatori[I]);
    }
}

// Numero is the table index, Tipo the direction (1 multiplies, 2 divides by the multiplier),
// Valore and Convertito are amounts, Risultato the expected code and Testo the expected formatted
// text.
struct CasoConversione {
    const char* Nome;
    int Numero;
    int Tipo;
    double Moltiplicatore;
    Importo Valore;
    int Decimali;
    int Risultato;
    Importo Convertito;
    const char* Testo;
};

// Amounts carry four implied decimals: one euro (UNITA) times 1936.27 gives 19362700. Dividing 100
// lire by 1936.27 gives 516, that is 0,0516, shown as 0,05 at two decimals. Halves go to even: 5 ×
// 0.5 = 2.5 becomes 2 and 7 × 0.5 = 3.5 becomes 4. A bad index gives -2, a bad direction -3,
// dividing by zero 0, overflow or NaN -6. Bad decimals give -5 with the value still computed and
// no text.
TEST(Converti_Valore, ResultCodesInTheirOrder) {
    const CasoConversione Casi[] = {
        {"lire of one euro", 0, 1, 1936.27, UNITA, 2, 1, 19362700, "1.936,27"},
        {"euro of 100 lire", 0, 2, 1936.27, 100 * UNITA, 2, 1, 516, "0,05"},
        {"half tie goes to even down", 0, 1, 0.5, 5, 4, 1, 2, "0,0002"},
        {"half tie goes to even up", 0, 1, 0.5, 7, 4, 1, 4, "0,0004"},
        {"negative index", -1, 1, 1, UNITA, 2, -2, 0, ""},
        {"index past the table", 5, 1, 1, UNITA, 2, -2, 0, ""},
        {"bad direction", 0, 3, 1, UNITA, 2, -3, 0, ""},
        {"zero multiplier dividing", 0, 2, 0, UNITA, 2, 0, 0, ""},
        {"zero multiplier multiplying", 0, 1, 0, UNITA, 2, 1, 0, "0,00"},
        {"product out of range", 0, 1, 1e300, UNITA, 2, -6, 0, ""},
        {"quotient out of range", 0, 2, 1e-300, UNITA, 2, -6, 0, ""},
        {"not a number", 0, 2, std::numeric_limits<double>::quiet_NaN(), UNITA, 2, -6, 0, ""},
        {"bad decimals", 0, 1, 2, UNITA, 5, -5, 20000, ""},
    };
    // Only entry 0 gets the case's multiplier; the rest of the table stays as shipped.
    for (const CasoConversione& Caso : Casi) {
        auto Tabella = Predefinite();
        Tabella[0].Moltiplicatore = Caso.Moltiplicatore;
        const TRisultatoConversione Esito = Converti_Valore(
            Tabella, Caso.Numero, Caso.Tipo, Caso.Valore, Caso.Decimali, SeparatoriItaliani);
        EXPECT_EQ(Esito.Risultato, Caso.Risultato) << Caso.Nome;
        EXPECT_EQ(Esito.Valore, Caso.Convertito) << Caso.Nome;
        EXPECT_EQ(Esito.Testo, Caso.Testo) << Caso.Nome;
    }
    // An empty table gives -1 even though index 0 would pass the range check on a full table.
    EXPECT_EQ(Converti_Valore({}, 0, 1, UNITA, 2, SeparatoriItaliani).Risultato, -1);
}

// Each Inverti moves one step through the cycle on in direction 2, off, on in direction 1, back to
// on in direction 2. The log shows 4 rows while the conversion line is visible and 5 while it is
// hidden.
TEST(TCambio, InversionCyclesThroughBothDirectionsAndOff) {
    TCambio Cambio;
    const std::tuple<int, int, int> Passi[] = {{1, 2, 4}, {0, 2, 5}, {1, 1, 4}, {1, 2, 4}};
    for (const auto& [Si_no, Tipo, Righe] : Passi) {
        Cambio.Inverti();
        EXPECT_EQ(Cambio.Conversione_si_no, Si_no);
        EXPECT_EQ(Cambio.Tipo_conversione, Tipo);
        EXPECT_EQ(Cambio.RigheRegistro(), Righe);
    }
    Cambio.Conversione_si_no = 7; // a stored value other than 0 or 1 counts as off
    EXPECT_FALSE(Cambio.LineaVisibile());
    // From an out-of-range stored value, Inverti restarts the cycle at on in direction 1.
    Cambio.Inverti();
    EXPECT_EQ(Cambio.Conversione_si_no, 1);
    EXPECT_EQ(Cambio.Tipo_conversione, 1);
}

// Settings are read when the next key is pressed. "1" shows 1 euro as 1.936,27 lire. Direction 2
// with "00" makes 100 lire, shown as 0,05 euro. After a clear, 1,2345 × 1936.27 = 2390.3253, shown
// as 2.390,33.
TEST(TCambio, ConversionLineFollowsTheDisplayedFigure) {
    TMotoreDiProva M;
    M.Premi("1");
    EXPECT_EQ(M.C.Linea_conversione().ValPrinc, "Eur");
    EXPECT_EQ(M.C.Linea_conversione().RisultatoConv, "1.936,27");
    EXPECT_EQ(M.C.Linea_conversione().ValSec, "Lit");

    M.Cambio.Tipo_conversione = 2;
    M.Premi("00");
    EXPECT_EQ(M.C.Linea_conversione().ValPrinc, "Lit");
    EXPECT_EQ(M.C.Linea_conversione().RisultatoConv, "0,05");
    EXPECT_EQ(M.C.Linea_conversione().ValSec, "Eur");

    // The converted text uses the decimals of results, not those of the figure being typed.
    M.Cambio.Tipo_conversione = 1;
    M.Premi("_1,2345");
    EXPECT_EQ(M.C.Testo_risultato(), "1,2345");
    EXPECT_EQ(M.C.Linea_conversione().RisultatoConv, "2.390,33");
}

// An index out of range keeps the currency names shown before. Direction 3 swaps the names of pair
// 1. In both cases the figure is replaced by the error text, and switching off empties all three
// fields.
TEST(TCambio, StoredOddSettingsShowTheConversionError) {
    TMotoreDiProva M;
    M.Premi("1");
    M.Cambio.Numero_conversione = 9; // names stay as they were
    M.Premi("2");
    EXPECT_EQ(M.C.Linea_conversione().ValPrinc, "Eur");
    EXPECT_EQ(M.C.Linea_conversione().RisultatoConv, "Errore di conversione");
    M.Cambio.Numero_conversione = 1;
    M.Cambio.Tipo_conversione = 3; // names swapped, no figure
    M.Premi("3");
    EXPECT_EQ(M.C.Linea_conversione().ValPrinc, "Us$");
    EXPECT_EQ(M.C.Linea_conversione().RisultatoConv, "Errore di conversione");
    M.Cambio.Conversione_si_no = 0;
    M.Premi("4");
    EXPECT_EQ(M.C.Linea_conversione().ValPrinc, "");
    EXPECT_EQ(M.C.Linea_conversione().RisultatoConv, "");
    EXPECT_EQ(M.C.Linea_conversione().ValSec, "");
}

} // namespace
