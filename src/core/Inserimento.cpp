// SPDX-License-Identifier: GPL-3.0-or-later
// Number entry: digits, the decimal separator, deleting the last digit, the pasted amount, and how
// an amount reaches the display.

#include "Aritmetica.h"
#include "Calcolatrice.h"
#include "TestiImporti.h"
#include "TestoIncollato.h"

namespace {

// The scaled weight of one unit in the N-th decimal place: each step multiplies by 0,1 in extended
// precision and rounds to nearest, which gives 1000, 100, 10 and 1 exactly.
Importo PesoDecimale(Importo Peso) {
    return InImporto(Esteso(Peso) * 0.1L);
}

// Applies PesoDecimale N times starting from UNITA, so N=2 gives 10000, then 1000, then 100; N of
// 0 or less gives UNITA.
Importo PesoPerDecimali(int N) {
    Importo Peso = UNITA;
    for (int I = 0; I < N; ++I)
        Peso = PesoDecimale(Peso);
    return Peso;
}

// Fourteen integer digits at most: a further digit only while the number is below 10^13.
constexpr Importo LIMITE_CIFRE_INTERE = 100'000'000'000'000'000;

} // namespace

// After a result a new calculation begins with an empty row; after an operator the running result
// becomes the left operand.
void TCalcolatrice::IniziaNumero() {
    // While stInserimento, nothing is reset, so the digit or paste extends the number already
    // being typed.
    if (Stato_ == TStato::stRisultato) {
        Registra(opVuota, 0);
        AzzeraInserimento(true);
    } else if (Stato_ == TStato::stOperatore) {
        Operando_ = Valore_visualizzato_;
        AzzeraInserimento(true);
    }
}

void TCalcolatrice::Cifra(int D) {
    IniziaNumero();
    const long double X = Esteso(Valore_visualizzato_);
    if (!Virgola_on_) {
        // Integer digits are taken only while the magnitude is below 10^13 (10^17 scaled); past
        // that the digit is ignored but the state still becomes stInserimento.
        if (Valore_visualizzato_ > -LIMITE_CIFRE_INTERE &&
            Valore_visualizzato_ < LIMITE_CIFRE_INTERE) {
            Cifre_digitate_ = 0;
            Cifre_visualizzate_ = 0;
            const long double Cifra = static_cast<long double>(D) * 10000;
            // Shifts the number one place left and appends D with the entry's sign: 12 (120000)
            // with D=3 gives 1200000+30000, which is 123; with Segno_ -1, -12 becomes -123.
            MostraValore(InImporto(Segno_ > 0 ? X * 10 + Cifra : X * 10 - Cifra));
        }
    } else if (Cifre_digitate_ < 4) {
        // The weight drops one place before use: after "1," the digit 5 weighs 1000, giving 15000,
        // which is 1,5.
        Peso_cifra_ = PesoDecimale(Peso_cifra_);
        ++Cifre_digitate_;
        Cifre_visualizzate_ = Cifre_digitate_;
        const long double Cifra = static_cast<long double>(D) * Esteso(Peso_cifra_);
        MostraValore(InImporto(Segno_ > 0 ? X + Cifra : X - Cifra));
    }
    Stato_ = TStato::stInserimento;
}

void TCalcolatrice::Separatore() {
    // While typing, only the first separator switches decimals on; a repeated one changes nothing.
    if (Stato_ == TStato::stInserimento) {
        if (!Virgola_on_) {
            Virgola_on_ = true;
            Peso_cifra_ = UNITA;
            Cifre_visualizzate_ = 0;
            Cifre_digitate_ = 0;
        }
        return;
    }
    if (Stato_ == TStato::stRisultato) {
        // A result from equals or from a VAT command is carried onto the tape followed by an empty
        // row; any other result starts the new number without a carry row.
        if (Tasto_precedente_ == '=' || Comando_precedente_ == cmdAggIVA ||
            Comando_precedente_ == cmdTogliIVA) {
            Registra(opRiporto, Valore_visualizzato_);
            Registra(opVuota, 0);
        }
    } else {
        // After an operator the shown value becomes the left operand, as IniziaNumero does for a
        // digit.
        Operando_ = Valore_visualizzato_;
    }
    Virgola_on_ = true;
    Peso_cifra_ = UNITA;
    Cifre_visualizzate_ = 0;
    Cifre_digitate_ = 0;
    Segno_ = 1;
    MostraValore(0);
    Stato_ = TStato::stInserimento;
}

