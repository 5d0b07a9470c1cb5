// SPDX-License-Identifier: GPL-3.0-or-later
// The amount texts against a reference of their own, written in 128-bit integers and decimal
// strings so that it shares no arithmetic with the code under test, and the round trips between
// texts and amounts.
//
// Input: mode, separators, decimals, eight bytes of an amount, then the text to parse.

#include "core/TestiImporti.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace {

using Grande = __int128;

// Bounds of Importo held in 128 bits, so the reference can compute past them and check the range
// afterwards.
constexpr Grande MINIMO = std::numeric_limits<Importo>::min();
constexpr Grande MASSIMO = std::numeric_limits<Importo>::max();

void Verifica(bool Condizione, const char* Cosa) {
    if (Condizione) return;
    std::fprintf(stderr, "amount texts: %s\n", Cosa);
    std::abort();
}

// Gives the digits of a non-negative value. Callers pass Abs, since a negative one would give an
// empty string. For example, 1234 gives "1234".
std::string Decimale(Grande M) {
    if (M == 0) return "0";
    std::string Testo;
    for (; M > 0; M /= 10)
        Testo.insert(Testo.begin(), static_cast<char>('0' + static_cast<int>(M % 10)));
    return Testo;
}

Grande Abs(Grande V) {
    return V < 0 ? -V : V;
}

// Half away from zero to N decimals of the fraction only; nothing when N is out of range or the
// result leaves 64 bits.
bool RifArrotonda(int N, Importo V, Grande& Risultato) {
    // Amounts are in ten-thousandths, so N = 4 keeps every digit.
    if (N < 0 || N > 4) return false;
    // Division truncates toward zero, so Frazione carries the sign of V. For example, V = -12345
    // and N = 2 give Intero -10000, Frazione -2345, Passo 100 and M 2345.
    const Grande Intero = Grande(V) / 10000 * 10000;
    const Grande Frazione = Grande(V) - Intero;
    Grande Passo = 1;
    for (int K = N; K < 4; ++K)
        Passo *= 10;
    const Grande M = Abs(Frazione);
    const Grande Q = M - M % Passo;
    // Continuing the example: Q = 2300 and 2·45 = 90 < 100, so the result is -12300. For M = 2350,
    // 2·50 = 100 ≥ 100 rounds away from zero to 2400.
    const Grande Arrotondato = 2 * (M - Q) >= Passo ? Q + Passo : Q;
    Risultato = Intero + (Frazione < 0 ? -Arrotondato : Arrotondato);
    // Rounding up near the limits can leave 64 bits, which counts as a failure.
    return Risultato >= MINIMO && Risultato <= MASSIMO;
}

// The whole part is grouped in threes from the right, e.g. "1234567" becomes 1, 234, 567. Adding
// 10000 keeps the leading zeros of the fraction: 50 gives "10050" and so "00" for N = 2.
std::string RifFormatta(int N, Grande V, const TSeparatori& Sep) {
    const std::string Cifre = Decimale(Abs(V) / 10000);
    std::string Testo = V < 0 ? "-" : "";
    for (std::size_t I = 0; I < Cifre.size(); ++I) {
        if (I > 0 && (Cifre.size() - I) % 3 == 0) Testo += Sep.Migliaia;
        Testo += Cifre[I];
    }
    if (N > 0) {
        Testo += Sep.Decimale;
        Testo += Decimale(10000 + Abs(V) % 10000).substr(1, static_cast<std::size_t>(N));
    }
    return Testo;
}

// Drops the trailing zeros and the separator when nothing is left. For example, 12500 gives "1"
// and "25", while -5 gives "-0" and "0005".
std::string RifSemplice(Importo V, const TSeparatori& Sep) {
    std::string Testo = (V < 0 ? "-" : "") + Decimale(Abs(V) / 10000);
    std::string Frazione = Decimale(10000 + Abs(V) % 10000).substr(1);
    while (!Frazione.empty() && Frazione.back() == '0')
        Frazione.pop_back();
    return Frazione.empty() ? Testo : Testo + Sep.Decimale + Frazione;
}

