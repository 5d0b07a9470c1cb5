// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestiImporti.h"

#include <cstdint>
#include <limits>

namespace {

// Step, in ten-thousandths, that the fraction is rounded to, indexed by the number of decimals:
// N=2 picks 100, so a fraction of 2345 becomes a multiple of 100.
constexpr Importo Passi[5] = {10000, 1000, 100, 10, 1};

// Negating in unsigned arithmetic gives the magnitude even for the most negative Importo, whose
// magnitude has no signed form.
std::uint64_t Modulo(Importo V) {
    return V < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(V) : static_cast<std::uint64_t>(V);
}

bool Cifra(char C) {
    return C >= '0' && C <= '9';
}

// Blanks and control characters are every byte up to the blank; UTF-8 bytes are above it.
bool Vuoto(char C) {
    return static_cast<unsigned char>(C) <= ' ';
}

// Length of the decimal separator that starts T at I ("." and "," always count), 0 if none.
std::size_t SeparatoreIn(std::string_view T, std::size_t I, const TSeparatori& Sep) {
    if (!Sep.Decimale.empty() && T.substr(I).starts_with(Sep.Decimale)) return Sep.Decimale.size();
    return (T[I] == '.' || T[I] == ',') ? 1 : 0;
}

// Keeps only digits, signs and separators, and rewrites every ".", "," or regional separator as
// Sep.Decimale; letters, blanks and symbols are dropped. Trailing non-digits are blanked first, so
// "5-" and "12 EUR" lose their tail. "EUR 1.234,5" with "," as separator becomes "1,234,5", which
// the caller then refuses for holding two separators.
std::string Pulisci(std::string_view Originale, const TSeparatori& Sep) {
    std::string T(Originale);
    for (std::size_t I = T.size(); I > 0 && !Cifra(T[I - 1]); --I)
        T[I - 1] = ' ';
    const std::string_view Rifilato = Rifila(T);
    std::string Pulito;
    for (std::size_t I = 0; I < Rifilato.size();) {
        const char C = Rifilato[I];
        if (Cifra(C) || C == '+' || C == '-') {
            Pulito += C;
            ++I;
        } else if (const std::size_t L = SeparatoreIn(Rifilato, I, Sep); L > 0) {
            Pulito += Sep.Decimale;
            I += L;
        } else {
            ++I;
        }
    }
    return Pulito;
}

// Optional sign, digits and at most one regional separator; decimals past the fourth are rounded
// to nearest, ties to even. Gives false for anything else or an amount beyond the range.
bool Converti(std::string_view T, const TSeparatori& Sep, Importo& Valore) {
    std::size_t I = 0;
    bool Negativo = false;
    if (I < T.size() && (T[I] == '+' || T[I] == '-')) Negativo = T[I++] == '-';
    std::uint64_t Intero = 0;
    std::uint64_t Decimali = 0;
    int CifreDecimali = 0;
    int CifraSuccessiva = -1;   // the fifth decimal digit, if any
    bool AltreNonNulle = false; // a non-zero digit after the fifth decimal
    bool InDecimali = false;
    bool CifreTrovate = false;
    // Any Intero up to this bound survives one more Intero * 10 + 9 without wrapping, so a longer
    // integer part is refused instead of wrapping.
    constexpr std::uint64_t MassimoIntero = std::numeric_limits<std::uint64_t>::max() / 10 - 9;
    while (I < T.size()) {
        const char C = T[I];
        if (Cifra(C)) {
            const auto D = static_cast<std::uint64_t>(C - '0');
            CifreTrovate = true;
            if (!InDecimali) {
                if (Intero > MassimoIntero) return false;
                Intero = Intero * 10 + D;
            } else if (CifreDecimali < 4) {
                Decimali = Decimali * 10 + D;
                ++CifreDecimali;
            } else if (CifraSuccessiva < 0) {
                CifraSuccessiva = static_cast<int>(D);
            } else if (D != 0) {
                AltreNonNulle = true;
            }
            ++I;
        } else if (!InDecimali && !Sep.Decimale.empty() && T.substr(I).starts_with(Sep.Decimale)) {
            InDecimali = true;
            I += Sep.Decimale.size();
        } else {
            return false;
        }
    }
    if (!CifreTrovate) return false;
    for (int K = CifreDecimali; K < 4; ++K)
        Decimali *= 10;
    constexpr std::uint64_t Limite = std::uint64_t{1} << 63;
    // With Intero at most 2^63/10000, Intero * 10000 + 9999 stays far inside 64 unsigned bits, so
    // the next line cannot wrap; the exact range check comes after rounding.
    if (Intero > Limite / 10000) return false;
    std::uint64_t Modulo = Intero * 10000 + Decimali;
    // Ties go to even on the fifth decimal. "0.00015" gives 1, then 5 with nothing after, and 1 is
    // odd, so it becomes 2; "0.00025" stays 2; "0.000251" becomes 3 because a later digit is
    // non-zero.
    if (CifraSuccessiva > 5 || (CifraSuccessiva == 5 && (AltreNonNulle || Modulo % 2 == 1)))
        ++Modulo;
    if (Modulo > (Negativo ? Limite : Limite - 1)) return false;
    Valore =
        Negativo ? static_cast<Importo>(std::uint64_t{0} - Modulo) : static_cast<Importo>(Modulo);
    return true;
}

} // namespace

