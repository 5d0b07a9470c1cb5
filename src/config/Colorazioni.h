// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display's colour schemes: the table in list and stepping order, the lookup by code (the last
// match wins) and the step through the table. Painting the widgets is the main window's job.

#include "config/Colori.h"
#include "config/Configurazione.h"

#include <string>
#include <string_view>
#include <vector>

struct TColorazione {
    std::string Descrizione;
    std::string Codice;
    TColore Colore_Barra_Icone = 0;
    TColore Colore_Sfondo_Display = 0;
    TColore Colore_Cifre = 0;
    TColore Colore_Cifre_Conv = 0;
};

using TColorazioni = std::vector<TColorazione>;

inline constexpr int NUMERO_COLORAZIONI_PREDEFINITE = 16;

// The configured scheme first when COLORI_PERSONALIZZATI_ON is on, then the sixteen built-in ones.
TColorazioni Crea_Colorazioni(const TConfigurazione& Configurazione);

// Index of the last row whose Codice equals Tipo_colorazione exactly, or -1.
int Cerca_Colorazione(const TColorazioni& Colorazioni, std::string_view Tipo_colorazione);

// The code Passi rows away from the current one, wrapping around; from a code that matches no row
// the count starts at the first row. An empty table leaves the code as it is.
std::string Cambia_Colorazione(const TColorazioni& Colorazioni, std::string_view Tipo_colorazione,
                               int Passi);

// The options window's list: the descriptions in table order.
std::vector<std::string> Descrizioni_Colorazioni(const TColorazioni& Colorazioni);

// The code of the row picked in the options list; the current code when the index is outside.
std::string Codice_Scelto(const TColorazioni& Colorazioni, int Indice,
                          std::string_view Tipo_colorazione);
