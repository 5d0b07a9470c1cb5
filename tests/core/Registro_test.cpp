// SPDX-License-Identifier: GPL-3.0-or-later
#include "MotoreDiProva.h"

#include <gtest/gtest.h>

namespace {

// A fresh engine shows four empty rows, and new rows fill from the bottom; "2+3=10+" yields five
// rows (2,00|+ 3,00|= 5,00|T, empty, 10,00|+), so with four slots the oldest, 2,00|+, scrolls off.
TEST(Registro, NewestRowsAtTheBottomEmptyRowsAbove) {
    TMotoreDiProva M;
    EXPECT_EQ(M.Registro(), "| | | |");
    M.Premi("2+");
    EXPECT_EQ(M.Registro(), "| | | 2,00|+");
    M.Premi("3=10+");
    EXPECT_EQ(M.Registro(), "3,00|= 5,00|T | 10,00|+");
    // The new row count takes effect only once AggiornaRegistro rebuilds the rows; with five slots
    // all five appear, indexed 0 to 4 from the top.
    M.C.Righe_registro = 5;
    M.C.AggiornaRegistro();
    EXPECT_EQ(M.Registro(), "2,00|+ 3,00|= 5,00|T | 10,00|+");
    EXPECT_EQ(M.C.Registro().front().Indice, 0);
    EXPECT_EQ(M.C.Registro().back().Indice, 4);
}

// 1,2345 keeps the four decimals it was typed with; the total 5 + 1,2345 = 6,2345 shows at the two
// decimals then in force as 6,23; after F0 only the new row, 7, uses zero decimals.
TEST(Registro, RowsKeepTheirDecimalsWhenTheSettingChanges) {
    TMotoreDiProva M;
    M.Premi("5+1,2345=");
    M.Premi("F0");
    M.Premi("7+");
    EXPECT_EQ(M.Nastro(), "5,00|+ 1,2345|= 6,23|T | 7|+");
}

// After 1001 records the list holds MASSIMO_OPERAZIONI rows, from 2 to 1001, so the first one was
// dropped and the cap is 1000; the four visible rows are the last four.
TEST(Registro, TheThousandAndFirstRowDropsTheOldest) {
    TMotoreDiProva M;
    for (int I = 1; I <= 1001; ++I)
        M.C.Registra(opPiu, I * UNITA);
    ASSERT_EQ(M.C.Operazioni().size(), MASSIMO_OPERAZIONI);
    EXPECT_EQ(M.C.Operazioni().front().Valore, 2 * UNITA);
    EXPECT_EQ(M.C.Operazioni().back().Valore, 1001 * UNITA);
    M.C.AggiornaRegistro();
    EXPECT_EQ(M.Registro(), "998,00|+ 999,00|+ 1.000,00|+ 1.001,00|+");
}

TEST(Registro, UnformattableRowShowsNonConvertibile) {
    // A maximal amount that cannot be formatted gives "Non convertibile"; an opVuota row gives
    // empty text whatever its value.
    TOperazione Riga{std::numeric_limits<Importo>::max(), 0, opTotale, "T"};
    EXPECT_EQ(TestoImportoRiga(Riga, SeparatoriItaliani), "Non convertibile");
    Riga.Codice_operazione = opVuota;
    EXPECT_EQ(TestoImportoRiga(Riga, SeparatoriItaliani), "");
}

TEST(Registro, SymbolsOfEveryKind) {
    const TParoleOperazioni Inglese{"Tax ", "Copy", "Paste", "Cut"};
    const std::pair<std::int32_t, const char*> Casi[] = {
        {opVuota, ""},     {opPiu, "+"},           {opMeno, "-"},
        {opPer, "x"},      {opDiviso, ":"},        {opCambioSegno, "+/-"},
        {opUguale, "="},   {opAggIVA, "Tax 4,5%"}, {opTogliIVA, "Tax 4,5%"},
        {opCancella, "C"}, {opCancellaTutto, "C"}, {opIndietro, "<-"},
        {opCopia, "Copy"}, {opIncolla, "Paste"},   {opTaglia, "Cut"},
        {opNessuna, ""},   {opRiporto, ""},        {opPercentuale, "%"},
        {opTotale, "T"},   {opErrore, "<Err>"},
    };
    // 45000 is the VAT rate in the same four-decimal units as amounts, so it prints as 4,5; both
    // VAT codes show the tax word followed by the rate and "%". The code is streamed on failure to
    // name the failing case.
    for (const auto& [Codice, Simbolo] : Casi)
        EXPECT_EQ(SimboloOperazione(Codice, Inglese, 45000, SeparatoriItaliani), Simbolo) << Codice;
}

} // namespace
