// SPDX-License-Identifier: GPL-3.0-or-later
#include "MotoreDiProva.h"

#include <gtest/gtest.h>

namespace {

// Script is the key text passed to Premi, Display the expected display text and Nastro the tape as
// TMotoreDiProva::Nastro prints it. Decimali is the number of decimals for results.
struct CasoMotore {
    const char* Nome;
    const char* Script;
    const char* Display;
    const char* Nastro; // nullptr: not checked
    int Decimali = 2;
};

// Lets gtest print a failing case by its name instead of by its raw bytes.
void PrintTo(const CasoMotore& Caso, std::ostream* Os) {
    *Os << Caso.Nome;
}

class Motore : public testing::TestWithParam<CasoMotore> {};

// Each case runs on a fresh engine with Italian separators and the case's decimals.
TEST_P(Motore, ShowsAndRecords) {
    const CasoMotore& Caso = GetParam();
    TMotoreDiProva M(SeparatoriItaliani, Caso.Decimali);
    M.Premi(Caso.Script);
    EXPECT_EQ(M.C.Testo_risultato(), Caso.Display);
    if (Caso.Nastro != nullptr) {
        EXPECT_EQ(M.Nastro(), Caso.Nastro);
    }
}

// In the tape text each row is amount|symbol, and the empty row between two calculations is a lone
// "|". Typed figures show only the decimals typed, while results show the decimals setting.
// Results are rounded before further use: 1/3 gives 0,33, and times 3 gives 0,99. With four
// decimals 0.00005 rounds to 0,0000 and 0.00015 to 0,0002. With VAT at 20%, removing it from 100
// gives 100/1.2 = 83,333, shown as 83,33, and the VAT row holds the rest, 16,67.
const CasoMotore CasiMotore[] = {
    {"Sum", "2+3+4=", "9,00", "2,00|+ 3,00|+ 4,00|= 9,00|T"},
    {"StartShowsZeroWithSettingDecimals", "", "0,00", ""},
    {"OperatorFirstRecordsZero", "+", "0,00", "0,00|+"},
    {"EqualsWithoutOperatorKeepsText", "5=", "5", "5,00|= 5,00|T"},
    {"RepeatedEqualsDoesNothing", "5===", "5", "5,00|= 5,00|T"},
    {"EqualsAfterOperatorAmendsRow", "2+3+=", "5,00", "2,00|+ 3,00|= 5,00|T"},
    {"ChangeOfOperator", "100*+", "100", "100,00|+"},
    {"ResultContinues", "2+3=*4=", "20,00", "2,00|+ 3,00|= 5,00|T | 5,00|x 4,00|= 20,00|T"},
    {"ResultsRoundedBeforeUse", "1/3*3=", "0,99", nullptr},
    {"TiesToEvenBelowTenThousandths", "0,01*0,005=", "0,0000", nullptr, 4},
    {"TiesToEvenUpwards", "0,03*0,005=", "0,0002", nullptr, 4},
    {"PercentAfterPlus", "200+10%", "220,00", "200,00|+ 10,00|% 20,00|= 220,00|T"},
    {"PercentAfterTimes", "200*10%", "20,00", "200,00|x 10,00|% 20,00|T"},
    {"PercentAfterDivideAsTimes", "200/10%", "20,00", "200,00|: 10,00|% 20,00|T"},
    {"PercentAfterMinus", "200-10%", "180,00", "200,00|- 10,00|% 20,00|= 180,00|T"},
    {"PercentAlone", "50%", "50", "50,00|% 50,00|T"},
    {"PercentAfterOperatorDropsIt", "5+%3=", "3", "5,00|+ | 3,00|= 3,00|T"},
    {"AddVat", "100U", "120,00", "100,00|+ 20,00|Iva 20% 120,00|T"},
    {"AddThenRemoveVat", "100U120D", "100,00",
     "100,00|+ 20,00|Iva 20% 120,00|T | 120,00|- 20,00|Iva 20% 100,00|T"},
    {"AddVatAfterOperator", "100+U", "120,00", "100,00|+ 20,00|Iva 20% 120,00|T"},
    {"AddVatComputesPending", "50+50U", "120,00", "50,00|+ 50,00|+ 20,00|Iva 20% 120,00|T"},
    {"RemoveVatRounds", "100D", "83,33", "100,00|- 16,67|Iva 20% 83,33|T"},
    {"ChangeSignOfZero", "S", "-0,00", ""},
    {"ChangeSignThenDigits", "S5", "-5", ""},
    {"ChangeSignDuringEntry", "12S3", "-123", ""},
    {"ChangeSignAfterOperatorDoesNothing", "5+S", "5", "5,00|+"},
    {"ChangeSignOfResult", "2+3=S", "-5,00", nullptr},
    {"SingleClearKeepsOperator", "5+3_4=", "9,00", "5,00|+ 4,00|= 9,00|T"},
    {"ClearOfZeroEndsCalculation", "5+3__", "0,00", "5,00|+ 0,00|C"},
    {"ClearAfterOperatorEndsCalculation", "5+_3=", "3", "5,00|+ 0,00|C | 3,00|= 3,00|T"},
    {"TwoClearsAfterResult", "2+3=__", "0,00", "2,00|+ 3,00|= 5,00|T | 0,00|C"},
    {"OneClearAfterResultRecordsNothing", "2+3=_", "0,00", "2,00|+ 3,00|= 5,00|T"},
    {"DivisionByZero", "5/0=", "< Err: divisione per zero >", "5,00|: 0,00|<Err>"},
    {"ZeroByZero", "0/0=", "< Errore >", "0,00|: 0,00|<Err>"},
    {"OutOfRange", "99999999999999*99999999999999=", "< Errore >", nullptr},
    {"DigitAfterErrorStartsAnew", "5/0=7", "7", "5,00|: 0,00|<Err> |"},
    {"RepeatPlus", "2+++", "6,00", "2,00|+ 2,00|+ 2,00|+"},
    {"RepeatTimes", "2***", "8,00", nullptr},
    {"RepeatMinus", "10---", "-10,00", nullptr},
    {"RepeatDivide", "2///", "0,50", nullptr},
    {"FourteenDigitsAtMost", "999999999999999", "99.999.999.999.999", ""},
    {"NoDigitAfterTenToTheThirteen",
     "10000000000000"
     "5",
     "10.000.000.000.000", ""},
    {"FourDecimalsAtMost", "1,23456", "1,2345", ""},
    {"SecondSeparatorIgnored", "1,,5", "1,5", ""},
    {"TypedDecimalsShown", "1,50", "1,50", ""},
    {"SeparatorNotShownBeforeDecimal", "1,", "1", ""},
    {"TypedZeroHasNoDecimals", "0", "0", ""},
    {"SeparatorAfterEqualsCarriesResult", "2+3=,5", "0,5", "2,00|+ 3,00|= 5,00|T 5,00| |"},
    {"DigitAfterEqualsOnlyEmptyRow", "2+3=7", "7", "2,00|+ 3,00|= 5,00|T |"},
    {"SeparatorAfterPercentRecordsNothing", "50%,5", "0,5", "50,00|% 50,00|T"},
    {"NewNumberAfterNegativeIsPositive", "5S+,5", "0,5", "-5,00|+"},
    {"DeleteDecimals", "1,50B", "1,5", ""},
    {"DeleteToInteger", "1,50BB", "1", ""},
    {"DeleteToZero", "1,50BBB", "0", ""},
    {"DeleteSeparatorWithLastDecimal", "12,34BB", "12", ""},
    {"DeleteAfterInvisibleSeparator", "12,B", "1", ""},
    {"DeleteOnlyDigitOfNegative", "5SB", "-0", ""},
    {"DeleteOutsideEntryDoesNothing", "2+3=B", "5,00", nullptr},
    {"DecimalsAfterResultShowRawValue", "1/3=F4", "0,3333", nullptr},
    {"DecimalsDuringEntryOnlySetting", "1,5F0", "1,5", ""},
    {"DecimalsSettingUsedNext", "1,5F0+1=", "3", nullptr},
    {"EmptyTapeThenEqualsRecordsShownZero", "5Z=", "0,00", "0,00|= 0,00|T"},
    {"OperatorChangeOnEmptyTape", "5+Z*", "0,00", ""},
    {"SignedDigitsUnderFourDecimals", "S0,0001", "-0,0001", "", 4},
};

// Test names come straight from Nome, so each name must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Casi, Motore, testing::ValuesIn(CasiMotore),
                         [](const auto& Info) { return std::string(Info.param.Nome); });

