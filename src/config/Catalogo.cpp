// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/Catalogo.h"

#include "core/TestiImporti.h"

namespace {

// These are the Italian texts of the calculator window. Hint_IVA joins each Prima and Dopo pair
// around a percentage: Prima ends in a space and Dopo starts with the percent sign. The Faccia
// fields are names, not display text, and they differ between the two languages, as Contesto_Guida
// does.
constexpr TTestiCalcolatrice CALCOLATRICE_IT{
    .imgNastro_Hint = "Nastro operazioni (F2)",
    .imgCopia_Hint = "Copia negli appunti (CTRL-C)",
    .imgIncolla_Hint = "Incolla dagli appunti (CTRL-V)",
    .imgMail_Hint = "Consiglia questa calcolatrice ai tuoi amici",
    .imgCambioConv_Hint = "Inversione cambio (F3)",
    .btnCe_Hint = "Cancella il numero visualizzato (Spazio)",
    .btnBack_Hint = "Cancella l'ultima cifra digitata (BackSpace)",
    .btnCambioSegno_Hint = "Cambia il segno (Fine)",
    .btnProp_Hint = "Proprietà (F4)",
    .btnHelp_Hint = "Guida in Linea",
    .Dimensione_Hint = "Dimensione finestra (F11)",
    .imgTopMost_Hint = "Finestra sempre in primo piano (T)",
    .imgNormal_Hint = "Finestra normale (T)",
    .imgMinimize_Hint = "Minimizza la finestra (M)",
    .btnAggIVA_Hint_Prima = "Aggiunge l'IVA al ",
    .btnAggIVA_Hint_Dopo = "% (PagSu)",
    .btnTogliIVA_Hint_Prima = "Scorpora l'IVA al ",
    .btnTogliIVA_Hint_Dopo = "% (PagGiu)",
    .Contesto_Guida = 1,
    .Domanda_Uscita = "Si è sicuri di voler uscire?",
    .Etichetta_IVA = "Iva ",
    .Etichetta_Copia = "Copia",
    .Etichetta_Incolla = "Incolla",
    .Etichetta_Taglia = "Taglia",
    .btnAggIVA_Faccia = "imgCopy_PiuIva",
    .btnTogliIVA_Faccia = "imgCopy_MenoIva",
};

// This is the English twin of CALCOLATRICE_IT, field for field. Both tables list the fields in the
// same order, as designated initializers must follow the order of declaration.
constexpr TTestiCalcolatrice CALCOLATRICE_EN{
    .imgNastro_Hint = "Show ribbon (F2)",
    .imgCopia_Hint = "Copy (CTRL-C)",
    .imgIncolla_Hint = "Paste (CTRL-V)",
    .imgMail_Hint = "Recommend this program to your friends",
    .imgCambioConv_Hint = "Exchange switch (F3)",
    .btnCe_Hint = "Clear the current number (Space bar)",
    .btnBack_Hint = "Undo last digit (BackSpace)",
    .btnCambioSegno_Hint = "Change sign (End)",
    .btnProp_Hint = "Options (F4)",
    .btnHelp_Hint = "Help guide",
    .Dimensione_Hint = "Window size (F11)",
    .imgTopMost_Hint = "Stay on top (T)",
    .imgNormal_Hint = "Normal (T)",
    .imgMinimize_Hint = "Minimize (M)",
    .btnAggIVA_Hint_Prima = "Add TAX of ",
    .btnAggIVA_Hint_Dopo = "% (PgUp)",
    .btnTogliIVA_Hint_Prima = "Remove tax TAX of ",
    .btnTogliIVA_Hint_Dopo = "% (PgDown)",
    .Contesto_Guida = 2,
    .Domanda_Uscita = "Do you really want to exit?",
    .Etichetta_IVA = "Tax ",
    .Etichetta_Copia = "Copy",
    .Etichetta_Incolla = "Paste",
    .Etichetta_Taglia = "Cut",
    .btnAggIVA_Faccia = "imgCopy_PiuTax",
    .btnTogliIVA_Faccia = "imgCopy_MenoTax",
};

// These are the Italian accessible names read for the calculator's controls, and unlike the hints
// they carry no key names. btnAggIVA_Prima and btnTogliIVA_Prima end in a space so that Hint_IVA
// can follow them with the percentage and IVA_Dopo.
constexpr TNomiAccessibili NOMI_IT{
    .Display = "Display",
    .Risultato = "Risultato",
    .Conversione = "Conversione",
    .Registro = "Registro",
    .btnCe = "Cancella il numero",
    .btnBack = "Cancella l'ultima cifra",
    .btnDiviso = "Diviso",
    .btnPer = "Per",
    .btnPerc = "Percentuale",
    .btnPiu = "Più",
    .btnMeno = "Meno",
    .btnCambioSegno = "Cambia il segno",
    .btnVirgola = "Virgola",
    .btnUguale = "Uguale",
    .btnProp = "Proprietà",
    .btnHelp = "Guida in linea",
    .btnAggIVA_Prima = "Aggiungi IVA ",
    .btnTogliIVA_Prima = "Scorpora IVA ",
    .IVA_Dopo = "%",
    .imgNastro = "Nastro operazioni",
    .imgCopia = "Copia negli appunti",
    .imgIncolla = "Incolla dagli appunti",
    .imgMail = "Consiglia questa calcolatrice ai tuoi amici",
    .imgCambioConv = "Inversione cambio",
    .Dimensione = "Dimensione finestra",
    .imgTopMost = "Finestra sempre in primo piano",
    .imgNormal = "Finestra normale",
    .imgMinimize = "Minimizza la finestra",
    .imgBanner = "Apri il sito",
};

// These are the English accessible names; Display and IVA_Dopo are the same in both languages.
constexpr TNomiAccessibili NOMI_EN{
    .Display = "Display",
    .Risultato = "Result",
    .Conversione = "Conversion",
    .Registro = "Register",
    .btnCe = "Clear the number",
    .btnBack = "Undo last digit",
    .btnDiviso = "Divide",
    .btnPer = "Multiply",
    .btnPerc = "Percent",
    .btnPiu = "Plus",
    .btnMeno = "Minus",
    .btnCambioSegno = "Change sign",
    .btnVirgola = "Decimal point",
    .btnUguale = "Equals",
    .btnProp = "Options",
    .btnHelp = "Help guide",
    .btnAggIVA_Prima = "Add TAX ",
    .btnTogliIVA_Prima = "Remove TAX ",
    .IVA_Dopo = "%",
    .imgNastro = "Show ribbon",
    .imgCopia = "Copy",
    .imgIncolla = "Paste",
    .imgMail = "Recommend this program to your friends",
    .imgCambioConv = "Exchange switch",
    .Dimensione = "Window size",
    .imgTopMost = "Stay on top",
    .imgNormal = "Normal window",
    .imgMinimize = "Minimize",
    .imgBanner = "Open the web site",
};

// These are the Italian texts of the options window. lblInfo_Caption quotes the fourth column
// header, so the two must change together.
constexpr TTestiCambio CAMBIO_IT{
    .Caption = "Opzioni",
    .btnChiudi_Caption = "Chiudi",
    .lblIva_Caption = "Iva",
    .lblCifreDec_Caption = "Decimali",
    .lblColorazioni_Caption = "Colori",
    .lblLingua_Caption = "Lingua",
    .lblCambi_Caption = "Cambi",
    .chkConversione_Caption = "Abilita gestione cambi",
    .chkConfermaESC_Caption = "Chiedi conferma per uscire con il tasto ESC",
    .lblInfo_Caption = "* Per aggiornare i tassi di cambio, fare click nelle celle della colonna "
                       "\"Tasso di cambio\" e digitare i nuovi valori",
    .dbsgCambi_Intestazioni = {"Selez", "Valuta 1", "Valuta 2", "Tasso di cambio"},
};

// These are the English options texts, and here too lblInfo_Caption quotes the fourth header,
// "Exchange rate".
constexpr TTestiCambio CAMBIO_EN{
    .Caption = "Options",
    .btnChiudi_Caption = "Close",
    .lblIva_Caption = "TAX",
    .lblCifreDec_Caption = "Decimals",
    .lblColorazioni_Caption = "Color set",
    .lblLingua_Caption = "Language",
    .lblCambi_Caption = "Exchanges",
    .chkConversione_Caption = "Enable exchanges",
    .chkConfermaESC_Caption = "Confirm your exit after pressing ESC key",
    .lblInfo_Caption = "* To update exchange rates, please click inside the cells in the "
                       "\"Exchange rate\" column and insert new values",
    .dbsgCambi_Intestazioni = {"Select", "Curr. 1", "Curr. 2", "Exchange rate"},
};

// These are the Italian texts of the ribbon window. An ampersand marks the mnemonic letter in a Qt
// caption, and in mnuSalva_Caption the text after the tab is shown as the shortcut.
constexpr TTestiNastro NASTRO_IT{
    .Caption = "Nastro",
    .btnPulisci_Caption = "&Pulisci",
    .btnPulisci_Hint = "Cancella il nastro",
    .btnCopia_Caption = "C&opia",
    .btnCopia_Hint = "Copia il nastro negli appunti",
    .btnStampa_Caption = "&Stampa",
    .btnStampa_Hint = "Stampa il nastro",
    .btnChiudi_Caption = "&Chiudi",
    .btnChiudi_Hint = "Chiudi la finestra",
    .mnuSalva_Caption = "&Salva...\tCtrl+S",
    .Salva_Titolo = "Salva il nastro",
    .Filtro_Testo = "Testo (*.txt)",
    .Filtro_Csv = "CSV (*.csv)",
};

// These are the English ribbon texts; the save dialog's file patterns are the same in both
// languages.
constexpr TTestiNastro NASTRO_EN{
    .Caption = "Ribbon",
    .btnPulisci_Caption = "&Clear",
    .btnPulisci_Hint = "Clears the ribbon",
    .btnCopia_Caption = "C&opy",
    .btnCopia_Hint = "Copy to the clipboard",
    .btnStampa_Caption = "&Print",
    .btnStampa_Hint = "Print the ribbon",
    .btnChiudi_Caption = "&Close",
    .btnChiudi_Hint = "Close this window",
    .mnuSalva_Caption = "&Save...\tCtrl+S",
    .Salva_Titolo = "Save the ribbon",
    .Filtro_Testo = "Text (*.txt)",
    .Filtro_Csv = "CSV (*.csv)",
};

// These are the lines of the recommendation box in Italian, and the empty entry gives a blank
// line. The two arrays differ in length: five lines here and four in MEMO_EN.
constexpr std::array<std::string_view, 5> MEMO_IT{
    "E' gratuito: perchè non lo consigli anche ai tuoi amici?",
    "",
    "Per inviare un messaggio con l'indirizzo del sito",
    "dal quale scaricarlo ed installarlo, clicca qui",
    "sotto!",
};

constexpr std::array<std::string_view, 4> MEMO_EN{
    "Do you like this program ? It's for free: why don't you recommend it to your friends?",
    "",
    "To send a message with the Internet address of the download Web site",
    "Just click below!",
};

// These are the lines of the mail body that come before the link. Corpo_EMail ends each one with a
// line break, so the link goes on a line of its own after the last one, whose trailing space ends
// that line.
constexpr std::array<std::string_view, 3> CORPO_IT{
    "Ciao! Ti puo interessare? Ho trovato questo piccolo programma che sostituisce",
    "la calcolatrice da tavolo ed è veramente pratico da usare.",
    "E' gratuito e lo  installi in un attimo scaricandolo direttamente da ",
};

constexpr std::array<std::string_view, 3> CORPO_EN{
    "Hi! Look what I have found ! This small utility can be very useful for you.",
    "It is a software replacing the old, bulky, desk calculator",
    "It's for free and you can download it from ",
};

// These are the Italian texts of the recommendation box, joining the memo and body lines above.
constexpr TTestiEMail EMAIL_IT{
    .lblTitolo_Caption = "Ti piace questo programma?",
    .btnChiudi_Caption = "Chiudi",
    .hglInviaEMail_Caption = "Invia e-mail",
    .Memo_Righe = MEMO_IT,
    .Corpo_Righe = CORPO_IT,
};

// This is the English counterpart of EMAIL_IT.
constexpr TTestiEMail EMAIL_EN{
    .lblTitolo_Caption = "Do you like this program?",
    .btnChiudi_Caption = "Close",
    .hglInviaEMail_Caption = "Send the e-mail",
    .Memo_Righe = MEMO_EN,
    .Corpo_Righe = CORPO_EN,
};

// The result is the prefix, then the percentage as TestoSemplice writes it with the given
// separators, then the suffix. If TestoSemplice gives "22", the Italian add hint reads "Aggiunge
// l'IVA al 22% (PagSu)".
std::string Hint_IVA(std::string_view Prima, Importo Percentuale, const TSeparatori& Sep,
                     std::string_view Dopo) {
    std::string Hint(Prima);
    Hint += TestoSemplice(Percentuale, Sep);
    Hint += Dopo;
    return Hint;
}

} // namespace

