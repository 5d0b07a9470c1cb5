// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The build configuration: KEY = "value" lines among the build's numbered resources, read once at
// start-up into TConfigurazione. Nothing here shows a message box: the reader hands back the texts
// for the error box, in reading order, and whether the program must quit after start-up.

#include "config/Colori.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The main window's timer interval; the logo lasts SECONDI_ATTESA_LOGO seconds of its ticks.
inline constexpr int INTERVALLO_TIMER_MS = 100;

struct TConfigurazione {
    std::string NOME_PROGRAMMA;
    std::string SCRITTE_LINK_GRANDE;
    std::string INDIRIZZO_LINK_GRANDE;
    std::string SCRITTE_LINK_PICCOLO;
    std::string INDIRIZZO_LINK_PICCOLO;
    std::string LINK_BANNER;
    std::string LINK_E_MAIL;
    std::string LINGUA_DEFAULT; // already resolved when it was "System"
    bool CAMBIO_LINGUA_ON = false;
    bool UTILIZZA_ULTIMA_LINGUA_SALVATA_ON = false;
    bool UTILIZZA_MAIL_ON = false;
    std::string OGGETTO_EMAIL;
    bool UTILIZZA_ULTIMO_COLORE_SALVATO_ON = false;
    std::string COLORAZIONE_DEFAULT;
    bool BANNER_PRESENTE_ON = false;
    bool LOGO_INIZIALE_DISPLAY_ON = false;
    bool MODIFICA_COLORI_ON = false;
    std::int32_t SECONDI_ATTESA_LOGO = 0;
    bool UTILIZZA_TASTIERA_BANNER_SALVATI_ON = false;
    bool RIDIMENSIONAMENTO_ON = false;
    std::int32_t DIMENSIONE_INIZIALE = 0;
    bool COLORI_PERSONALIZZATI_ON = false;
    TColore COLORE_CIFRE = clNone;
    TColore COLORE_SFONDO_DISPLAY = clNone;
    TColore COLORE_BARRA_ICONE = clNone;

    std::int32_t Tick_Logo = 0;
    int Banner_Iniziale = 0;
    int Tastiera_Iniziale = 0;
};

// The resource lines: ids 0 to 1000 in ascending order, empty ones left out.
using TRigheConfigurazione = std::vector<std::string>;
TRigheConfigurazione Leggi_Righe(const std::function<std::string(int)>& Risorsa);

struct TValoreEstratto {
    int Risultato = 0; // 1, -1 empty line, -2 no double quote, -3 only one double quote
    std::string Testo;
};
TValoreEstratto Estrai_Valore(std::string_view Riga);

enum class TTipoValore { Testo, Interruttore, Intero, Colore };

struct TValoreCercato {
    // 1 found and converted; -1 no line begins with the key; -2 the value is not of its kind;
    // -12 or -13 the line has no or only one double quote.
    int Risultato = 0;
    std::string Testo;
    bool Acceso_on = false;
    std::int32_t Intero = 0;
    TColore Colore = 0;
};
TValoreCercato Cerca_Valore(const TRigheConfigurazione& Righe, std::string_view Chiave,
                            TTipoValore Tipo);

// SECONDI_ATTESA_LOGO in ticks of the main window's timer, halves to even, kept in 32 bits.
std::int32_t Calcola_Tick_Logo(std::int32_t Secondi);

// Where the window loads the LOGO and BANNER pictures; false when the picture cannot be loaded.
class ICaricaImmagini {
public:
    virtual ~ICaricaImmagini() = default;
    virtual bool Carica_Logo() = 0;
    virtual bool Carica_Banner() = 0;
};

inline constexpr const char* TESTO_ERRORE_LOGO = "Impossibile caricare la bitmap del Logo";
inline constexpr const char* TESTO_ERRORE_BANNER = "Impossibile caricare la bitmap del Banner";
inline constexpr const char* TESTO_DIMENSIONE_NON_PREVISTA =
    "DIMENSIONE_INIZIALE non prevista (1=min 2=med 3=max)";

struct TEsitoConfigurazione {
    int Risultato = 0; // 1, or -3 when a picture failed to load (reading stopped there)
    TConfigurazione Configurazione;
    std::vector<std::string> Messaggi; // texts for the error box, in reading order
    bool Esci_on = false;              // quit once start-up is over
};

// LinguaUtente is the user's language as the system names it ("it", "ITA", "en_GB"...), used only
// when LINGUA_DEFAULT is "System". Without Immagini no picture is loaded and none can fail.
TEsitoConfigurazione Leggi_Configurazione(const TRigheConfigurazione& Righe,
                                          std::string_view LinguaUtente, ICaricaImmagini* Immagini);
