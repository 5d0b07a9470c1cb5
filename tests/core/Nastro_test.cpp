// SPDX-License-Identifier: GPL-3.0-or-later
#include "MotoreDiProva.h"
#include "core/Nastro.h"

#include <gtest/gtest.h>

namespace {

// Joins the rows that RigheNastro builds for C as "amount|symbol" pairs separated by blanks, the
// same shape TMotoreDiProva::Nastro uses, so each expectation fits in one string; Dopo_Pulizia is
// passed straight through.
std::string Righe(const TCalcolatrice& C, bool Dopo_Pulizia = false) {
    std::string Testo;
    for (const TRigaNastro& Riga : RigheNastro(C, Dopo_Pulizia)) {
        if (!Testo.empty()) Testo += ' ';
        Testo += Riga.Importo + "|" + Riga.Simbolo;
    }
    return Testo;
}

// One table row: the generated test name, the key script given to Premi, and the expected joined
// rows.
struct TCasoNastro {
    const char* Nome;
    const char* Tasti;
    const char* Atteso;
};

class RigheNastroTest : public testing::TestWithParam<TCasoNastro> {};

// Every case starts from a fresh engine with Italian separators and two decimals, so amounts read
// "2,00", not "2.00".
TEST_P(RigheNastroTest, OperationsThenTheCurrentValue) {
    TMotoreDiProva M;
    M.Premi(GetParam().Tasti);
    EXPECT_EQ(Righe(M.C), GetParam().Atteso);
}

// The lambda turns Nome into the test's name, so each Nome must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Casi, RigheNastroTest,
    testing::Values(
        TCasoNastro{"AfterAResultTheLastRowIsEmpty", "2+3=", "2,00|+ 3,00|= 5,00|T |"},
        TCasoNastro{"TheNumberBeingTyped", "12,5", "12,5|"},
        TCasoNastro{"TheEmptyRowBetweenCalculations", "2+3=10+",
                    "2,00|+ 3,00|= 5,00|T | 10,00|+ 10,00|"},
        // The display shows 0,33 although the 3 typed last had no decimals.
        TCasoNastro{"RunningResultWithTheDisplayedDecimals", "1/3+", "1,00|: 3,00|+ 0,33|"},
        TCasoNastro{"FourDecimalsShownAfterAnOperator", "F41/3+", "1,0000|: 3,0000|+ 0,3333|"}),
    [](const testing::TestParamInfo<TCasoNastro>& Info) { return Info.param.Nome; });

// After Z, asking for the rows as they stand right after emptying leaves only the empty row "|";
// without that flag the current value shows as "0,00" with no symbol.
TEST(RigheNastro, RightAfterEmptyingOnlyTheEmptyRowRemains) {
    TMotoreDiProva M;
    M.Premi("2+3+Z");
    EXPECT_EQ(Righe(M.C, true), "|");
    EXPECT_EQ(Righe(M.C, false), "0,00|");
}

// Registra is called directly, without key presses; 1000 operations plus the current-value row
// give 1001 rows, and R[999], the thousandth addition, shows the grouping dot in "1.000,00".
TEST(RigheNastro, ThousandOperationsAndTheCurrentRow) {
    TMotoreDiProva M;
    for (int I = 1; I <= 1000; ++I)
        M.C.Registra(opPiu, I * UNITA);
    const std::vector<TRigaNastro> R = RigheNastro(M.C, false);
    ASSERT_EQ(R.size(), 1001u);
    EXPECT_EQ(R.front().Importo, "1,00");
    EXPECT_EQ(R[999].Importo, "1.000,00");
    EXPECT_EQ(R[999].Simbolo, "+");
}

} // namespace
