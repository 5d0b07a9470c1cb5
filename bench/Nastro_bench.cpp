// SPDX-License-Identifier: GPL-3.0-or-later
// The tape window on the offscreen platform with stand-in services: opening it until its rows are
// painted, with an empty tape and with a full one; copying and printing a full tape.

#include "Finti.h"
#include "components/A_DBStringGrid.h"
#include "ui/FCalcolatrice.h"
#include "ui/FCalcolatriceNastro.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// Closes the tape once its rows have been painted after it was opened.
class TChiudiDopoDisegno final : public QObject {
public:
    explicit TChiudiDopoDisegno(TfrmCalcolatriceNastro& Finestra) : Finestra_(Finestra) {}
    bool eventFilter(QObject*, QEvent* Evento) override {
        if (Evento->type() == QEvent::Paint && Atteso_on) {
            Atteso_on = false;
            QTimer::singleShot(0, &Finestra_, [this] { Finestra_.reject(); });
        }
        return false;
    }
    bool Atteso_on = false;

private:
    TfrmCalcolatriceNastro& Finestra_;
};

struct TBancoNastro {
    explicit TBancoNastro(int Righe) {
        for (int I = 1; I <= Righe; ++I)
            Principale.Calcolatrice.Registra(opPiu, I * UNITA);
        Principale.show();
    }
    TServiziFinti S;
    TfrmCalcolatrice Principale{S.Servizi};
    TfrmCalcolatriceNastro Nastro{S.Servizi, Principale.Calcolatrice,
                                  Principale.Impostazioni.Lingua_attuale, &Principale};
};

void BM_OpenTapeUntilPainted(benchmark::State& State) {
    TBancoNastro B(static_cast<int>(State.range(0)));
    TChiudiDopoDisegno Chiudi(B.Nastro);
    auto* Griglia = B.Nastro.findChild<TA_DBStringGrid*>("dbsgOper");
    Griglia->viewport()->installEventFilter(&Chiudi);
    for (auto _ : State) {
        // As at the first opening: the tape starts from its top and scrolls to its end.
        State.PauseTiming();
        Griglia->setTopRow(0);
        Chiudi.Atteso_on = true;
        State.ResumeTiming();
        B.Nastro.Mostra();
    }
}
BENCHMARK(BM_OpenTapeUntilPainted)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_CopyTape(benchmark::State& State) {
    TBancoNastro B(static_cast<int>(State.range(0)));
    B.Nastro.Riempi_Nastro(false);
    for (auto _ : State)
        B.Nastro.btnCopiaClick();
    benchmark::DoNotOptimize(B.S.Appunti.Contenuto);
}
BENCHMARK(BM_CopyTape)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_PrintTapeToPdf(benchmark::State& State) {
    TBancoNastro B(static_cast<int>(State.range(0)));
    QTemporaryDir Cartella;
    B.S.Stampante.File_Pdf = Cartella.filePath("nastro.pdf");
    B.Nastro.Riempi_Nastro(false);
    for (auto _ : State)
        B.Nastro.btnStampaClick();
    if (!B.S.Dialoghi.Errori.isEmpty()) State.SkipWithError("printing failed");
}
BENCHMARK(BM_PrintTapeToPdf)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Applicazione(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
