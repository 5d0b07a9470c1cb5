// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// X11 key names (as xev and xdotool print them) turned into the key code and the character that
// key gives on a US keyboard layout.

#include "core/MappaTasti.h"

#include <optional>
#include <string>
#include <string_view>

struct TTastoLetto {
    int CodiceTasto = Vk::Altro;
    TModificatori Modificatori;
    std::optional<char> Carattere;
};

// Reads "[shift+|ctrl+|alt+]...NAME"; KeypadDecimale is the character of the keypad's decimal key.
// Gives nothing for an unknown name.
std::optional<TTastoLetto> LeggiTasto(std::string_view Token, char KeypadDecimale);
