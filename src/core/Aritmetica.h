// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Extended-precision steps on scaled amounts and the arithmetic failures they raise. Arithmetic
// failures are the one kind of failure raised as exceptions: the engine catches them per command.

#include "Importo.h"

#include <stdexcept>
#include <string>

enum class TipoErroreAritmetico {
    ArgomentoNonValido,
    OperazioneNonValida,
    Overflow,
    DivisioneZero,
    Altro,
};

class ErroreAritmetico : public std::runtime_error {
public:
    ErroreAritmetico(TipoErroreAritmetico Tipo, const std::string& Messaggio)
        : std::runtime_error(Messaggio), Tipo_(Tipo) {}
    TipoErroreAritmetico Tipo() const { return Tipo_; }

private:
    TipoErroreAritmetico Tipo_;
};

// Every 64-bit amount converts exactly into the 64-bit mantissa.
inline long double Esteso(Importo V) {
    return static_cast<long double>(V);
}

// Rounds to nearest, ties to even; a value outside the signed 64-bit range (or not a number) is an
// invalid operation.
Importo InImporto(long double X);

// A / B, telling 0/0 (invalid operation) from a non-zero amount divided by 0.
long double Dividi(long double A, long double B);
