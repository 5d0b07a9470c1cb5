// SPDX-License-Identifier: GPL-3.0-or-later
#include "TastiQt.h"

#include <QKeyEvent>

namespace {

int Codice_Vk(int Tasto, bool Tastierino) {
    // Keypad digits are tested before plain digits, so 5 with KeypadModifier becomes Tn5. Digits,
    // letters and F keys rely on consecutive Vk codes: Key_F3 gives Vk::F1 + 2.
    if (Tastierino && Tasto >= Qt::Key_0 && Tasto <= Qt::Key_9)
        return Vk::Tn0 + (Tasto - Qt::Key_0);
    if (Tasto >= Qt::Key_0 && Tasto <= Qt::Key_9) return Vk::Cifra0 + (Tasto - Qt::Key_0);
    if (Tasto >= Qt::Key_A && Tasto <= Qt::Key_Z) return Vk::LetteraA + (Tasto - Qt::Key_A);
    if (Tasto >= Qt::Key_F1 && Tasto <= Qt::Key_F24) return Vk::F1 + (Tasto - Qt::Key_F1);
    // The common keys come first, so keypad Enter also becomes Invio.
    switch (Tasto) {
    case Qt::Key_Backspace: return Vk::Back;
    case Qt::Key_Tab: return Vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Vk::Invio;
    case Qt::Key_Escape: return Vk::Esc;
    case Qt::Key_Space: return Vk::Spazio;
    case Qt::Key_PageUp: return Vk::PagSu;
    case Qt::Key_PageDown: return Vk::PagGiu;
    case Qt::Key_End: return Vk::Fine;
    case Qt::Key_Home: return Vk::Inizio;
    case Qt::Key_Left: return Vk::Sinistra;
    case Qt::Key_Up: return Vk::Su;
    case Qt::Key_Right: return Vk::Destra;
    case Qt::Key_Down: return Vk::Giu;
    case Qt::Key_Insert: return Vk::Ins;
    case Qt::Key_Delete: return Vk::Canc;
    default: break;
    }
    // Keypad operators are recognised only with KeypadModifier. The same symbols from the main
    // keyboard fall to Altro.
    if (Tastierino) {
        switch (Tasto) {
        case Qt::Key_Asterisk: return Vk::TnPer;
        case Qt::Key_Plus: return Vk::TnPiu;
        case Qt::Key_Minus: return Vk::TnMeno;
        case Qt::Key_Period:
        case Qt::Key_Comma: return Vk::TnVirgola;
        case Qt::Key_Slash: return Vk::TnDiviso;
        default: break;
        }
    }
    return Vk::Altro;
}

} // namespace

TTastoQt Tasto_Da_Evento(const QKeyEvent& Evento, char KeypadDecimale) {
    TTastoQt Tasto;
    const Qt::KeyboardModifiers Mod = Evento.modifiers();
    const bool Tastierino = Mod.testFlag(Qt::KeypadModifier);
    Tasto.Codice = Codice_Vk(Evento.key(), Tastierino);
    Tasto.Modificatori = {Mod.testFlag(Qt::ShiftModifier), Mod.testFlag(Qt::ControlModifier),
                          Mod.testFlag(Qt::AltModifier)};
    // Chooses the character in this order: the given separator for the keypad decimal key, then a
    // control code for Ctrl+letter, then a single ASCII character of text, then '\r' for Enter.
    // Anything else, such as a non-ASCII letter, leaves Carattere empty.
    if (Tasto.Codice == Vk::TnVirgola) {
        // The keypad's decimal key types the regional separator, whatever the layout says.
        Tasto.Carattere = KeypadDecimale;
    } else if (Tasto.Modificatori.Ctrl && Tasto.Codice >= Vk::LetteraA &&
               Tasto.Codice <= Vk::LetteraA + 25) {
        // Ctrl+A gives 1 and Ctrl+Z gives 26, whatever text the platform reported for the key.
        Tasto.Carattere = static_cast<char>(Tasto.Codice - Vk::LetteraA + 1);
    } else if (const QString Testo = Evento.text();
               Testo.size() == 1 && Testo[0].unicode() < 0x80) {
        Tasto.Carattere = static_cast<char>(Testo[0].unicode());
    } else if (Tasto.Codice == Vk::Invio) {
        Tasto.Carattere = '\r';
    }
    return Tasto;
}
