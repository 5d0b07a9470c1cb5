// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user key-value store that holds the settings: string values by key path (backslash
// separated, as "Software\Verlumi\Abaquo\Impostazioni") and value name. It never reports anything
// to the user: a read that fails gives an empty text, a write that fails is dropped.

#include <string>
#include <string_view>

class IArchivioImpostazioni {
public:
    virtual ~IArchivioImpostazioni() = default;

    // The value, or an empty text when the key or the value does not exist or cannot be read.
    virtual std::string Leggi_Registro(std::string_view Chiave, std::string_view Nome) = 0;

    // Writes one value, creating the key when needed; false on any failure.
    virtual bool Scrivi_Registro(std::string_view Chiave, std::string_view Nome,
                                 std::string_view Testo) = 0;

    // Writes between these two calls may be kept back and stored together at the end, so that a
    // full save costs one write of the store and is either all there or not at all.
    virtual void Inizia_Scrittura() {}
    virtual bool Termina_Scrittura() { return true; }
};
