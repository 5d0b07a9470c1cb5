// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's settings: where they live in the store, and how they are read at start-up and written
// at every close, each value with its default and its parsing rule.

#include "config/ArchivioImpostazioni.h"
#include "config/Configurazione.h"
#include "conversion/Conversioni.h"
#include "core/Importo.h"

#include <cstdint>
#include <string>
#include <string_view>

// The settings of the main window other than the exchange table (which lives in TCambio).
struct TImpostazioni {
    Importo Percentuale_IVA = 20 * UNITA;
    int Cifre_decimali = 2;
    std::string Lingua_attuale;
    std::string Tipo_colorazione;
    int Stay_on_top = 1;
    int Chiedi_conferma_esc = 1;
    int vis_banner = 0;
    int vis_tastiera = 0;
    bool Posizione_salvata_on = false;
    // At start-up the saved position; before a save the window's current geometry.
    std::int32_t Ultima_pos_Left = 0;
    std::int32_t Ultima_pos_Top = 0;
    std::int32_t Ultima_pos_Width = 0;
    std::int32_t Ultima_pos_Height = 0;
};

std::string Chiave_Impostazioni(std::string_view NOME_PROGRAMMA);
std::string Chiave_Conversione(std::string_view Chiave_Impostazioni, int Indice);

// The multiplier's stored text: up to 15 significant digits, the user's decimal separator.
std::string Testo_Moltiplicatore(double Moltiplicatore, const TSeparatori& Sep);

struct TMoltiplicatoreLetto {
    int Risultato = 0; // 1, or -1 when the text is not a finite number
    double Valore = 0;
};
// Reads the user's decimal separator, and also "," and ".", since a separator changed between two
// runs must not cost the user the rate.
TMoltiplicatoreLetto Testo_In_Moltiplicatore(std::string_view Testo, const TSeparatori& Sep);

// 1 when the slot was filled from the store; -1 for an index outside the table or no usable
// Moltiplicatore, leaving the slot as it was.
int Leggi_Conversione(IArchivioImpostazioni& Archivio, std::string_view Chiave, int Indice,
                      const TSeparatori& Sep, std::vector<TConversione>& Conversioni);
// 1, or -1 for an index outside the table.
int Salva_Conversione(IArchivioImpostazioni& Archivio, std::string_view Chiave, int Indice,
                      const TSeparatori& Sep, const std::vector<TConversione>& Conversioni);

void Leggi_Impostazioni(IArchivioImpostazioni& Archivio, std::string_view Chiave,
                        const TConfigurazione& Configurazione, const TSeparatori& Sep,
                        TImpostazioni& Impostazioni, TCambio& Cambio);

void Salva_Impostazioni(IArchivioImpostazioni& Archivio, std::string_view Chiave,
                        const TImpostazioni& Impostazioni, const TCambio& Cambio,
                        const TSeparatori& Sep);
