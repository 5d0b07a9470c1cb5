// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestoIncollato.h"

#include <string>

namespace {

bool Cifra(char C) {
    return C >= '0' && C <= '9';
}

bool Cifre_Separate(std::string_view T) {
    const std::size_t Prima = T.find_first_of("0123456789");
    const std::size_t Ultima = T.find_last_of("0123456789");
    if (Prima == std::string_view::npos) return false;
    return T.substr(Prima, Ultima - Prima).find_first_of("\t\n\r\v\f") != std::string_view::npos;
}

// Counts the digits from I on.
std::size_t Cifre_Da(std::string_view T, std::size_t I) {
    std::size_t N = 0;
    while (I + N < T.size() && Cifra(T[I + N]))
        ++N;
    return N;
}

// When the text's only number is grouped by threes with the thousands separator (every group after
// the first exactly three digits, then optionally the decimal separator and digits), gives the text
// with those separators taken out; otherwise gives it unchanged.
std::string Senza_Migliaia(std::string_view T, const TSeparatori& Sep) {
    const std::string& Migliaia = Sep.Migliaia;
    const std::string& Decimale = Sep.Decimale;
    const std::size_t Inizio = T.find_first_of("0123456789");
    if (Migliaia.empty() || Migliaia == Decimale || Inizio == std::string_view::npos)
        return std::string(T);
    std::size_t I = Inizio;
    const std::size_t Prima = Cifre_Da(T, I);
    if (Prima > 3) return std::string(T);
    I += Prima;
    std::string Numero(T.substr(Inizio, Prima));
    int Gruppi = 0;
    while (T.substr(I).starts_with(Migliaia) && Cifre_Da(T, I + Migliaia.size()) == 3) {
        Numero.append(T.substr(I + Migliaia.size(), 3));
        I += Migliaia.size() + 3;
        ++Gruppi;
    }
    if (Gruppi == 0) return std::string(T);
    if (T.substr(I).starts_with(Decimale) && Cifre_Da(T, I + Decimale.size()) > 0) {
        const std::size_t Decimali = Cifre_Da(T, I + Decimale.size());
        Numero.append(T.substr(I, Decimale.size() + Decimali));
        I += Decimale.size() + Decimali;
    }
    // Anything number-like left over (another separator, another number) means the text was not
    // one well-grouped amount.
    const auto Numerico = [&](std::string_view Parte) {
        return Parte.find_first_of("0123456789.,") != std::string_view::npos ||
               Parte.find(Migliaia) != std::string_view::npos ||
               Parte.find(Decimale) != std::string_view::npos;
    };
    const std::string_view Resto = T.substr(I);
    if (Numerico(T.substr(0, Inizio)) || Numerico(Resto)) return std::string(T);
    return std::string(T.substr(0, Inizio)) + Numero + std::string(Resto);
}

} // namespace

TValoreLetto TestoIncollato(std::string_view T, const TSeparatori& Sep) {
    T = Rifila(T);
    if (Cifre_Separate(T)) return {-7, 0};
    bool Negativo = false;
    if (T.size() >= 2 && T.front() == '(' && T.back() == ')') {
        T = Rifila(T.substr(1, T.size() - 2));
        if (T.find_first_of("+-") != std::string_view::npos) return {-7, 0};
        Negativo = true;
    }
    TValoreLetto Letto = TestoInValore(5, Senza_Migliaia(T, Sep), Sep);
    if (Letto.Risultato == 1 && Negativo) Letto.Valore = -Letto.Valore;
    return Letto;
}
