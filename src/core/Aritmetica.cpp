// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aritmetica.h"

#include <cmath>

// nearbyintl rounds in the current rounding mode without raising inexact. The negated comparison
// also rejects NaN, since every comparison with NaN is false.
Importo InImporto(long double X) {
    // 2^63 is exact in long double; the range is [-2^63, 2^63).
    constexpr long double Limite = 9223372036854775808.0L;
    const long double R = std::nearbyintl(X);
    if (!(R >= -Limite && R < Limite))
        throw ErroreAritmetico(TipoErroreAritmetico::OperazioneNonValida, "Operazione non valida");
    return static_cast<Importo>(R);
}

// 0/0 and NaN/0 are invalid operations, while any other dividend over zero, infinity included, is
// a division by zero.
long double Dividi(long double A, long double B) {
    if (B == 0.0L) {
        if (A == 0.0L || std::isnan(A))
            throw ErroreAritmetico(TipoErroreAritmetico::OperazioneNonValida,
                                   "Operazione non valida");
        throw ErroreAritmetico(TipoErroreAritmetico::DivisioneZero, "Divisione per zero");
    }
    return A / B;
}
