// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keypad as a description table: each button's name, face, place and what it sends. The main
// window builds the buttons from it; a click goes through the same path as the matching key.

#include <cstdint>
#include <span>

enum class TTipoPulsante {
    Carattere, // EseguiComando with the first character of the caption
    Tasto,     // EseguiComando with Tasto
    Codice,    // EseguiComando with Codice
    Opzioni,
    Guida,
};

struct TPulsanteTastiera {
    const char* Nome;
    const char* Caption; // empty for a picture button, whose picture bears its name
    int Left;
    int Top;
    int Width;
    TTipoPulsante Tipo;
    char Tasto;
    std::uint16_t Codice;
    bool Margine_Alta_Risoluzione; // picture margin widened by 2 above 96 dots per inch
};

std::span<const TPulsanteTastiera> Pulsanti_Tastiera();

inline constexpr int ALTEZZA_PULSANTE = 19;
