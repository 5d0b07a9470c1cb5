// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Calcolatrice.h"
#include "core/MappaTasti.h"

#include <gtest/gtest.h>

namespace {

// Cmd builds an engine command carrying the character and the command code. Win builds a window
// action, whose Decimali matters only for the decimals action.
TAzione Cmd(char Tasto, std::uint16_t Codice = 0) {
    return {TTipoAzione::Comando, Tasto, Codice};
}
TAzione Win(TTipoAzione Tipo, int Decimali = 0) {
    return {Tipo, 0, 0, Decimali};
}

// Codice is the virtual key, Carattere the character the key produced (nullopt when none) and
// Azioni the expected actions in their order.
struct CasoTasto {
    const char* Nome;
    int Codice;
    TModificatori Modificatori;
    std::optional<char> Carattere;
    std::vector<TAzione> Azioni;
};

constexpr TModificatori Nessuno{};
constexpr TModificatori Shift{true, false, false};
constexpr TModificatori Ctrl{false, true, false};
constexpr TModificatori Alt{false, false, true};
// AltGr arrives as Ctrl and Alt held together.
constexpr TModificatori AltGr{false, true, true};

// Delete turns into the clear command ' '. Backspace gives two commands. A Ctrl letter gives its
// window action and then a command with its control character. Esc, < and > give a window action
// only. Alt alone swallows the character, while Ctrl+Alt passes it on. F5 to F9 set 0 to 4
// decimals, and PageUp or F5 with Shift or Ctrl do nothing.
TEST(MappaTasti, KeyPressesBecomeCommandsOrWindowActions) {
    const CasoTasto Casi[] = {
        {"x multiplies", 'X', Nessuno, 'x', {Cmd('x')}},
        {"X is passed on as is", 'X', Shift, 'X', {Cmd('X')}},
        {"colon divides", Vk::Altro, Shift, ':', {Cmd(':')}},
        {"Space clears", Vk::Spazio, Nessuno, ' ', {Cmd(' ')}},
        {"Delete clears, its character dropped", Vk::Canc, Nessuno, '\x7f', {Cmd(' ')}},
        {"Enter is equals", Vk::Invio, Nessuno, '\r', {Cmd('=')}},
        {"BackSpace acts in both steps",
         Vk::Back,
         Nessuno,
         '\b',
         {Cmd(0, cmdBackspace), Cmd('\b')}},
        {"PageUp adds VAT", Vk::PagSu, Nessuno, std::nullopt, {Cmd(0, cmdAggIVA)}},
        {"PageDown removes VAT", Vk::PagGiu, Nessuno, std::nullopt, {Cmd(0, cmdTogliIVA)}},
        {"End changes sign", Vk::Fine, Nessuno, std::nullopt, {Cmd(0, cmdCambioSegno)}},
        {"Shift+PageUp does nothing", Vk::PagSu, Shift, std::nullopt, {}},
        {"Ctrl+PageUp does nothing", Vk::PagSu, Ctrl, std::nullopt, {}},
        {"Shift+F5 does nothing", Vk::F1 + 4, Shift, std::nullopt, {}},
        {"F1 help", Vk::F1, Nessuno, std::nullopt, {Win(TTipoAzione::Aiuto)}},
        {"F2 tape", Vk::F1 + 1, Nessuno, std::nullopt, {Win(TTipoAzione::Nastro)}},
        {"F3 inversion", Vk::F1 + 2, Nessuno, std::nullopt, {Win(TTipoAzione::InversioneCambio)}},
        {"F4 options", Vk::F1 + 3, Nessuno, std::nullopt, {Win(TTipoAzione::Opzioni)}},
        {"F5 no decimals", Vk::F1 + 4, Nessuno, std::nullopt, {Win(TTipoAzione::Decimali, 0)}},
        {"F9 four decimals", Vk::F1 + 8, Nessuno, std::nullopt, {Win(TTipoAzione::Decimali, 4)}},
        {"F10 does nothing", Vk::F1 + 9, Nessuno, std::nullopt, {}},
        {"F11 next size", Vk::F1 + 10, Nessuno, std::nullopt, {Win(TTipoAzione::Dimensione)}},
        {"Ctrl+C copies", 'C', Ctrl, '\x03', {Win(TTipoAzione::Copia), Cmd('\x03')}},
        {"Ctrl+V pastes", 'V', Ctrl, '\x16', {Win(TTipoAzione::Incolla), Cmd('\x16')}},
        {"Ctrl+X cuts", 'X', Ctrl, '\x18', {Win(TTipoAzione::Taglia), Cmd('\x18')}},
        {"Ctrl+Shift+C copies too",
         'C',
         {true, true, false},
         '\x03',
         {Win(TTipoAzione::Copia), Cmd('\x03')}},
        {"Esc exits", Vk::Esc, Nessuno, '\x1b', {Win(TTipoAzione::Esci)}},
        {"less", Vk::Altro, Shift, '<', {Win(TTipoAzione::ColorePrecedente)}},
        {"greater", Vk::Altro, Shift, '>', {Win(TTipoAzione::ColoreSuccessivo)}},
        {"m minimizes", 'M', Nessuno, 'm', {Win(TTipoAzione::Minimizza)}},
        {"M minimizes", 'M', Shift, 'M', {Win(TTipoAzione::Minimizza)}},
        {"t top-most", 'T', Nessuno, 't', {Win(TTipoAzione::PrimoPiano)}},
        {"keypad plus", Vk::TnPiu, Nessuno, '+', {Cmd('+')}},
        {"Alt+5 gives no character", '5', Alt, '5', {}},
        {"AltGr character passes", Vk::Altro, AltGr, '@', {Cmd('@')}},
    };
    // The whole action list is compared, so a missing action, an extra one or a change in order
    // each fails the case.
    for (const CasoTasto& Caso : Casi)
        EXPECT_EQ(AzioniTasto(Caso.Codice, Caso.Modificatori, Caso.Carattere), Caso.Azioni)
            << Caso.Nome;
}

// One engine deletes with cmdBackspace alone, the other runs every action the Backspace key maps
// to. Both must end at "12" with the same value, so the '\b' command that follows must not delete
// a second digit.
TEST(MappaTasti, BackSpaceLeavesTheEngineAsOneDelete) {
    TCalcolatrice Una, Tasto;
    for (TCalcolatrice* C : {&Una, &Tasto}) {
        C->AzzeraInserimento(true);
        for (const char Cifra : std::string("123"))
            C->EseguiComando(Cifra, 0);
    }
    Una.EseguiComando(0, cmdBackspace);
    for (const TAzione& Azione : AzioniTasto(Vk::Back, {}, '\b'))
        Tasto.EseguiComando(Azione.Tasto, Azione.Codice);
    EXPECT_EQ(Tasto.Testo_risultato(), "12");
    EXPECT_EQ(Tasto.Testo_risultato(), Una.Testo_risultato());
    EXPECT_EQ(Tasto.Valore_visualizzato(), Una.Valore_visualizzato());
}

} // namespace