void TCalcolatrice::CancellaCifra() {
    if (Stato_ != TStato::stInserimento) return;
    int N = 0;
    if (Virgola_on_) {
        N = Cifre_digitate_;
        // Backspace on a decimal lowers the decimals shown and raises the weight one place, so the
        // next digit refills that place.
        if (N >= Cifre_visualizzate_ && N > 0) --Cifre_visualizzate_;
        if (Peso_cifra_ < UNITA) Peso_cifra_ *= 10;
        if (Cifre_digitate_ > 0) --Cifre_digitate_;
        if (Cifre_digitate_ == 0) Virgola_on_ = false;
    }
    std::string T = TestoSemplice(Valore_visualizzato_, Separatori);
    // A typed trailing zero is absent from the shortest text: for "1,50", N is 2 but 1,5 has one
    // significant decimal, so nothing is cut and only the counters drop, reshowing "1,5".
    if (N == 0 || CifreSignificative(Valore_visualizzato_) >= N) T.pop_back();
    const TValoreLetto Letto = TestoInValore(5, T, Separatori);
    // Only a read with result 1 or -1 is shown; otherwise the display keeps its old figure.
    if (Letto.Risultato == 1 || Letto.Risultato == -1) MostraValore(Letto.Valore);
}

void TCalcolatrice::InserisciValore(Importo V) {
    IniziaNumero();
    // Sets the entry state as if V had been typed, so further digits continue it: 1,25 gives two
    // decimals and a weight of 100, and the next digit weighs 10.
    const int Decimali = CifreSignificative(V);
    Virgola_on_ = Decimali > 0;
    Peso_cifra_ = PesoPerDecimali(Decimali);
    Cifre_visualizzate_ = Decimali;
    Cifre_digitate_ = Decimali;
    Segno_ = V >= 0 ? 1 : -1;
    MostraValore(V);
    Stato_ = TStato::stInserimento;
    AggiornaRegistro();
}

std::string TCalcolatrice::TestoDaCopiare() const {
    return TestoSemplice(Valore_visualizzato_, Separatori);
}

void TCalcolatrice::IncollaTesto(std::string_view Testo) {
    const TValoreLetto Letto = TestoIncollato(Testo, Separatori);
    if (Letto.Risultato == 1) InserisciValore(Letto.Valore);
}

void TCalcolatrice::MostraValore(Importo V) {
    Valore_visualizzato_ = V;
    // The raw copy is kept before rounding, so ImpostaDecimali can later reshow the same amount
    // with more decimals.
    Valore_grezzo_ = V;
    if (ArrotondaValore(Cifre_visualizzate_, Valore_visualizzato_) < 1)
        throw ErroreAritmetico(
            TipoErroreAritmetico::OperazioneNonValida,
            "Errore nelle cifre decimali. Si consiglia di riavviare il programma.");
    TTestoFormattato Testo = FormattaValore(Cifre_visualizzate_, Valore_visualizzato_, Separatori);
    std::string T = Testo.Risultato < 1 ? "Errore" : std::move(Testo.Testo);
    // A zero with Segno_ -1 shows "-0", so the sign of the entry shows before its first digit.
    if (Valore_visualizzato_ == 0 && Segno_ == -1) T = "-" + T;
    Testo_risultato_ = std::move(T);
    // Without a converter the conversion line keeps its previous texts.
    if (Convertitore_ != nullptr)
        Convertitore_->AggiornaLinea(Valore_visualizzato_, Cifre_decimali, Separatori, Linea_);
}

void TCalcolatrice::AzzeraInserimento(bool Entra) {
    Virgola_on_ = false;
    Peso_cifra_ = UNITA;
    Cifre_digitate_ = 0;
    // The figure returns to the user's decimals; Entra chooses whether the state also becomes
    // stInserimento.
    Cifre_visualizzate_ = Cifre_decimali;
    Segno_ = 1;
    MostraValore(0);
    Tasto_precedente_ = 0;
    if (Entra) Stato_ = TStato::stInserimento;
}

void TCalcolatrice::ImpostaDecimali(int N) {
    Cifre_decimali = N;
    // The setting is always stored, but only a result is reshown at once; for example a stored 1/3
    // shown as 0,33 reappears as 0,3333 with N=4.
    if (Stato_ != TStato::stRisultato) return;
    Virgola_on_ = N != 0;
    Peso_cifra_ = PesoPerDecimali(N);
    Cifre_visualizzate_ = N;
    Cifre_digitate_ = N;
    MostraValore(Valore_grezzo_);
    AggiornaRegistro();
}