int ArrotondaValore(int N, Importo& V) {
    if (N < 0 || N > 4) {
        V = 0;
        return -1;
    }
    // Division truncates toward zero, so Frazione keeps V's sign and the rounding works on its
    // magnitude M; restoring the sign afterwards is what sends ties away from zero.
    const Importo Intero = V / UNITA * UNITA;
    const Importo Frazione = V - Intero;
    const Importo Passo = Passi[N];
    const Importo M = Frazione < 0 ? -Frazione : Frazione;
    const Importo Q = M / Passo * Passo;
    // Doubling keeps half a step in integers even for Passo 1. Fraction 2345 with Passo 100: Q is
    // 2300, and 4690 < 4700 keeps 2300. Fraction 2350: 4700 >= 4700 gives 2400.
    const Importo Arrotondato = 2 * M >= 2 * Q + Passo ? Q + Passo : Q;
    // Only a round-up to a whole unit at the very ends of the range can overflow here.
    if (__builtin_add_overflow(Intero, Frazione < 0 ? -Arrotondato : Arrotondato, &V)) {
        V = 0;
        return -2;
    }
    return 1;
}

// Rounds its own copy first, so the digits it cuts off are zeros. The sign is taken after
// rounding, so -0.004 at N=2 prints without a minus.
TTestoFormattato FormattaValore(int N, Importo V, const TSeparatori& Sep) {
    if (N < 0 || N > 4) return {-1, {}};
    if (ArrotondaValore(N, V) < 1) return {-2, {}};
    const std::uint64_t M = Modulo(V);
    const std::string Cifre = std::to_string(M / 10000);
    std::string Testo = V < 0 ? "-" : "";
    for (std::size_t I = 0; I < Cifre.size(); ++I) {
        // A separator goes before each digit that starts a group of three counted from the right:
        // "1234567" gets one before the 2 and one before the 5.
        if (I > 0 && (Cifre.size() - I) % 3 == 0) Testo += Sep.Migliaia;
        Testo += Cifre[I];
    }
    if (N > 0) {
        // Adding 10000 keeps the fraction's leading zeros: fraction 50 gives "10050", and dropping
        // the first character leaves "0050".
        const std::string Frazione = std::to_string(10000 + M % 10000);
        Testo += Sep.Decimale;
        Testo += Frazione.substr(1, static_cast<std::size_t>(N));
    }
    return {1, Testo};
}

std::string TestoSemplice(Importo V, const TSeparatori& Sep) {
    const std::uint64_t M = Modulo(V);
    std::string Testo = V < 0 ? "-" : "";
    Testo += std::to_string(M / 10000);
    // The zero-stripping loop always stops because the fraction is non-zero here. Fraction 2500
    // gives "2500" and then "25".
    if (M % 10000 != 0) {
        std::string Frazione = std::to_string(10000 + M % 10000).substr(1);
        while (Frazione.back() == '0')
            Frazione.pop_back();
        Testo += Sep.Decimale + Frazione;
    }
    return Testo;
}

// The magnitude of the fraction is stripped of trailing zeros from four digits down. Fraction 2500
// loses two zeros and gives 2.
int CifreSignificative(Importo V) {
    Importo F = V % UNITA;
    if (F < 0) F = -F;
    if (F == 0) return 0;
    int Cifre = 4;
    while (F % 10 == 0) {
        F /= 10;
        --Cifre;
    }
    return Cifre;
}

TValoreLetto TestoInValore(int Modo, std::string_view Originale, const TSeparatori& Sep) {
    std::string T(Rifila(Originale));
    // Emptiness is checked before the mode, so a blank text with a bad mode still gives -1.
    if (T.empty()) return {-1, 0};
    if (Modo < 1 || Modo > 5) return {-6, 0};
    if (Modo == 3 || Modo == 5) T = Pulisci(T, Sep);
    // "+" alone passes this check, and Converti then refuses it with -9.
    if (T.empty() || T == "-") return {-1, 0};
    int Separatori = 0;
    for (std::size_t I = 0; I < T.size();) {
        const char C = T[I];
        // A sign counts only at the start. In strict modes a "." or "," that is not Sep.Decimale
        // passes this loop, but Converti then refuses it with -9.
        if (Cifra(C) || ((C == '+' || C == '-') && I == 0)) {
            ++I;
        } else if (const std::size_t L = SeparatoreIn(T, I, Sep); L > 0) {
            ++Separatori;
            I += L;
        } else {
            return {-7, 0};
        }
    }
    if (Separatori > 1) return {-8, 0};
    Importo Valore = 0;
    if (!Converti(T, Sep, Valore)) return {-9, 0};
    // Modes 1 and 4 take the same path. Converti has already rounded to four decimals, and modes 2
    // and 3 then round again to two, half away from zero.
    const int Decimali = (Modo == 2 || Modo == 3) ? 2 : 4;
    if (ArrotondaValore(Decimali, Valore) < 1) return {-5, 0};
    return {1, Valore};
}

TInteroLetto TestoInIntero(std::string_view Originale) {
    const std::string_view T = Rifila(Originale);
    if (T.empty()) return {-1, 0};
    for (std::size_t I = 0; I < T.size(); ++I)
        if (!Cifra(T[I]) && !((T[I] == '+' || T[I] == '-') && I == 0)) return {-2, 0};
    const bool Negativo = T[0] == '-';
    const std::string_view Cifre = (T[0] == '+' || T[0] == '-') ? T.substr(1) : T;
    if (Cifre.empty()) return {-3, 0};
    std::int64_t Valore = 0;
    for (const char C : Cifre) {
        Valore = Valore * 10 + (C - '0');
        if (Valore > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return {-3, 0};
    }
    if (Negativo) Valore = -Valore;
    if (Valore > std::numeric_limits<std::int32_t>::max()) return {-3, 0};
    return {1, static_cast<std::int32_t>(Valore)};
}

// Every byte up to the blank is trimmed, NUL included.
std::string_view Rifila(std::string_view T) {
    while (!T.empty() && Vuoto(T.front()))
        T.remove_prefix(1);
    while (!T.empty() && Vuoto(T.back()))
        T.remove_suffix(1);
    return T;
}
