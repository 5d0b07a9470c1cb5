// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A toolkit key event as the key table reads it: the key code, Shift, Ctrl and Alt, and the
// character the keyboard layout produced.

#include "core/MappaTasti.h"

#include <optional>

class QKeyEvent;

struct TTastoQt {
    int Codice = Vk::Altro;
    TModificatori Modificatori;
    std::optional<char> Carattere;
};

// KeypadDecimale is what the keypad's decimal key types: the regional separator.
TTastoQt Tasto_Da_Evento(const QKeyEvent& Evento, char KeypadDecimale);
