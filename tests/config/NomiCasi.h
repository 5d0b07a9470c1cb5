// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readable names for table cases made from a text of the case: letters and digits kept, the rest
// dropped, and the index appended so that two similar texts stay apart.

#include <string>
#include <string_view>

inline std::string NomeCaso(std::string_view Testo, std::size_t Indice) {
    std::string Nome;
    for (const char C : Testo)
        if ((C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9')) Nome += C;
    return (Nome.empty() ? "Empty" : Nome) + "_" + std::to_string(Indice);
}
