// SPDX-License-Identifier: GPL-3.0-or-later
// The time from a digit key reaching the main window to the figure painted again, on the offscreen
// platform with the real window and stand-in services. Two flushes: only what the key made dirty,
// as the event loop would paint it, and the whole window, the most a key could cost.

#include "Finti.h"
#include "ui/FCalcolatrice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

class TContaDisegni final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* Evento) override {
        if (Evento->type() == QEvent::Paint) ++Disegni;
        return false;
    }
    long Disegni = 0;
};

struct TBancoFinestra {
    TBancoFinestra() {
        Finestra.show();
        if (!QTest::qWaitForWindowExposed(&Finestra))
            throw std::runtime_error("window not exposed");
        // The start-up logo covers the display for a second; the figure is measured without it.
        QWidget* Logo = Finestra.findChild<QWidget*>("pnlSplash");
        QElapsedTimer Attesa;
        Attesa.start();
        while (Logo->isVisible() && Attesa.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (Logo->isVisible()) throw std::runtime_error("the logo did not go away");
        Figura = Finestra.findChild<QLabel*>("lblRisultato");
        Figura->installEventFilter(&Conta);
    }

    // A digit, with a cleared entry now and then so that every digit is taken.
    void Tasto() {
        if (++Cifre == 12) {
            QTest::keyClick(&Finestra, Qt::Key_Delete);
            Cifre = 0;
        }
        QTest::keyClick(&Finestra, '7');
    }

    TServiziFinti S;
    TfrmCalcolatrice Finestra{S.Servizi};
    QLabel* Figura = nullptr;
    TContaDisegni Conta;
    int Cifre = 0;
};

void Conta_Disegni(benchmark::State& State, const TBancoFinestra& B) {
    State.counters["figure_paints_per_key"] = benchmark::Counter(
        static_cast<double>(B.Conta.Disegni), benchmark::Counter::kAvgIterations);
}

void BM_KeyToRepaintedFigure(benchmark::State& State) {
    TBancoFinestra B;
    for (auto _ : State) {
        B.Tasto();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    Conta_Disegni(State, B);
}
BENCHMARK(BM_KeyToRepaintedFigure)->Unit(benchmark::kMicrosecond);

void BM_KeyToRepaintedWindow(benchmark::State& State) {
    TBancoFinestra B;
    for (auto _ : State) {
        B.Tasto();
        B.Finestra.repaint();
    }
    Conta_Disegni(State, B);
}
BENCHMARK(BM_KeyToRepaintedWindow)->Unit(benchmark::kMicrosecond);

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
