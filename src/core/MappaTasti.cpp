// SPDX-License-Identifier: GPL-3.0-or-later
#include "MappaTasti.h"

#include "Calcolatrice.h"

namespace {

TAzione Comando(char Tasto, std::uint16_t Codice) {
    return {TTipoAzione::Comando, Tasto, Codice, 0};
}

TAzione Azione(TTipoAzione Tipo) {
    return {Tipo, 0, 0, 0};
}

} // namespace

TAzione AzioneTastoGiu(int CodiceTasto, TModificatori Modificatori) {
    if (!Modificatori.Shift && !Modificatori.Ctrl && !Modificatori.Alt) {
        switch (CodiceTasto) {
        // These plain keys only return a command or an action; the engine runs nothing here.
        case Vk::Back: return Comando(0, cmdBackspace);
        case Vk::PagSu: return Comando(0, cmdAggIVA);
        case Vk::PagGiu: return Comando(0, cmdTogliIVA);
        case Vk::Fine: return Comando(0, cmdCambioSegno);
        // Delete sends the space key character to the engine, not a command code.
        case Vk::Canc: return Comando(' ', 0);
        case Vk::F1: return Azione(TTipoAzione::Aiuto);
        case Vk::F1 + 1: return Azione(TTipoAzione::Nastro);
        case Vk::F1 + 2: return Azione(TTipoAzione::InversioneCambio);
        case Vk::F1 + 3: return Azione(TTipoAzione::Opzioni);
        case Vk::F1 + 4:
        case Vk::F1 + 5:
        case Vk::F1 + 6:
        case Vk::F1 + 7:
        // F5 through F9 choose 0 through 4 decimals: F7 (116+2) gives 2. F10 has no action, and
        // F11 is F1+10.
        case Vk::F1 + 8: return {TTipoAzione::Decimali, 0, 0, CodiceTasto - (Vk::F1 + 4)};
        case Vk::F1 + 10: return Azione(TTipoAzione::Dimensione);
        default: break;
        }
    }
    // Checked even when the plain table above found nothing, so Ctrl+Shift+C still copies.
    if (Modificatori.Ctrl) {
        switch (CodiceTasto) {
        case Vk::LetteraA + ('C' - 'A'): return Azione(TTipoAzione::Copia);
        case Vk::LetteraA + ('V' - 'A'): return Azione(TTipoAzione::Incolla);
        case Vk::LetteraA + ('X' - 'A'): return Azione(TTipoAzione::Taglia);
        default: break;
        }
    }
    // A default TAzione has type Nessuna, which AzioniTasto drops.
    return {};
}

TAzione AzioneCarattere(char Carattere) {
    switch (Carattere) {
    // Enter acts as the equals key.
    case '\r': return Comando('=', 0);
    case '\x1b': return Azione(TTipoAzione::Esci);
    case '<': return Azione(TTipoAzione::ColorePrecedente);
    case '>': return Azione(TTipoAzione::ColoreSuccessivo);
    case 'M':
    case 'm': return Azione(TTipoAzione::Minimizza);
    case 'T':
    case 't': return Azione(TTipoAzione::PrimoPiano);
    // Every other character, digits and operators included, goes to the engine as a key.
    default: return Comando(Carattere, 0);
    }
}

bool TastoSenzaCarattere(int CodiceTasto) {
    // 33..46 also covers Home, the arrows and Insert, so their characters are dropped as well.
    return (CodiceTasto >= Vk::PagSu && CodiceTasto <= Vk::Canc) ||
           (CodiceTasto >= Vk::F1 && CodiceTasto <= Vk::F24);
}

std::vector<TAzione> AzioniTasto(int CodiceTasto, TModificatori Modificatori,
                                 std::optional<char> Carattere) {
    std::vector<TAzione> Azioni;
    if (TAzione Giu = AzioneTastoGiu(CodiceTasto, Modificatori); Giu.Tipo != TTipoAzione::Nessuna)
        Azioni.push_back(Giu);
    // Alt alone gives no character (AltGr, reported as Ctrl and Alt, does).
    const bool SoloAlt = Modificatori.Alt && !Modificatori.Ctrl;
    // The key-down action comes first, then the character's, so one press can yield two actions.
    if (Carattere && !TastoSenzaCarattere(CodiceTasto) && !SoloAlt)
        Azioni.push_back(AzioneCarattere(*Carattere));
    return Azioni;
}
