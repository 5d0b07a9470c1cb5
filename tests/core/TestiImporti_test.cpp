// SPDX-License-Identifier: GPL-3.0-or-later
#include "../core/MotoreDiProva.h"
#include "core/TestiImporti.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The extremes of Importo, used to check that rounding, formatting and reading behave at the edges
// of the range.
constexpr Importo Massimo = std::numeric_limits<Importo>::max();
constexpr Importo Minimo = std::numeric_limits<Importo>::min();

// Decimals asked for, value before rounding, expected return code, and value after rounding.
struct CasoArrotonda {
    int N;
    Importo Prima;
    int Risultato;
    Importo Dopo;
};

// Importo holds four decimals, so 12350 is 1,2350; at two decimals it becomes 1,24 (12400), and
// -1,2350 becomes -1,24, half away from zero. N outside 0..4 returns -1 and zeroes the value.
// Rounding Massimo to whole units would overflow, giving -2 and 0. Minimo at four decimals needs
// no change and stays as it is.
TEST(ArrotondaValore, HalfAwayFromZeroAtTheDecimalsShown) {
    const CasoArrotonda Casi[] = {
        {2, 12350, 1, 12400},   {2, -12350, 1, -12400}, {2, 12349, 1, 12300}, {2, 9950, 1, 10000},
        {0, 25000, 1, 30000},   {0, -25000, 1, -30000}, {0, 4999, 1, 0},      {4, 12345, 1, 12345},
        {3, -15, 1, -20},       {5, 12345, -1, 0},      {-1, 12345, -1, 0},   {0, Massimo, -2, 0},
        {4, Minimo, 1, Minimo}, {0, Minimo, -2, 0},
    };
    for (const CasoArrotonda& Caso : Casi) {
        // A copy, because ArrotondaValore rewrites its second argument in place.
        Importo V = Caso.Prima;
        EXPECT_EQ(ArrotondaValore(Caso.N, V), Caso.Risultato) << Caso.N << " " << Caso.Prima;
        EXPECT_EQ(V, Caso.Dopo) << Caso.N << " " << Caso.Prima;
    }
}

// Like CasoArrotonda, but with the expected text under Italian and English separators.
struct CasoFormato {
    int N;
    Importo V;
    int Risultato;
    const char* Italiano;
    const char* Inglese;
};

// 12345678910 is 1.234.567,8910 and shows at two decimals as 1.234.567,89. 9999950 (999,995)
// rounds up into a new group: 1.000,00. -10 (-0,001) rounds to zero and loses its sign. A failed
// result (-1 or -2) gives empty text.
TEST(FormattaValore, GroupsDigitsAndKeepsExactlyNDecimals) {
    const CasoFormato Casi[] = {
        {2, 12345678910, 1, "1.234.567,89", "1,234,567.89"},
        {2, 0, 1, "0,00", "0.00"},
        {0, -50000, 1, "-5", "-5"},
        {2, 9999950, 1, "1.000,00", "1,000.00"},
        {2, -10, 1, "0,00", "0.00"},
        {3, 1234, 1, "0,123", "0.123"},
        {4, Minimo, 1, "-922.337.203.685.477,5808", "-922,337,203,685,477.5808"},
        {5, 10000, -1, "", ""},
        {0, Massimo, -2, "", ""},
    };
    for (const CasoFormato& Caso : Casi) {
        const TTestoFormattato It = FormattaValore(Caso.N, Caso.V, SeparatoriItaliani);
        const TTestoFormattato En = FormattaValore(Caso.N, Caso.V, SeparatoriInglesi);
        EXPECT_EQ(It.Risultato, Caso.Risultato) << Caso.V;
        EXPECT_EQ(It.Testo, Caso.Italiano);
        EXPECT_EQ(En.Testo, Caso.Inglese);
    }
}

// No grouping even above a thousand, and trailing zeros are dropped together with the separator:
// 200000 is 20,0000 and prints as "20".
TEST(TestoSemplice, ShortestTextWithoutGroupingOrTrailingZeros) {
    EXPECT_EQ(TestoSemplice(12345000, SeparatoriItaliani), "1234,5");
    EXPECT_EQ(TestoSemplice(200000, SeparatoriItaliani), "20");
    EXPECT_EQ(TestoSemplice(-2500, SeparatoriItaliani), "-0,25");
    EXPECT_EQ(TestoSemplice(-2500, SeparatoriInglesi), "-0.25");
    EXPECT_EQ(TestoSemplice(Minimo, SeparatoriItaliani), "-922337203685477,5808");
}

// Counts the decimals left once trailing zeros are dropped: 12500 = 1,25 gives 2, 1000 = 0,1 gives
// 1, 5 = 0,0005 gives 4, and zero gives 0.
TEST(CifreSignificative, CountsTheDecimalsTheAmountReallyHas) {
    const std::pair<Importo, int> Casi[] = {{12500, 2}, {30000, 0}, {5, 4},     {1000, 1},
                                            {-2500, 2}, {0, 0},     {Minimo, 4}};
    for (const auto& [V, Cifre] : Casi)
        EXPECT_EQ(CifreSignificative(V), Cifre) << V;
}