// With English separators, a typed comma is also taken as the decimal point, so "2,5" is 2.5. The
// result 3.50 then shows in the conversion line as 3.5 × 1936.27 lire, rounded to 6,776.95.
TEST(Motore, EnglishSeparatorsAndKeysWithEitherSeparator) {
    TMotoreDiProva M(SeparatoriInglesi);
    M.Premi("1234.5+1=");
    EXPECT_EQ(M.C.Testo_risultato(), "1,235.50");
    M.Premi("2,5+1=");
    EXPECT_EQ(M.C.Testo_risultato(), "3.50");
    EXPECT_EQ(M.C.Linea_conversione().RisultatoConv, "6,776.95");
}

// A sign change after an operator, or an empty command (0, 0), leaves the state unchanged. A
// separator typed after a result starts a new entry. A division error still ends in the result
// state.
TEST(Motore, StatesFollowTheCommands) {
    TMotoreDiProva M;
    EXPECT_EQ(M.C.Stato(), TStato::stInserimento);
    M.Premi("5+");
    EXPECT_EQ(M.C.Stato(), TStato::stOperatore);
    M.Premi("S");
    EXPECT_EQ(M.C.Stato(), TStato::stOperatore);
    M.Premi("3=");
    EXPECT_EQ(M.C.Stato(), TStato::stRisultato);
    M.C.EseguiComando(0, 0);
    EXPECT_EQ(M.C.Stato(), TStato::stRisultato);
    M.Premi(",");
    EXPECT_EQ(M.C.Stato(), TStato::stInserimento);
    M.Premi("1/0=");
    EXPECT_EQ(M.C.Stato(), TStato::stRisultato);
}

