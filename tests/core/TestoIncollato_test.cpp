// SPDX-License-Identifier: GPL-3.0-or-later
#include "../core/MotoreDiProva.h"
#include "core/TestoIncollato.h"

#include <gtest/gtest.h>

namespace {

struct CasoIncolla {
    const char* Testo;
    int Risultato;
    Importo Valore;
};

template <std::size_t N> void Verifica(const CasoIncolla (&Casi)[N], const TSeparatori& Sep) {
    for (const CasoIncolla& Caso : Casi) {
        const TValoreLetto Letto = TestoIncollato(Caso.Testo, Sep);
        EXPECT_EQ(Letto.Risultato, Caso.Risultato) << "'" << Caso.Testo << "'";
        EXPECT_EQ(Letto.Valore, Caso.Valore) << "'" << Caso.Testo << "'";
    }
}

TEST(TestoIncollato, ItalianTexts) {
    const CasoIncolla Casi[] = {
        // The locale's own grouping, as the display and the tape show amounts.
        {"1.500", 1, 15000000},
        {"1.234,56", 1, 12345600},
        {"EUR 1.234,56", 1, 12345600},
        {"-1.234,56 €", 1, -12345600},
        {"1.234.567,891", 1, 12345678910},
        // Not grouped by threes: read as before, either separator a decimal one.
        {"1.5", 1, 15000},
        {"12.34", 1, 123400},
        {"1.2345", 1, 12345},
        {"1.234.5", -8, 0},
        {"1.234,5.6", -8, 0},
        {"EUR 1234,50", 1, 12345000},
        {"12 abc", 1, 120000},
        {"-3.5", 1, -35000},
        {"abc", -1, 0},
        // Two cells or two lines are two numbers, not one; a line end after the number is not.
        {"12\t34", -7, 0},
        {"12\n34", -7, 0},
        {"1.234\r\n5", -7, 0},
        {"12,50\r\n", 1, 125000},
        // Parentheses make a negative amount.
        {"(12,50)", 1, -125000},
        {" (1.234,56) ", 1, -12345600},
        {"(-5)", -7, 0},
        {"(12", 1, 120000},
    };
    Verifica(Casi, SeparatoriItaliani);
}

TEST(TestoIncollato, EnglishTexts) {
    const CasoIncolla Casi[] = {
        {"1,500", 1, 15000000},          {"1,234.56", 1, 12345600}, {"$1,234.56", 1, 12345600},
        {"-1,234.56 GBP", 1, -12345600}, {"1.5", 1, 15000},         {"1,5", 1, 15000},
        {"(12.50)", 1, -125000},         {"12\t34", -7, 0},
    };
    Verifica(Casi, SeparatoriInglesi);
}

TEST(TestoIncollato, AThousandsSeparatorOfSeveralBytes) {
    const TSeparatori Francesi{",", "\xe2\x80\xaf"}; // narrow no-break space
    EXPECT_EQ(TestoIncollato("1\xe2\x80\xaf"
                             "234,5",
                             Francesi)
                  .Valore,
              12345000);
}

TEST(TestoIncollato, ThePastedTextOfTheDisplayComesBackWhole) {
    TMotoreDiProva M;
    M.C.IncollaTesto("1.234,56");
    M.C.EseguiComando(0, 0);
    EXPECT_EQ(M.C.TestoDaCopiare(), "1234,56");
    M.C.IncollaTesto("12\t34");
    M.C.EseguiComando(0, 0);
    EXPECT_EQ(M.C.TestoDaCopiare(), "1234,56");
}

} // namespace