// Mode passed to TestoInValore, the input text, the expected return code, and the value read (zero
// on failure).
struct CasoLettura {
    int Modo;
    const char* Testo;
    int Risultato;
    Importo Valore;
};

// In mode 5 either separator works as the decimal point, and leading text such as "EUR" or
// trailing blanks are skipped, but both separators together give -8. Modes 2 and 3 round to two
// decimals, half up: 12,555 becomes 12,56 and 1,005 becomes 1,01. In mode 1 a fifth decimal rounds
// half to even, so 12,34565 gives 12,3456 and 12,34575 gives 12,3458, while any later digit breaks
// the tie: 12,345651 gives 12,3457. Overflow gives -9, yet -922337203685477,5808 reads exactly as
// Minimo.
TEST(TestoInValore, ItalianSeparators) {
    const CasoLettura Casi[] = {
        {5, "EUR 1234,50", 1, 12345000},
        {5, "12 abc", 1, 120000},
        {5, "-3.5", 1, -35000},
        {5, "1.234,56", -8, 0},
        {5, "abc", -1, 0},
        {5, "  -7,125 EUR", 1, -71250},
        {5, "\t150\r\n", 1, 1500000},
        {2, "12.5", -9, 0},
        {2, "12,555", 1, 125600},
        {3, "EUR 1,005", 1, 10100},
        {1, "12,34565", 1, 123456},
        {1, "12,34575", 1, 123458},
        {1, "12,345651", 1, 123457},
        {1, "", -1, 0},
        {1, "   ", -1, 0},
        {7, "5", -6, 0},
        {0, "", -1, 0},
        {1, "1a", -7, 0},
        {1, "1-", -7, 0},
        {1, "1,2,3", -8, 0},
        {1, "+", -9, 0},
        {1, "-", -1, 0},
        {1, "+5", 1, 50000},
        {1, ",5", 1, 5000},
        {4, "99999999999999999999", -9, 0},
        {4, "922337203685477,5807", 1, Massimo},
        {4, "922337203685477,5808", -9, 0},
        {4, "-922337203685477,5808", 1, Minimo},
    };
    for (const CasoLettura& Caso : Casi) {
        const TValoreLetto Letto = TestoInValore(Caso.Modo, Caso.Testo, SeparatoriItaliani);
        EXPECT_EQ(Letto.Risultato, Caso.Risultato) << Caso.Modo << " '" << Caso.Testo << "'";
        EXPECT_EQ(Letto.Valore, Caso.Valore) << Caso.Modo << " '" << Caso.Testo << "'";
    }
}

// With English separators the roles swap, but mode 5 still reads "12,5" as 12,5. With a two-byte
// decimal separator both that separator and the ASCII comma are accepted in mode 5.
TEST(TestoInValore, EnglishSeparatorsAndAMultiByteSeparator) {
    EXPECT_EQ(TestoInValore(5, "1,234.56", SeparatoriInglesi).Risultato, -8);
    EXPECT_EQ(TestoInValore(2, "12,5", SeparatoriInglesi).Risultato, -9);
    EXPECT_EQ(TestoInValore(5, "12,5", SeparatoriInglesi).Valore, 125000);
    const TSeparatori Arabi{"\xd9\xab", "\xd9\xac"}; // U+066B and U+066C
    EXPECT_EQ(TestoInValore(5,
                            "1\xd9\xab"
                            "5",
                            Arabi)
                  .Valore,
              15000);
    EXPECT_EQ(TestoInValore(5, "1,5", Arabi).Valore, 15000);
}

// Blanks around the number and a leading '+' are allowed; trailing junk gives -2, empty text -1,
// and a lone sign or a value beyond 32 bits -3, while both int32 limits read exactly.
TEST(TestoInIntero, WholeNumbersOfThirtyTwoBits) {
    const std::tuple<const char*, int, std::int32_t> Casi[] = {
        {" 3 ", 1, 3},          {"+3", 1, 3},
        {"3a", -2, 0},          {"", -1, 0},
        {"-1", 1, -1},          {"1-", -2, 0},
        {"+", -3, 0},           {"2147483647", 1, 2147483647},
        {"2147483648", -3, 0},  {"-2147483648", 1, std::numeric_limits<std::int32_t>::min()},
        {"-2147483649", -3, 0}, {"99999999999999999999", -3, 0},
    };
    for (const auto& [Testo, Risultato, Valore] : Casi) {
        const TInteroLetto Letto = TestoInIntero(Testo);
        EXPECT_EQ(Letto.Risultato, Risultato) << "'" << Testo << "'";
        EXPECT_EQ(Letto.Valore, Valore) << "'" << Testo << "'";
    }
}

} // namespace
