// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 32-bit colour values: red in the lowest byte, then green, then blue; the top byte is 00 for
// plain RGB, 02 for a palette-relative RGB, 80 for a system colour (low byte its index). Also the
// colour names the build configuration accepts.

#include <cstdint>
#include <string_view>

using TColore = std::uint32_t;

inline constexpr TColore clNone = 0x1FFFFFFF;
inline constexpr TColore clDefault = 0x20000000;
inline constexpr TColore COLORE_DI_SISTEMA = 0x80000000;

inline constexpr TColore clBlack = 0x000000;
inline constexpr TColore clWhite = 0xFFFFFF;
inline constexpr TColore clNavy = 0x800000;

// System colour indices (the low byte of a system colour value).
enum class TColoreSistema : std::uint8_t {
    ScrollBar = 0,
    Background = 1,
    ActiveCaption = 2,
    InactiveCaption = 3,
    Menu = 4,
    Window = 5,
    WindowFrame = 6,
    MenuText = 7,
    WindowText = 8,
    CaptionText = 9,
    ActiveBorder = 10,
    InactiveBorder = 11,
    AppWorkSpace = 12,
    Highlight = 13,
    HighlightText = 14,
    BtnFace = 15,
    BtnShadow = 16,
    GrayText = 17,
    BtnText = 18,
    InactiveCaptionText = 19,
    BtnHighlight = 20,
    DkShadow3D = 21,
    Light3D = 22,
    InfoText = 23,
    InfoBk = 24,
    HotLight = 26,
    GradientActiveCaption = 27,
    GradientInactiveCaption = 28,
    MenuHighlight = 29,
    MenuBar = 30,
};

constexpr TColore ColoreDiSistema(TColoreSistema Indice) {
    return COLORE_DI_SISTEMA | static_cast<TColore>(Indice);
}

struct TColoreLetto {
    int Risultato = 0; // 1, or -1 neither a colour name nor a number
    TColore Colore = 0;
};

// A colour name (case-insensitive, as "clWhite"), "$" and up to eight hexadecimal digits, or a
// signed decimal number taken as its 32-bit pattern.
TColoreLetto Testo_In_Colore(std::string_view Testo);
