// SPDX-License-Identifier: GPL-3.0-or-later
// abaquo-keys: runs a key script through the calculator's engine and key mapping and prints what a
// user would see, for golden tests and bug reports.

#include "SessioneTasti.h"
#include "config/Catalogo.h"
#include "core/TestiImporti.h"
#include "platform/FormatoImpostazioni.h"
#include "platform/Separatori.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Printed after the message of every usage error.
constexpr const char* Uso =
    "usage: abaquo-keys [--decimal-separator C] [--thousands-separator C] [--decimals N] "
    "[--vat TEXT] [--language it|en] [--conversion 0|1] [--pair N] [--direction N] [--trace] "
    "TOKEN...";

// Returns 2 so main can pass it straight back as the exit status.
int Errore(const std::string& Messaggio) {
    std::fprintf(stderr, "abaquo-keys: %s\n%s\n", Messaggio.c_str(), Uso);
    return 2;
}

// Valore is written even when reading fails; only Risultato == 1 counts as success.
bool Intero(std::string_view Testo, int& Valore) {
    const TInteroLetto Letto = TestoInIntero(Testo);
    Valore = Letto.Valore;
    return Letto.Risultato == 1;
}

// One UTF-8 character as the user's regional settings would give it: not a digit, not a sign, not
// blank.
bool SeparatoreValido(std::string_view S) {
    // The whole argument must be exactly one UTF-8 sequence, so "" and ".." are refused. Only the
    // first byte is tested, so any multi-byte character passes.
    if (S.empty() || Sequenza_Utf8(S, 0) != S.size()) return false;
    const unsigned char C = static_cast<unsigned char>(S[0]);
    return !((C >= '0' && C <= '9') || C == '+' || C == '-' || C <= ' ' || C == 0x7F);
}

} // namespace

int main(int argc, char** argv) {
    TOpzioniSessione Opzioni;
    // Starts from the system's separators; options given on the command line override them.
    Opzioni.Separatori = Separatori_Sistema();
    bool Traccia = false;
    std::vector<std::string_view> Tasti;

    for (int I = 1; I < argc; ++I) {
        const std::string_view Arg = argv[I];
        if (Arg == "--trace") {
            Traccia = true;
            continue;
        }
        // Any argument not starting with "--" is a key token, and tokens keep their order.
        if (!Arg.starts_with("--")) {
            Tasti.push_back(Arg);
            continue;
        }
        // Every option except --trace takes the next argument as its value.
        if (I + 1 >= argc) return Errore("option " + std::string(Arg) + " needs a value");
        const std::string_view Valore = argv[++I];
        int N = 0;
        // A bad value for a known option falls through to the last branch, the same error as an
        // unknown option.
        if (Arg == "--decimal-separator" && SeparatoreValido(Valore)) {
            Opzioni.Separatori.Decimale = Valore;
        } else if (Arg == "--thousands-separator" && SeparatoreValido(Valore)) {
            Opzioni.Separatori.Migliaia = Valore;
        } else if (Arg == "--decimals" && Intero(Valore, N) && N >= 0 && N <= 4) {
            Opzioni.Cifre_decimali = N;
        } else if (Arg == "--vat") {
            // The value is read with the separators set so far, so --decimal-separator must come
            // before --vat to apply to it. An unreadable value silently falls back to 20 * UNITA.
            const TValoreLetto Letto = TestoInValore(5, Valore, Opzioni.Separatori);
            Opzioni.Percentuale_IVA = Letto.Risultato == 1 ? Letto.Valore : 20 * UNITA;
        } else if (Arg == "--language" && (Valore == "it" || Valore == "en")) {
            Opzioni.Parole = Parole_Operazioni(
                Testi_Calcolatrice(Valore == "en" ? TLingua::Inglese : TLingua::Italiano));
        } else if (Arg == "--conversion" && Intero(Valore, N)) {
            Opzioni.Conversione_si_no = N;
        } else if (Arg == "--pair" && Intero(Valore, N)) {
            Opzioni.Numero_conversione = N;
        } else if (Arg == "--direction" && Intero(Valore, N)) {
            Opzioni.Tipo_conversione = N;
        } else {
            return Errore("bad option " + std::string(Arg) + " " + std::string(Valore));
        }
    }
    // Checked after all options, so a new decimal separator that equals the system's thousands
    // separator fails unless --thousands-separator is also given.
    if (Opzioni.Separatori.Decimale == Opzioni.Separatori.Migliaia)
        return Errore("the decimal and thousands separators must differ");

    TSessioneTasti Sessione(Opzioni);
    for (const std::string_view Tasto : Tasti) {
        // Tokens before the unknown one have already run, and with --trace their lines are already
        // printed.
        if (!Sessione.Premi(Tasto)) return Errore("unknown key " + std::string(Tasto));
        if (Traccia) std::printf("%s\n", Sessione.Json().c_str());
    }
    // With --trace every token has already printed its line, so the final state is not repeated.
    // With no tokens, one line shows the starting state.
    if (!Traccia || Tasti.empty()) std::printf("%s\n", Sessione.Json().c_str());
    return 0;
}
