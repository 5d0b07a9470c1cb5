// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a key press, a keypad button or a clipboard shortcut becomes one engine command or one window
// action. Key codes are the virtual-key numbers the key table is written in; the window translates
// its toolkit's keys into them, and the engine driver translates key names.

#include <cstdint>
#include <optional>
#include <vector>

namespace Vk {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Invio = 13;
inline constexpr int Esc = 27;
inline constexpr int Spazio = 32;
inline constexpr int PagSu = 33;
inline constexpr int PagGiu = 34;
inline constexpr int Fine = 35;
inline constexpr int Inizio = 36;
inline constexpr int Sinistra = 37;
inline constexpr int Su = 38;
inline constexpr int Destra = 39;
inline constexpr int Giu = 40;
inline constexpr int Ins = 45;
inline constexpr int Canc = 46;
inline constexpr int Cifra0 = 48;   // '0'..'9' are 48..57
inline constexpr int LetteraA = 65; // 'A'..'Z' are 65..90
inline constexpr int Tn0 = 96;      // keypad 0..9 are 96..105
inline constexpr int TnPer = 106;
inline constexpr int TnPiu = 107;
inline constexpr int TnMeno = 109;
inline constexpr int TnVirgola = 110;
inline constexpr int TnDiviso = 111;
inline constexpr int F1 = 112; // F1..F24 are 112..135
inline constexpr int F24 = 135;
inline constexpr int Altro = 0xFF; // a key the table has no number for
} // namespace Vk

struct TModificatori {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

enum class TTipoAzione {
    Nessuna,
    Comando, // EseguiComando(Tasto, Codice)
    Esci,
    ColorePrecedente,
    ColoreSuccessivo,
    Minimizza,
    PrimoPiano,
    Nastro,
    InversioneCambio,
    Opzioni,
    Decimali, // ImpostaDecimali(Decimali)
    Dimensione,
    Aiuto,
    Copia,
    Incolla,
    Taglia,
};

struct TAzione {
    TTipoAzione Tipo = TTipoAzione::Nessuna;
    char Tasto = 0;
    std::uint16_t Codice = 0;
    int Decimali = 0;
    bool operator==(const TAzione&) const = default;
};

// The key-down step: the table acts only without Shift, Ctrl and Alt; Ctrl with C, V or X asks for
// copy, paste or cut whatever else is held.
TAzione AzioneTastoGiu(int CodiceTasto, TModificatori Modificatori);

// The character step, for the character the keyboard layout produced.
TAzione AzioneCarattere(char Carattere);

// Keys such as PageUp, Delete and the F keys act only on key-down and give no character, whatever
// the toolkit reports with them.
bool TastoSenzaCarattere(int CodiceTasto);

// One key press through both steps, in order: at most two actions.
std::vector<TAzione> AzioniTasto(int CodiceTasto, TModificatori Modificatori,
                                 std::optional<char> Carattere);
