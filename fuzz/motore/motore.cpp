// SPDX-License-Identifier: GPL-3.0-or-later
// The engine under random keys, commands and pastes of random bytes, with exchange multipliers
// that are NaN, infinite, zero or extreme and any VAT rate. No failure escapes EseguiComando, the
// decimals stay 0 to 4, and what copy gives, pasted back, is the same amount.
//
// Input: decimals, eight bytes of VAT rate, separators, one byte per exchange multiplier, then
// one step per byte (some steps take the next bytes as their argument).

#include "conversion/Conversioni.h"
#include "core/Aritmetica.h"
#include "core/Calcolatrice.h"
#include "core/TestiImporti.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

// Returns when the check holds; otherwise it prints the failed rule and aborts, so the fuzzer
// keeps the input.
void Verifica(bool Condizione, const char* Cosa) {
    if (Condizione) return;
    std::fprintf(stderr, "engine: %s\n", Cosa);
    std::abort();
}

// Hands out the input front to back. Past the end, Byte gives 0, so a step that wants more bytes
// than remain still runs, on zeros.
class TLettore {
public:
    TLettore(const std::uint8_t* Dati, std::size_t N) : Dati_(Dati), N_(N) {}
    bool Fine() const { return I_ >= N_; }
    std::uint8_t Byte() { return I_ < N_ ? Dati_[I_++] : 0; }
    // Big-endian: a short tail is padded with zero bytes, so the remaining bytes 01 02 give
    // 0x0102000000000000.
    std::uint64_t Parola() {
        std::uint64_t U = 0;
        for (int K = 0; K < 8; ++K)
            U = U << 8 | Byte();
        return U;
    }
    // Returns at most Massimo bytes and consumes them, so pasted text is not read again as steps;
    // the inner min keeps N_ - I_ from wrapping.
    std::string_view Testo(std::size_t Massimo) {
        const std::size_t L = std::min<std::size_t>(Massimo, N_ - std::min(I_, N_));
        const std::string_view T(reinterpret_cast<const char*>(Dati_ + I_), L);
        I_ += L;
        return T;
    }

private:
    const std::uint8_t* Dati_;
    std::size_t N_;
    std::size_t I_ = 0;
};

// The byte modulo 10 picks a fixed edge value; 9 reads the next eight bytes as the raw bits of a
// double, so any value, including NaNs with payloads, can appear.
double Moltiplicatore(TLettore& L) {
    const std::uint8_t Scelta = L.Byte();
    switch (Scelta % 10) {
    case 0: return std::numeric_limits<double>::quiet_NaN();
    case 1: return std::numeric_limits<double>::infinity();
    case 2: return -std::numeric_limits<double>::infinity();
    case 3: return 0.0;
    case 4: return -0.0;
    case 5: return std::numeric_limits<double>::max();
    case 6: return std::numeric_limits<double>::denorm_min();
    case 7: return 1936.27;
    case 8: return -0.5;
    default: {
        const std::uint64_t Bit = L.Parola();
        double D = 0;
        std::memcpy(&D, &Bit, sizeof D);
        return D;
    }
    }
}

// Includes a no-break space and two Arabic-script separators, so separators longer than one byte
// in UTF-8 are exercised.
const std::array<TSeparatori, 4> SEPARATORI = {{
    {",", "."},
    {".", ","},
    {",", "\u00a0"},
    {"\u066b", "\u066c"},
}};

// 27 keys, including carriage return, backspace and escape; a step picks one by its byte modulo
// the length.
constexpr std::string_view TASTI = "0123456789,.+-*/x:=% \r\b\x1b"
                                   "a<>";

// Run after every step, so the first step that breaks these ranges aborts.
void Controlla(const TCalcolatrice& C) {
    Verifica(C.Cifre_visualizzate() >= 0 && C.Cifre_visualizzate() <= 4, "decimals shown");
    Verifica(C.Cifre_digitate() >= 0 && C.Cifre_digitate() <= 4, "decimals typed");
    Verifica(!C.Testo_risultato().empty(), "display text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Dati, std::size_t N) {
    TLettore L(Dati, N);
    TCalcolatrice C;
    TCambio Cambio;
    C.Cifre_decimali = L.Byte() % 5;
    // Any 64-bit pattern, cast to Importo, becomes the VAT rate.
    C.Percentuale_IVA = static_cast<Importo>(L.Parola());
    C.Separatori = SEPARATORI[L.Byte() % SEPARATORI.size()];
    // One byte per conversion, or nine when that byte picks raw bits.
    for (int I = 0; I < NUMERO_CONVERSIONI; ++I) {
        TConversione Coppia = ConversionePredefinita(I);
        Coppia.Moltiplicatore = Moltiplicatore(L);
        Cambio.Conversioni.push_back(Coppia);
    }
    // The byte is promoted to int, so this gives -1 to 4 and not a wrapped unsigned value.
    Cambio.Numero_conversione = L.Byte() % 6 - 1;
    C.ImpostaConvertitore(&Cambio);
    // Tape lines are taken only after the converter is set, then input is reset and the tape is
    // drawn with them.
    C.Righe_registro = Cambio.RigheRegistro();
    C.AzzeraInserimento(true);
    C.AggiornaRegistro();

    while (!L.Fine()) {
        const std::uint8_t Passo = L.Byte();
        // The top three bits pick the step: bytes 0 to 95 press a key, 96 to 127 send a command
        // code, 128 to 159 paste input bytes, 160 to 191 copy and paste back, 192 to 223 change
        // the decimals, 224 to 255 invert the exchange.
        switch (Passo >> 5) {
        case 0:
        case 1:
        case 2: C.EseguiComando(TASTI[Passo % TASTI.size()], 0); break;
        case 3: {
            // The 0 entry sends a command with neither key nor code.
            constexpr std::array<std::uint16_t, 5> Codici = {cmdBackspace, cmdAggIVA, cmdTogliIVA,
                                                             cmdCambioSegno, 0};
            C.EseguiComando(0, Codici[Passo % Codici.size()]);
            break;
        }
        case 4:
            // Passo & 31 gives 0 to 31 bytes to paste, taken from the input that follows.
            C.IncollaTesto(L.Testo(Passo & 31));
            C.EseguiComando(0, 0);
            break;
        case 5: {
            // The shown amount before copying must equal the amount after pasting the copied text
            // back.
            const Importo Prima = C.Valore_visualizzato();
            C.IncollaTesto(C.TestoDaCopiare());
            C.EseguiComando(0, 0);
            Verifica(C.Valore_visualizzato() == Prima, "copy then paste changed the amount");
            break;
        }
        // Only ErroreAritmetico is caught and counted as a failure; any other exception leaves the
        // function and crashes the run.
        case 6: try { C.ImpostaDecimali(Passo % 5);
            } catch (const ErroreAritmetico&) {
                Verifica(false, "a decimals change from 0 to 4 failed");
            }
            break;
        default:
            // After inverting, the shown value is shown again and the tape lines are rebuilt from
            // the inverted exchange.
            Cambio.Inverti();
            C.MostraValore(C.Valore_visualizzato());
            C.Righe_registro = Cambio.RigheRegistro();
            C.AggiornaRegistro();
            break;
        }
        Controlla(C);
    }
    return 0;
}
