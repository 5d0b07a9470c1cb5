// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/Colori.h"

#include "core/TestiImporti.h"

#include <array>
#include <utility>

namespace {

using enum TColoreSistema;

// Names are tried before any numeric form, so a matching name always wins. System entries are
// built by ColoreDiSistema, which ORs the index into the top bit; Window (5) becomes 0x80000005.
// HotLight's index 26 leaves 25 unused in this table.
constexpr std::array<std::pair<std::string_view, TColore>, 52> NOMI_COLORI{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clNone", clNone},
    {"clDefault", clDefault},
    {"clScrollBar", ColoreDiSistema(ScrollBar)},
    {"clBackground", ColoreDiSistema(Background)},
    {"clActiveCaption", ColoreDiSistema(ActiveCaption)},
    {"clInactiveCaption", ColoreDiSistema(InactiveCaption)},
    {"clMenu", ColoreDiSistema(Menu)},
    {"clWindow", ColoreDiSistema(Window)},
    {"clWindowFrame", ColoreDiSistema(WindowFrame)},
    {"clMenuText", ColoreDiSistema(MenuText)},
    {"clWindowText", ColoreDiSistema(WindowText)},
    {"clCaptionText", ColoreDiSistema(CaptionText)},
    {"clActiveBorder", ColoreDiSistema(ActiveBorder)},
    {"clInactiveBorder", ColoreDiSistema(InactiveBorder)},
    {"clAppWorkSpace", ColoreDiSistema(AppWorkSpace)},
    {"clHighlight", ColoreDiSistema(Highlight)},
    {"clHighlightText", ColoreDiSistema(HighlightText)},
    {"clBtnFace", ColoreDiSistema(BtnFace)},
    {"clBtnShadow", ColoreDiSistema(BtnShadow)},
    {"clGrayText", ColoreDiSistema(GrayText)},
    {"clBtnText", ColoreDiSistema(BtnText)},
    {"clInactiveCaptionText", ColoreDiSistema(InactiveCaptionText)},
    {"clBtnHighlight", ColoreDiSistema(BtnHighlight)},
    {"cl3DDkShadow", ColoreDiSistema(DkShadow3D)},
    {"cl3DLight", ColoreDiSistema(Light3D)},
    {"clInfoText", ColoreDiSistema(InfoText)},
    {"clInfoBk", ColoreDiSistema(InfoBk)},
    {"clHotLight", ColoreDiSistema(HotLight)},
    {"clGradientActiveCaption", ColoreDiSistema(GradientActiveCaption)},
    {"clGradientInactiveCaption", ColoreDiSistema(GradientInactiveCaption)},
    {"clMenuHighlight", ColoreDiSistema(MenuHighlight)},
    {"clMenuBar", ColoreDiSistema(MenuBar)},
}};

// Only ASCII A to Z are lowered; every other byte, including non-ASCII, passes unchanged, so the
// result does not depend on the locale.
char Minuscola(char C) {
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

// The length check comes first, so "clred" matches "clRed", but "clRed " with a trailing space
// does not.
bool UgualiSenzaMaiuscole(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (std::size_t i = 0; i < A.size(); ++i)
        if (Minuscola(A[i]) != Minuscola(B[i])) return false;
    return true;
}

// Returns the digit's value, or -1 for anything else; 'B' is lowered to 'b' and gives 11.
int ValoreEsadecimale(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    C = Minuscola(C);
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    return -1;
}

} // namespace

// The three accepted forms are tried in this order: colour name, "$" hexadecimal, signed decimal.
TColoreLetto Testo_In_Colore(std::string_view Testo) {
    for (const auto& [Nome, Colore] : NOMI_COLORI)
        if (UgualiSenzaMaiuscole(Nome, Testo)) return {1, Colore};

    if (!Testo.empty() && Testo.front() == '$') {
        const std::string_view Cifre = Testo.substr(1);
        // A bare "$" is rejected. The limit of eight digits means at most 32 bits are shifted in,
        // so the value cannot overflow.
        if (Cifre.empty() || Cifre.size() > 8) return {-1, 0};
        TColore Colore = 0;
        for (const char C : Cifre) {
            const int V = ValoreEsadecimale(C);
            if (V < 0) return {-1, 0};
            // Each digit shifts the previous value left by four bits; "$1A" gives 0x1 then 0x1A.
            Colore = (Colore << 4) | static_cast<TColore>(V);
        }
        return {1, Colore};
    }

    const TInteroLetto Numero = TestoInIntero(Testo);
    if (Numero.Risultato < 1) return {-1, 0};
    // The cast is modular, so "-1" yields the pattern 0xFFFFFFFF.
    return {1, static_cast<TColore>(Numero.Valore)};
}
