// SPDX-License-Identifier: GPL-3.0-or-later
// Random key sequences through the engine, checking what must hold after every command whatever
// was typed. Run under the sanitizers, this is also the search for undefined behaviour.

#include "MotoreDiProva.h"
#include "core/TestiImporti.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// '9' appears four times, so draws lean toward it. Both decimal separators and both spellings of
// times and divide are included.
constexpr std::string_view Tasti = "0123456789999,.+-*/x:=%_BUDSa\r";

// Checks five things: an error text goes with a value of 0; any other text is exactly the value
// reformatted at the decimals the text shows; the tape never exceeds MASSIMO_OPERAZIONI; the log
// has Righe_registro rows; and the log shows the last operations bottom-aligned, with rows of
// index -1 and empty text on top when there are fewer operations.
void VerificaInvarianti(const TMotoreDiProva& M, const std::string& Storia) {
    const TCalcolatrice& C = M.C;
    // The displayed amount is exactly the figure on the display: rounded to the decimals shown.
    // (Equals and percent with nothing pending change the decimals for the next computation
    // without refreshing the figure, so the decimals shown are read off the text.)
    std::string Testo = C.Testo_risultato();
    if (Testo.starts_with("<")) {
        ASSERT_EQ(C.Valore_visualizzato(), 0) << Storia;
    } else {
        // A zero shown as "-0,00" loses its sign here, because formatting a zero value never
        // writes a minus.
        if (C.Valore_visualizzato() == 0 && Testo.starts_with("-")) Testo.erase(0, 1);
        const auto Separatore = Testo.find(C.Separatori.Decimale);
        // The decimals are the characters after the separator: "1.234,50" with "," gives 2, and
        // text with no separator gives 0.
        const int Decimali =
            Separatore == std::string::npos
                ? 0
                : static_cast<int>(Testo.size() - Separatore - C.Separatori.Decimale.size());
        ASSERT_EQ(FormattaValore(Decimali, C.Valore_visualizzato(), C.Separatori).Testo, Testo)
            << Storia;
    }
    ASSERT_LE(C.Operazioni().size(), MASSIMO_OPERAZIONI) << Storia;
    const auto& Registro = C.Registro();
    const int Totale = static_cast<int>(C.Operazioni().size());
    const int Righe = static_cast<int>(Registro.size());
    ASSERT_EQ(Righe, C.Righe_registro);
    for (int I = 0; I < Righe; ++I) {
        // Aligns the last row with the last operation: with 5 operations and 4 rows, row 0 shows
        // operation 1. With 2 operations and 4 rows, J is negative for rows 0 and 1.
        const int J = Totale - Righe + I;
        const TRigaRegistro& Riga = Registro[static_cast<std::size_t>(I)];
        if (J < 0) {
            ASSERT_EQ(Riga.Indice, -1) << Storia;
            ASSERT_TRUE(Riga.Importo.empty() && Riga.Simbolo.empty()) << Storia;
            continue;
        }
        const TOperazione& Op = C.Operazioni()[static_cast<std::size_t>(J)];
        ASSERT_EQ(Riga.Indice, J) << Storia;
        ASSERT_EQ(Riga.Importo, TestoImportoRiga(Op, C.Separatori)) << Storia;
    }
}

TEST(Casuale, RandomKeySequencesKeepTheInvariants) {
    // A fixed seed makes every run the same, and Storia records each step for replay: keys as
    // typed, Z for emptying the tape, F with a number for a decimals change, P for a pasted value.
    std::mt19937 Generatore(20261213);
    std::uniform_int_distribution<std::size_t> Tasto(0, Tasti.size() - 1);
    std::uniform_int_distribution<int> Lunghezza(1, 60);
    std::uniform_int_distribution<int> Raro(0, 199);
    for (int Sequenza = 0; Sequenza < 4000; ++Sequenza) {
        // Sequences alternate separators and direction, and cycle the decimals setting through
        // 0..4.
        TMotoreDiProva M(Sequenza % 2 ? SeparatoriItaliani : SeparatoriInglesi, Sequenza % 5);
        M.Cambio.Tipo_conversione = 1 + Sequenza % 2;
        std::string Storia;
        const int N = Lunghezza(Generatore);
        for (int K = 0; K < N; ++K) {
            // Each of the three direct engine calls has a chance of 1 in 200 at every step; every
            // other step is a key press.
            const int Evento = Raro(Generatore);
            if (Evento == 0) {
                Storia += 'Z';
                M.C.SvuotaOperazioni();
                M.C.AggiornaRegistro();
            } else if (Evento == 1) {
                const int Decimali = static_cast<int>(Generatore() % 5);
                Storia += "F" + std::to_string(Decimali);
                M.C.ImpostaDecimali(Decimali);
            } else if (Evento == 2) {
                const auto Valore = static_cast<Importo>(Generatore()) * 1234567;
                Storia += "P";
                M.C.InserisciValore(Valore);
                M.C.EseguiComando(0, 0);
            } else {
                const char T = Tasti[Tasto(Generatore)];
                Storia += T;
                M.Premi(std::string(1, T));
            }
            VerificaInvarianti(M, Storia);
            // A fatal assertion only leaves VerificaInvarianti, so the loop stops here and just
            // the first broken history is reported.
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

// 1100 rounds of "12+" record more rows than the tape holds. The tape stays at its maximum with
// the newest row last, and the log must still match the tail.
TEST(Casuale, AFullTapeStaysFullAndInOrder) {
    TMotoreDiProva M;
    for (int I = 0; I < 1100; ++I)
        M.Premi("12+");
    const std::size_t Ultima = M.C.Operazioni().size() - 1;
    EXPECT_EQ(M.C.Operazioni().size(), MASSIMO_OPERAZIONI);
    EXPECT_EQ(M.C.Operazioni()[Ultima].Valore, 12 * UNITA);
    VerificaInvarianti(M, "1100 x 12+");
}

} // namespace