// From 0 to 4: how many decimals the shortest text keeps.
int RifCifre(Importo V) {
    std::string Frazione = Decimale(10000 + Abs(V) % 10000).substr(1);
    while (!Frazione.empty() && Frazione.back() == '0')
        Frazione.pop_back();
    return static_cast<int>(Frazione.size());
}

bool Cifra(char C) {
    return C >= '0' && C <= '9';
}

// Trims every byte up to the space character, control bytes included. Bytes from 0x80 up are kept
// because they compare as unsigned.
std::string_view Rifila(std::string_view T) {
    const auto Vuoto = [](char C) { return static_cast<unsigned char>(C) <= ' '; };
    while (!T.empty() && Vuoto(T.front()))
        T.remove_prefix(1);
    while (!T.empty() && Vuoto(T.back()))
        T.remove_suffix(1);
    return T;
}

// The regional separator, possibly several bytes long, is tried first. Otherwise a plain '.' or
// ',' counts as a one-byte separator. L is set in both cases.
bool SeparatoreQui(std::string_view T, std::size_t I, const TSeparatori& Sep, std::size_t& L) {
    if (T.substr(I).starts_with(Sep.Decimale)) {
        L = Sep.Decimale.size();
        return true;
    }
    L = 1;
    return T[I] == '.' || T[I] == ',';
}

// Sign, digits, at most one regional separator: the exact value in ten-thousandths, decimals past
// the fourth rounded to nearest with ties to even.
bool RifConverti(std::string_view T, const TSeparatori& Sep, Grande& Valore) {
    // Here only the regional separator is allowed, so a '.' or ',' that passed the counting step
    // fails with -9.
    bool Negativo = false;
    if (!T.empty() && (T[0] == '+' || T[0] == '-')) {
        Negativo = T[0] == '-';
        T.remove_prefix(1);
    }
    std::string Intere, Frazione;
    bool Virgola = false;
    for (std::size_t I = 0; I < T.size();) {
        if (Cifra(T[I])) {
            (Virgola ? Frazione : Intere) += T[I++];
        } else if (!Virgola && T.substr(I).starts_with(Sep.Decimale)) {
            Virgola = true;
            I += Sep.Decimale.size();
        } else {
            return false;
        }
    }
    // A bare sign or a lone separator has no digits.
    if (Intere.empty() && Frazione.empty()) return false;
    // Leading zeros are stripped, so the 20-digit limit counts significant digits only. 10^24
    // still fits in 128 bits.
    while (Intere.size() > 1 && Intere.front() == '0')
        Intere.erase(Intere.begin());
    if (Intere.size() > 20) return false;
    Grande M = 0;
    for (const char C : Intere)
        M = M * 10 + (C - '0');
    // The fraction is padded or cut to exactly four digits.
    const std::string Quattro = (Frazione + "0000").substr(0, 4);
    for (const char C : Quattro)
        M = M * 10 + (C - '0');
    if (Frazione.size() > 4) {
        const std::string Resto = Frazione.substr(4);
        const bool Oltre = Resto.find_first_not_of('0', 1) != std::string::npos;
        // Ties go to even: "0.00025" gives M = 2 and stays 2, while "0.00035" gives 3 and becomes
        // 4. The search from index 1 looks only at the digits after the first.
        if (Resto[0] > '5' || (Resto[0] == '5' && (Oltre || M % 2 == 1))) ++M;
    }
    Valore = Negativo ? -M : M;
    return Valore >= MINIMO && Valore <= MASSIMO;
}

