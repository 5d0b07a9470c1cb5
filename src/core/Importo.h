// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scaled amounts: signed 64-bit counts of ten-thousandths (the amount 1 is 10000), and the regional
// separators the texts of amounts are written with. Core never asks the system for the separators.

#include <cstdint>
#include <limits>
#include <string>

using Importo = std::int64_t;

inline constexpr Importo UNITA = 10000;

// Separators as UTF-8 texts, so that a locale whose separator is not ASCII still formats.
struct TSeparatori {
    std::string Decimale = ",";
    std::string Migliaia = ".";
};

// Every computation runs in 80-bit extended precision; a long double with a smaller mantissa would
// round amounts beyond 2^53 and give other results than the tape promises.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended format");