// Any language other than Italiano gets English. The tables are constexpr objects with static
// storage, so the references returned stay valid for the whole run.
const TTestiCalcolatrice& Testi_Calcolatrice(TLingua Lingua) {
    return Lingua == TLingua::Italiano ? CALCOLATRICE_IT : CALCOLATRICE_EN;
}

const TNomiAccessibili& Nomi_Accessibili(TLingua Lingua) {
    return Lingua == TLingua::Italiano ? NOMI_IT : NOMI_EN;
}

const TTestiCambio& Testi_Cambio(TLingua Lingua) {
    return Lingua == TLingua::Italiano ? CAMBIO_IT : CAMBIO_EN;
}

const TTestiNastro& Testi_Nastro(TLingua Lingua) {
    return Lingua == TLingua::Italiano ? NASTRO_IT : NASTRO_EN;
}

const TTestiEMail& Testi_EMail(TLingua Lingua) {
    return Lingua == TLingua::Italiano ? EMAIL_IT : EMAIL_EN;
}

// This builds the hint shown on the add button, with the current percentage.
std::string Hint_AggIVA(const TTestiCalcolatrice& Testi, Importo Percentuale_IVA,
                        const TSeparatori& Sep) {
    return Hint_IVA(Testi.btnAggIVA_Hint_Prima, Percentuale_IVA, Sep, Testi.btnAggIVA_Hint_Dopo);
}