// Codes: -1 empty, -6 mode outside 1 to 5, -7 a stray character, -8 more than one separator, -9 a
// text that cannot be converted or leaves the range, -5 an overflow after rounding.
TValoreLetto RifTestoInValore(int Modo, std::string_view Originale, const TSeparatori& Sep) {
    std::string T(Rifila(Originale));
    if (T.empty()) return {-1, 0};
    if (Modo < 1 || Modo > 5) return {-6, 0};
    // Modes 3 and 5 blank the trailing non-digits, drop any character that is not a digit, sign or
    // separator, and turn every separator into the regional one. For example, "EUR 12" becomes
    // "12".
    if (Modo == 3 || Modo == 5) {
        for (std::size_t I = T.size(); I > 0 && !Cifra(T[I - 1]); --I)
            T[I - 1] = ' ';
        const std::string Rifilato(Rifila(T));
        T.clear();
        for (std::size_t I = 0, L = 0; I < Rifilato.size();) {
            if (Cifra(Rifilato[I]) || Rifilato[I] == '+' || Rifilato[I] == '-') {
                T += Rifilato[I++];
            } else if (SeparatoreQui(Rifilato, I, Sep, L)) {
                T += Sep.Decimale;
                I += L;
            } else {
                ++I;
            }
        }
    }
    if (T.empty() || T == "-") return {-1, 0};
    int Separatori = 0;
    // A sign counts only in the first place. Both '.' and ',' are counted as separators whether
    // regional or not.
    for (std::size_t I = 0, L = 0; I < T.size();) {
        if (Cifra(T[I]) || (I == 0 && (T[I] == '+' || T[I] == '-'))) {
            ++I;
        } else if (SeparatoreQui(T, I, Sep, L)) {
            ++Separatori;
            I += L;
        } else {
            return {-7, 0};
        }
    }
    if (Separatori > 1) return {-8, 0};
    Grande Letto = 0;
    if (!RifConverti(T, Sep, Letto)) return {-9, 0};
    Grande Arrotondato = 0;
    // Modes 2 and 3 round to two decimals. The other modes keep four.
    if (!RifArrotonda(Modo == 2 || Modo == 3 ? 2 : 4, static_cast<Importo>(Letto), Arrotondato))
        return {-5, 0};
    return {1, static_cast<Importo>(Arrotondato)};
}

// -2 for any character but digits and a leading sign, -3 for a bare sign or a value outside 32
// bits.
TInteroLetto RifTestoInIntero(std::string_view Originale) {
    std::string_view T = Rifila(Originale);
    if (T.empty()) return {-1, 0};
    for (std::size_t I = 0; I < T.size(); ++I)
        if (!Cifra(T[I]) && !(I == 0 && (T[I] == '+' || T[I] == '-'))) return {-2, 0};
    const bool Negativo = T[0] == '-';
    if (T[0] == '+' || T[0] == '-') T.remove_prefix(1);
    if (T.empty()) return {-3, 0};
    Grande M = 0;
    for (const char C : T) {
        M = M * 10 + (C - '0');
        // Stopping past 2^40 keeps a long run of digits from overflowing 128 bits.
        if (M > Grande(1) << 40) return {-3, 0};
    }
    const Grande V = Negativo ? -M : M;
    if (V < std::numeric_limits<std::int32_t>::min() ||
        V > std::numeric_limits<std::int32_t>::max())
        return {-3, 0};
    return {1, static_cast<std::int32_t>(V)};
}

// Separators that regional settings really give.
const std::array<TSeparatori, 7> SEPARATORI = {{
    {",", "."},
    {".", ","},
    {",", " "},
    {",", "\u00a0"},
    {".", "'"},
    {",", "\u2019"},
    {"\u066b", "\u066c"},
}};

// Reads the eight bytes big-endian and takes them as two's complement.
Importo Leggi64(const std::uint8_t* Dati) {
    std::uint64_t U = 0;
    for (int I = 0; I < 8; ++I)
        U = U << 8 | Dati[I];
    return static_cast<Importo>(U);
}

} // namespace

