// SPDX-License-Identifier: GPL-3.0-or-later
#include "NomiTasti.h"

#include <array>
#include <utility>

namespace {

// One named key: the X11 name, the key code it gives and the character it types.
struct TNome {
    std::string_view Nome;
    int Codice;
    char Carattere; // 0: the key gives no character
};

// Punctuation keys have no number in the key table; they matter only by their character.
constexpr std::array<TNome, 40> Nomi = {{
    {"space", Vk::Spazio, ' '},
    {"Return", Vk::Invio, '\r'},
    {"KP_Enter", Vk::Invio, '\r'},
    {"BackSpace", Vk::Back, '\b'},
    {"Tab", Vk::Tab, '\t'},
    {"Escape", Vk::Esc, '\x1b'},
    {"Prior", Vk::PagSu, 0},
    {"Page_Up", Vk::PagSu, 0},
    {"Next", Vk::PagGiu, 0},
    {"Page_Down", Vk::PagGiu, 0},
    {"End", Vk::Fine, 0},
    {"Home", Vk::Inizio, 0},
    {"Left", Vk::Sinistra, 0},
    {"Up", Vk::Su, 0},
    {"Right", Vk::Destra, 0},
    {"Down", Vk::Giu, 0},
    {"Insert", Vk::Ins, 0},
    {"Delete", Vk::Canc, 0},
    {"KP_Add", Vk::TnPiu, '+'},
    {"KP_Subtract", Vk::TnMeno, '-'},
    {"KP_Multiply", Vk::TnPer, '*'},
    {"KP_Divide", Vk::TnDiviso, '/'},
    {"comma", Vk::Altro, ','},
    {"period", Vk::Altro, '.'},
    {"plus", Vk::Altro, '+'},
    {"minus", Vk::Altro, '-'},
    {"asterisk", Vk::Altro, '*'},
    {"slash", Vk::Altro, '/'},
    {"colon", Vk::Altro, ':'},
    {"semicolon", Vk::Altro, ';'},
    {"equal", Vk::Altro, '='},
    {"percent", Vk::Altro, '%'},
    {"less", Vk::Altro, '<'},
    {"greater", Vk::Altro, '>'},
    {"apostrophe", Vk::Altro, '\''},
    {"question", Vk::Altro, '?'},
    {"exclam", Vk::Altro, '!'},
    {"underscore", Vk::Altro, '_'},
    {"numbersign", Vk::Altro, '#'},
    {"dollar", Vk::Altro, '$'},
}};

// What Shift makes of the unshifted keys of a US layout.
char ConShift(char C) {
    // Letters become capitals. A character found in Base becomes the one at the same position in
    // Alto, so '2' gives '@' and ';' gives ':'. Anything else comes back unchanged, including
    // capitals and '+'.
    constexpr std::string_view Base = "1234567890-=,./;'";
    constexpr std::string_view Alto = "!@#$%^&*()_+<>?:\"";
    if (C >= 'a' && C <= 'z') return static_cast<char>(C - 'a' + 'A');
    const auto Pos = Base.find(C);
    return Pos == std::string_view::npos ? C : Alto[Pos];
}

// The tests run in a fixed order: single letter, single digit, keypad digit, keypad decimal,
// function key, then the name table.
std::optional<TTastoLetto> Base(std::string_view Nome, char KeypadDecimale) {
    TTastoLetto Tasto;
    if (Nome.size() == 1 &&
        ((Nome[0] >= 'a' && Nome[0] <= 'z') || (Nome[0] >= 'A' && Nome[0] <= 'Z'))) {
        // "A" and "a" give the same key code, LetteraA. Only the capital sets Shift, and the
        // character is kept as written.
        const bool Maiuscola = Nome[0] <= 'Z';
        Tasto.CodiceTasto = Vk::LetteraA + (Maiuscola ? Nome[0] - 'A' : Nome[0] - 'a');
        Tasto.Modificatori.Shift = Maiuscola;
        Tasto.Carattere = Nome[0];
        return Tasto;
    }
    if (Nome.size() == 1 && Nome[0] >= '0' && Nome[0] <= '9') {
        Tasto.CodiceTasto = Vk::Cifra0 + (Nome[0] - '0');
        Tasto.Carattere = Nome[0];
        return Tasto;
    }
    // "KP_5" gives Tn0 + 5 with the character '5'.
    if (Nome.size() == 4 && Nome.starts_with("KP_") && Nome[3] >= '0' && Nome[3] <= '9') {
        Tasto.CodiceTasto = Vk::Tn0 + (Nome[3] - '0');
        Tasto.Carattere = Nome[3];
        return Tasto;
    }
    if (Nome == "KP_Decimal") {
        Tasto.CodiceTasto = Vk::TnVirgola;
        // The character comes from the caller, so this key types whatever decimal separator the
        // caller passes in.
        Tasto.Carattere = KeypadDecimale;
        return Tasto;
    }
    // Accepts "F" followed only by digits, from 1 to 24: "F11" gives F1 + 10, while "F0", "F25"
    // and "Fx" give nothing. No entry of Nomi begins with 'F', so returning here skips no table
    // name.
    if (Nome.size() >= 2 && Nome[0] == 'F') {
        int N = 0;
        for (const char C : Nome.substr(1)) {
            if (C < '0' || C > '9') return std::nullopt;
            N = N * 10 + (C - '0');
        }
        if (N < 1 || N > 24) return std::nullopt;
        Tasto.CodiceTasto = Vk::F1 + N - 1;
        return Tasto;
    }
    for (const TNome& Voce : Nomi) {
        if (Voce.Nome != Nome) continue;
        Tasto.CodiceTasto = Voce.Codice;
        // Entries whose character is 0, such as the arrows, leave Carattere empty.
        if (Voce.Carattere != 0) Tasto.Carattere = Voce.Carattere;
        return Tasto;
    }
    return std::nullopt;
}

} // namespace

