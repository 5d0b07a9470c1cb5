// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one engine command, of recording a row and of refilling the register, each with an
// empty tape and with a full one: a command must not get slower as the tape grows.

#include "conversion/Conversioni.h"
#include "core/Calcolatrice.h"
#include "core/Nastro.h"

#include <benchmark/benchmark.h>

namespace {

struct TBanco {
    explicit TBanco(int RigheNastro) {
        for (int I = 0; I < NUMERO_CONVERSIONI; ++I)
            Cambio.Conversioni.push_back(ConversionePredefinita(I));
        C.ImpostaConvertitore(&Cambio);
        C.AzzeraInserimento(true);
        for (int I = 0; I < RigheNastro; ++I)
            C.Registra(opPiu, I * UNITA);
    }
    TCambio Cambio;
    TCalcolatrice C;
};

void BM_Digit(benchmark::State& State) {
    TBanco B(static_cast<int>(State.range(0)));
    int Cifre = 0;
    for (auto _ : State) {
        B.C.EseguiComando('7', 0);
        if (++Cifre == 12) { // stay within the fourteen digits, so every digit is taken
            B.C.EseguiComando(' ', 0);
            Cifre = 0;
        }
    }
    benchmark::DoNotOptimize(B.C.Valore_visualizzato());
}

void BM_DigitThenComputingOperator(benchmark::State& State) {
    TBanco B(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        B.C.EseguiComando('3', 0);
        B.C.EseguiComando('*', 0);
        B.C.EseguiComando('1', 0);
        B.C.EseguiComando('+', 0); // computes the pending product
    }
    benchmark::DoNotOptimize(B.C.Valore_visualizzato());
}

void BM_AddVat(benchmark::State& State) {
    TBanco B(static_cast<int>(State.range(0)));
    B.C.EseguiComando('1', 0);
    for (auto _ : State)
        B.C.EseguiComando(0, cmdAggIVA);
    benchmark::DoNotOptimize(B.C.Valore_visualizzato());
}

void BM_Registra(benchmark::State& State) {
    TBanco B(static_cast<int>(State.range(0)));
    Importo V = 0;
    for (auto _ : State)
        B.C.Registra(opTotale, ++V);
    benchmark::DoNotOptimize(B.C.Operazioni().size());
}

void BM_AggiornaRegistro(benchmark::State& State) {
    TBanco B(static_cast<int>(State.range(0)));
    for (auto _ : State)
        B.C.AggiornaRegistro();
    benchmark::DoNotOptimize(B.C.Registro().size());
}

void BM_RigheNastro(benchmark::State& State) {
    TBanco B(static_cast<int>(State.range(0)));
    for (auto _ : State)
        benchmark::DoNotOptimize(RigheNastro(B.C, false));
}

} // namespace

BENCHMARK(BM_Digit)->Arg(0)->Arg(1000);
BENCHMARK(BM_DigitThenComputingOperator)->Arg(0)->Arg(1000);
BENCHMARK(BM_AddVat)->Arg(0)->Arg(1000);
BENCHMARK(BM_Registra)->Arg(0)->Arg(1000);
BENCHMARK(BM_AggiornaRegistro)->Arg(0)->Arg(1000);
BENCHMARK(BM_RigheNastro)->Arg(0)->Arg(1000);