// Rate and label are written into the row when it is recorded, so changing Parole or
// Percentuale_IVA later leaves earlier rows alone. The rate has four implied decimals: 45000 reads
// as 4,5%, and 4,5% of 100 is 4,50.
TEST(Motore, VatRateAndLanguageAreFixedInTheRowWhenRecorded) {
    TMotoreDiProva M;
    M.Premi("100U");
    M.C.Parole = {"Tax ", "Copy", "Paste", "Cut"};
    M.C.Percentuale_IVA = 45000;
    M.Premi("100U");
    EXPECT_EQ(M.Nastro(), "100,00|+ 20,00|Iva 20% 120,00|T | 100,00|+ 4,50|Tax 4,5% 104,50|T");
}

// A rate of -1000000, that is -100%, separates nothing: the VAT row shows 0,00 and the total stays
// 50,00.
TEST(Motore, RemoveVatAtMinusHundredPercentSeparatesNothing) {
    TMotoreDiProva M;
    M.C.Percentuale_IVA = -1000000;
    M.Premi("50D");
    EXPECT_EQ(M.C.Testo_risultato(), "50,00");
    EXPECT_EQ(M.Nastro(), "50,00|- 0,00|Iva -100% 50,00|T");
}

// InserisciValore takes effect on the next command, even an empty one, and becomes the number
// being typed. -71250 is -7,1250, shown without its trailing zero as -7,125. A further digit then
// fills the fourth decimal. The product -14,2508 is recorded rounded to -14,25.
TEST(Motore, PastedAmountBecomesTheNumberBeingEntered) {
    TMotoreDiProva M;
    M.Premi("2+3=");
    M.C.InserisciValore(-71250);
    M.C.EseguiComando(0, 0);
    EXPECT_EQ(M.C.Testo_risultato(), "-7,125");
    EXPECT_EQ(M.C.Stato(), TStato::stInserimento);
    M.Premi("4");
    EXPECT_EQ(M.C.Testo_risultato(), "-7,1254");
    M.Premi("*2=");
    EXPECT_EQ(M.Nastro(), "2,00|+ 3,00|= 5,00|T | -7,1254|x 2,00|= -14,25|T");
}

// Five decimals fall outside the 0..4 range the formatter handles, so the computation triggered by
// = throws.
TEST(Motore, DecimalsAboveFourFailAsInvalidOperation) {
    TMotoreDiProva M;
    M.C.Cifre_decimali = 5;
    M.Premi("1,5+");
    // The recovery itself needs the decimals of results, so the failure leaves the command.
    EXPECT_THROW(M.Premi("2="), std::exception);
}

// 15 divided by 1e-300 overflows. Only the conversion line shows the error, while the display and
// the tape keep the ordinary result.
TEST(Motore, TinyMultiplierInDirectionTwoLeavesTheFigureAlone) {
    TMotoreDiProva M;
    M.Cambio.Conversioni[0].Moltiplicatore = 1e-300;
    M.Cambio.Tipo_conversione = 2;
    M.Premi("12+3=");
    EXPECT_EQ(M.C.Testo_risultato(), "15,00");
    EXPECT_EQ(M.C.Linea_conversione().RisultatoConv, "Errore di conversione");
    EXPECT_EQ(M.Nastro(), "12,00|+ 3,00|= 15,00|T");
}

} // namespace