std::optional<TTastoLetto> LeggiTasto(std::string_view Token, char KeypadDecimale) {
    TModificatori Modificatori;
    constexpr std::array<std::pair<std::string_view, bool TModificatori::*>, 3> Prefissi = {{
        {"shift+", &TModificatori::Shift},
        {"ctrl+", &TModificatori::Ctrl},
        {"alt+", &TModificatori::Alt},
    }};
    // The passes repeat until one finds no prefix, so prefixes may come in any order or be
    // repeated: "ctrl+shift+a" and "shift+ctrl+a" read alike. A prefix is removed only when
    // something follows it, so a bare "shift+" is looked up as a name and is unknown.
    for (bool Trovato = true; Trovato;) {
        Trovato = false;
        for (const auto& [Prefisso, Campo] : Prefissi) {
            if (Token.size() > Prefisso.size() && Token.starts_with(Prefisso)) {
                Modificatori.*Campo = true;
                Token.remove_prefix(Prefisso.size());
                Trovato = true;
            }
        }
    }
    std::optional<TTastoLetto> Tasto = Base(Token, KeypadDecimale);
    if (!Tasto) return std::nullopt;
    // Shift may come from a capital letter name or from the prefix; Ctrl and Alt come only from
    // the prefixes.
    Tasto->Modificatori.Shift = Tasto->Modificatori.Shift || Modificatori.Shift;
    Tasto->Modificatori.Ctrl = Modificatori.Ctrl;
    Tasto->Modificatori.Alt = Modificatori.Alt;
    // Only the prefix's Shift changes the character: "shift+a" gives 'A' and "shift+2" gives '@'.
    if (Tasto->Carattere && Modificatori.Shift) Tasto->Carattere = ConShift(*Tasto->Carattere);
    // Applied after Shift. A letter becomes its control code, so 'a' (0x61) or 'A' (0x41) gives
    // 0x01, and a digit loses its character. Anything else stays, so "ctrl+shift+2" keeps '@'.
    if (Tasto->Carattere && Modificatori.Ctrl) {
        const char C = *Tasto->Carattere;
        if ((C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'))
            Tasto->Carattere = static_cast<char>(C & 0x1f);
        else if (C >= '0' && C <= '9')
            Tasto->Carattere.reset();
    }
    return Tasto;
}