// This builds the hint for the removal button in the same way.
std::string Hint_TogliIVA(const TTestiCalcolatrice& Testi, Importo Percentuale_IVA,
                          const TSeparatori& Sep) {
    return Hint_IVA(Testi.btnTogliIVA_Hint_Prima, Percentuale_IVA, Sep,
                    Testi.btnTogliIVA_Hint_Dopo);
}

// Accessible names use IVA_Dopo, a bare percent sign, so a reader hears the rate without any key
// name.
std::string Nome_AggIVA(const TNomiAccessibili& Nomi, Importo Percentuale_IVA,
                        const TSeparatori& Sep) {
    return Hint_IVA(Nomi.btnAggIVA_Prima, Percentuale_IVA, Sep, Nomi.IVA_Dopo);
}

std::string Nome_TogliIVA(const TNomiAccessibili& Nomi, Importo Percentuale_IVA,
                          const TSeparatori& Sep) {
    return Hint_IVA(Nomi.btnTogliIVA_Prima, Percentuale_IVA, Sep, Nomi.IVA_Dopo);
}

// Each body line ends with CRLF, and the link comes last with none after it. With the three
// Italian lines the body has four lines, and the link is on the fourth.
std::string Corpo_EMail(const TTestiEMail& Testi, std::string_view LINK_E_MAIL) {
    std::string Corpo;
    for (const std::string_view Riga : Testi.Corpo_Righe) {
        Corpo += Riga;
        Corpo += "\r\n";
    }
    Corpo += LINK_E_MAIL;
    return Corpo;
}

// This copies the four words into owned strings, in the order IVA, Copia, Incolla, Taglia.
TParoleOperazioni Parole_Operazioni(const TTestiCalcolatrice& Testi) {
    return {std::string(Testi.Etichetta_IVA), std::string(Testi.Etichetta_Copia),
            std::string(Testi.Etichetta_Incolla), std::string(Testi.Etichetta_Taglia)};
}