// The header takes 11 bytes: mode, separators, decimals and eight amount bytes, and the text
// follows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Dati, std::size_t N) {
    if (N < 11) return 0;
    // Modes 0 and 6 reach the invalid-mode path.
    const int Modo = Dati[0] % 7;
    const TSeparatori& Sep = SEPARATORI[Dati[1] % SEPARATORI.size()];
    // Ranges from -1 to 5, so both out-of-range sides are hit.
    const int Cifre = Dati[2] % 7 - 1;
    const Importo V = Leggi64(Dati + 3);
    const std::string_view Testo(reinterpret_cast<const char*>(Dati + 11), N - 11);

    Grande Atteso = 0;
    const bool Arrotondabile = RifArrotonda(Cifre, V, Atteso);
    Importo Arrotondato = V;
    const int Esito = ArrotondaValore(Cifre, Arrotondato);
    // The result must be -1 for N out of range, -2 when the rounded value leaves 64 bits, and 1
    // otherwise. The amount is 0 whenever it fails.
    Verifica(Esito == (Arrotondabile ? 1 : Cifre < 0 || Cifre > 4 ? -1 : -2), "rounding result");
    Verifica(Arrotondato == (Arrotondabile ? static_cast<Importo>(Atteso) : 0), "rounded amount");

    const TTestoFormattato Formattato = FormattaValore(Cifre, V, Sep);
    Verifica(Formattato.Risultato == (Esito == 1 ? 1 : Esito == -1 ? -1 : -2), "format result");
    Verifica(Formattato.Testo == (Esito == 1 ? RifFormatta(Cifre, Atteso, Sep) : ""),
             "format text");
    if (Esito == 1) {
        // Without its grouping the display text reads back as the rounded amount.
        std::string Senza = Formattato.Testo;
        for (std::size_t P; (P = Senza.find(Sep.Migliaia)) != std::string::npos;)
            Senza.erase(P, Sep.Migliaia.size());
        // Mode 4 keeps four decimals, so the rounded value must read back exactly. The grouping is
        // removed because the reader counts at most one separator.
        const TValoreLetto Riletto = TestoInValore(4, Senza, Sep);
        Verifica(Riletto.Risultato == 1 && Riletto.Valore == Arrotondato, "format then parse");
    }

    const std::string Semplice = TestoSemplice(V, Sep);
    Verifica(Semplice == RifSemplice(V, Sep), "shortest text");
    Verifica(CifreSignificative(V) == RifCifre(V), "significant decimals");
    // Modes 1, 4 and 5 keep all four decimals, so the shortest text must give back V itself.
    for (const int M : {1, 4, 5}) {
        const TValoreLetto Riletto = TestoInValore(M, Semplice, Sep);
        Verifica(Riletto.Risultato == 1 && Riletto.Valore == V, "shortest text then parse");
    }

    const TValoreLetto Letto = TestoInValore(Modo, Testo, Sep);
    const TValoreLetto Riferimento = RifTestoInValore(Modo, Testo, Sep);
    // Any text must give the reference's result code and value.
    Verifica(Letto.Risultato == Riferimento.Risultato, "parse result");
    Verifica(Letto.Valore == Riferimento.Valore, "parsed amount");
    if (Letto.Risultato == 1) {
        // An amount that parsed must survive a trip through its shortest text.
        const TValoreLetto Riletto = TestoInValore(4, TestoSemplice(Letto.Valore, Sep), Sep);
        Verifica(Riletto.Risultato == 1 && Riletto.Valore == Letto.Valore,
                 "parse, shortest text, parse");
    }

    // The integer reader is held to the reference on both code and value.
    const TInteroLetto Intero = TestoInIntero(Testo);
    const TInteroLetto RifIntero = RifTestoInIntero(Testo);
    Verifica(Intero.Risultato == RifIntero.Risultato && Intero.Valore == RifIntero.Valore,
             "whole number");
    return 0;
}
