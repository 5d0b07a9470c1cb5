// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text that changes with the interface language, one record per window, so that a window's
// Imposta_Lingua applies its record in one call. Error box texts stay Italian and live with the
// code that raises them.

#include "config/Lingue.h"
#include "core/Importo.h"
#include "core/Operazioni.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

struct TTestiCalcolatrice {
    std::string_view imgNastro_Hint;
    std::string_view imgCopia_Hint;
    std::string_view imgIncolla_Hint;
    std::string_view imgMail_Hint;
    std::string_view imgCambioConv_Hint;
    std::string_view btnCe_Hint;
    std::string_view btnBack_Hint;
    std::string_view btnCambioSegno_Hint;
    std::string_view btnProp_Hint;
    std::string_view btnHelp_Hint;
    std::string_view Dimensione_Hint; // imgChiuso, imgAperto, imgSenzaBanner
    std::string_view imgTopMost_Hint;
    std::string_view imgNormal_Hint;
    std::string_view imgMinimize_Hint;
    // The VAT buttons' hints are these fragments around the current rate.
    std::string_view btnAggIVA_Hint_Prima;
    std::string_view btnAggIVA_Hint_Dopo;
    std::string_view btnTogliIVA_Hint_Prima;
    std::string_view btnTogliIVA_Hint_Dopo;
    int Contesto_Guida;
    std::string_view Domanda_Uscita;
    std::string_view Etichetta_IVA; // followed by the rate and "%"
    std::string_view Etichetta_Copia;
    std::string_view Etichetta_Incolla;
    std::string_view Etichetta_Taglia;
    // Names of the hidden images holding the VAT buttons' faces in this language.
    std::string_view btnAggIVA_Faccia;
    std::string_view btnTogliIVA_Faccia;
};

// What a screen reader calls the main window's parts, by what they show or do.
struct TNomiAccessibili {
    std::string_view Display;
    std::string_view Risultato;
    std::string_view Conversione;
    std::string_view Registro;
    std::string_view btnCe;
    std::string_view btnBack;
    std::string_view btnDiviso;
    std::string_view btnPer;
    std::string_view btnPerc;
    std::string_view btnPiu;
    std::string_view btnMeno;
    std::string_view btnCambioSegno;
    std::string_view btnVirgola;
    std::string_view btnUguale;
    std::string_view btnProp;
    std::string_view btnHelp;
    // The VAT buttons' names are these fragments around the current rate.
    std::string_view btnAggIVA_Prima;
    std::string_view btnTogliIVA_Prima;
    std::string_view IVA_Dopo;
    std::string_view imgNastro;
    std::string_view imgCopia;
    std::string_view imgIncolla;
    std::string_view imgMail;
    std::string_view imgCambioConv;
    std::string_view Dimensione; // imgChiuso, imgAperto, imgSenzaBanner
    std::string_view imgTopMost;
    std::string_view imgNormal;
    std::string_view imgMinimize;
    std::string_view imgBanner;
};

struct TTestiCambio {
    std::string_view Caption;
    std::string_view btnChiudi_Caption;
    std::string_view lblIva_Caption;
    std::string_view lblCifreDec_Caption;
    std::string_view lblColorazioni_Caption; // written only while the label is visible
    std::string_view lblLingua_Caption;      // likewise
    std::string_view lblCambi_Caption;
    std::string_view chkConversione_Caption;
    std::string_view chkConfermaESC_Caption;
    std::string_view lblInfo_Caption;
    std::array<std::string_view, 4> dbsgCambi_Intestazioni;
};

struct TTestiNastro {
    std::string_view Caption;
    std::string_view btnPulisci_Caption;
    std::string_view btnPulisci_Hint;
    std::string_view btnCopia_Caption;
    std::string_view btnCopia_Hint;
    std::string_view btnStampa_Caption;
    std::string_view btnStampa_Hint;
    std::string_view btnChiudi_Caption;
    std::string_view btnChiudi_Hint;
    std::string_view mnuSalva_Caption;
    std::string_view Salva_Titolo;
    std::string_view Filtro_Testo;
    std::string_view Filtro_Csv;
};

struct TTestiEMail {
    std::string_view lblTitolo_Caption;
    std::string_view btnChiudi_Caption;
    std::string_view hglInviaEMail_Caption;
    std::span<const std::string_view> Memo_Righe;
    std::span<const std::string_view> Corpo_Righe; // each sent followed by CR LF
};

const TTestiCalcolatrice& Testi_Calcolatrice(TLingua Lingua);
const TNomiAccessibili& Nomi_Accessibili(TLingua Lingua);
const TTestiCambio& Testi_Cambio(TLingua Lingua);
const TTestiNastro& Testi_Nastro(TLingua Lingua);
const TTestiEMail& Testi_EMail(TLingua Lingua);

// The VAT buttons' hints for a rate, written as TestoSemplice writes it.
std::string Hint_AggIVA(const TTestiCalcolatrice& Testi, Importo Percentuale_IVA,
                        const TSeparatori& Sep);
std::string Hint_TogliIVA(const TTestiCalcolatrice& Testi, Importo Percentuale_IVA,
                          const TSeparatori& Sep);

// The VAT buttons' names for a rate, written as TestoSemplice writes it.
std::string Nome_AggIVA(const TNomiAccessibili& Nomi, Importo Percentuale_IVA,
                        const TSeparatori& Sep);
std::string Nome_TogliIVA(const TNomiAccessibili& Nomi, Importo Percentuale_IVA,
                          const TSeparatori& Sep);

// The words the tape's symbols carry, for the engine.
TParoleOperazioni Parole_Operazioni(const TTestiCalcolatrice& Testi);

// The recommendation e-mail's text: the body lines, each with CR LF, then the download address.
std::string Corpo_EMail(const TTestiEMail& Testi, std::string_view LINK_E_MAIL);

// Texts that stay the same in both languages.
inline constexpr std::string_view HINT_CHIUDE_LA_FINESTRA = "Chiude la finestra";
inline constexpr std::string_view CAPTION_PERCENTUALE = "%";
inline constexpr std::string_view CAPTION_EMAIL = "E-mail";
// The options window's notice of the maker, and the address its click opens.
inline constexpr std::string_view CAPTION_PRODUTTORE = "© Verlumi - www.verlumi.example";
inline constexpr std::string_view INDIRIZZO_PRODUTTORE = "https://www.verlumi.example";
