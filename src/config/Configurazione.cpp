// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/Configurazione.h"

#include "config/Lingue.h"
#include "config/TabellaRisorse.h"
#include "core/TestiImporti.h"

#include <limits>
#include <optional>

// Every id from 0 through ID_RISORSA_MASSIMO inclusive is queried, and empty strings are dropped.
// Rows therefore follow id order, which decides which row Cerca_Valore finds first.
TRigheConfigurazione Leggi_Righe(const std::function<std::string(int)>& Risorsa) {
    TRigheConfigurazione Righe;
    for (int Id = 0; Id <= ID_RISORSA_MASSIMO; ++Id) {
        std::string Riga = Risorsa(Id);
        if (!Riga.empty()) Righe.push_back(std::move(Riga));
    }
    return Righe;
}

// The value is the text between the first two double quotes: KEY "abc" "x" gives abc, and "" gives
// an empty text with result 1. Nothing is escaped, so a value cannot contain a quote. Errors are
// -1 for an empty row, -2 for no opening quote and -3 for no closing quote.
TValoreEstratto Estrai_Valore(std::string_view Riga) {
    if (Riga.empty()) return {-1, {}};
    const std::size_t Apertura = Riga.find('"');
    if (Apertura == std::string_view::npos) return {-2, {}};
    const std::size_t Chiusura = Riga.find('"', Apertura + 1);
    if (Chiusura == std::string_view::npos) return {-3, {}};
    return {1, std::string(Riga.substr(Apertura + 1, Chiusura - Apertura - 1))};
}

TValoreCercato Cerca_Valore(const TRigheConfigurazione& Righe, std::string_view Chiave,
                            TTipoValore Tipo) {
    TValoreCercato Esito;
    const std::string* Trovata = nullptr;
    for (const std::string& Riga : Righe) {
        // This is a prefix match, and the first row in order wins, so a key that is a prefix of a
        // longer key can hit the longer key's row if that row comes first.
        if (std::string_view(Riga).starts_with(Chiave)) {
            Trovata = &Riga;
            break;
        }
    }
    if (Trovata == nullptr) {
        Esito.Risultato = -1;
        return Esito;
    }
    TValoreEstratto Estratto = Estrai_Valore(*Trovata);
    if (Estratto.Risultato < 1) {
        // Shifting by 10 keeps extraction errors apart from this function's own codes: -1, -2 and
        // -3 become -11, -12 and -13, while -1 means the key is missing and -2 means the value has
        // the wrong type.
        Esito.Risultato = Estratto.Risultato - 10;
        return Esito;
    }
    Esito.Testo = std::move(Estratto.Testo);
    Esito.Risultato = 1;
    switch (Tipo) {
    case TTipoValore::Testo: break;
    case TTipoValore::Interruttore:
        // Only exactly "0" or "1" is accepted; "true" or " 1" gives -2, though Testo still holds
        // the raw text.
        if (Esito.Testo == "0" || Esito.Testo == "1")
            Esito.Acceso_on = Esito.Testo == "1";
        else
            Esito.Risultato = -2;
        break;
    case TTipoValore::Intero: {
        const TInteroLetto Numero = TestoInIntero(Esito.Testo);
        if (Numero.Risultato < 1)
            Esito.Risultato = -2;
        else
            Esito.Intero = Numero.Valore;
        break;
    }
    case TTipoValore::Colore: {
        const TColoreLetto Colore = Testo_In_Colore(Esito.Testo);
        if (Colore.Risultato < 1)
            Esito.Risultato = -2;
        else
            Esito.Colore = Colore.Colore;
        break;
    }
    }
    return Esito;
}

// Converts seconds to timer ticks by rounding milliseconds / INTERVALLO_TIMER_MS to the nearest
// whole number, with exact halves going to the even tick. The multiplication is done in 64 bits so
// that it cannot overflow.
std::int32_t Calcola_Tick_Logo(std::int32_t Secondi) {
    const long long Millisecondi = static_cast<long long>(Secondi) * 1000;
    long long Tick = Millisecondi / INTERVALLO_TIMER_MS;
    long long Resto = Millisecondi % INTERVALLO_TIMER_MS;
    // C++ division truncates toward zero; this turns it into floor division, so Resto is always in
    // [0, INTERVALLO_TIMER_MS) before rounding.
    if (Resto < 0) {
        Resto += INTERVALLO_TIMER_MS;
        --Tick;
    }
    if (2 * Resto > INTERVALLO_TIMER_MS || (2 * Resto == INTERVALLO_TIMER_MS && Tick % 2 != 0))
        ++Tick;
    // The result is clamped to the int32 range rather than wrapped.
    if (Tick > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (Tick < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(Tick);
}

namespace {

// Binds the rows to the result being filled, so every failed key is reported the same way: the
// field keeps its default and reading continues.
class TLettore {
public:
    TLettore(const TRigheConfigurazione& Righe, TEsitoConfigurazione& Esito)
        : Righe_(Righe), Esito_(Esito) {}

    // Each failing key adds its own message and keeps the field's default; reading goes on.
    void Leggi(std::string_view Chiave, std::string& Campo) {
        if (const auto V = Cerca(Chiave, TTipoValore::Testo)) Campo = V->Testo;
    }
    void Leggi(std::string_view Chiave, bool& Campo) {
        if (const auto V = Cerca(Chiave, TTipoValore::Interruttore)) Campo = V->Acceso_on;
    }
    // This overload alone reports success, so the caller can derive dependent fields only from a
    // value that was actually read.
    bool Leggi(std::string_view Chiave, std::int32_t& Campo) {
        const auto V = Cerca(Chiave, TTipoValore::Intero);
        if (V) Campo = V->Intero;
        return V.has_value();
    }
    void Leggi(std::string_view Chiave, TColore& Campo) {
        if (const auto V = Cerca(Chiave, TTipoValore::Colore)) Campo = V->Colore;
    }
    // Every message, whether from a key error or from a check in Leggi_Configurazione, also sets
    // Esci_on.
    void Messaggio(std::string Testo) {
        Esito_.Messaggi.push_back(std::move(Testo));
        Esito_.Esci_on = true;
    }

private:
    std::optional<TValoreCercato> Cerca(std::string_view Chiave, TTipoValore Tipo) {
        TValoreCercato V = Cerca_Valore(Righe_, Chiave, Tipo);
        if (V.Risultato >= 1) return V;
        // The message carries the numeric code from Cerca_Valore, so -12 means the key was found
        // but its row had no opening quote.
        Messaggio("Errore " + std::to_string(V.Risultato) + " in \"" + std::string(Chiave) + "\"");
        return std::nullopt;
    }

    const TRigheConfigurazione& Righe_;
    TEsitoConfigurazione& Esito_;
};

} // namespace

// Keys are read in a fixed order, which is also the order of Messaggi. Key errors appear only in
// Messaggi and Esci_on; Risultato is set to 1 regardless, and only image failures change it.
TEsitoConfigurazione Leggi_Configurazione(const TRigheConfigurazione& Righe,
                                          std::string_view LinguaUtente,
                                          ICaricaImmagini* Immagini) {
    TEsitoConfigurazione Esito;
    TConfigurazione& C = Esito.Configurazione;
    TLettore L(Righe, Esito);

    L.Leggi("NOME_PROGRAMMA", C.NOME_PROGRAMMA);
    L.Leggi("SCRITTE_LINK_GRANDE", C.SCRITTE_LINK_GRANDE);
    L.Leggi("INDIRIZZO_LINK_GRANDE", C.INDIRIZZO_LINK_GRANDE);
    L.Leggi("SCRITTE_LINK_PICCOLO", C.SCRITTE_LINK_PICCOLO);
    L.Leggi("INDIRIZZO_LINK_PICCOLO", C.INDIRIZZO_LINK_PICCOLO);
    L.Leggi("LINK_BANNER", C.LINK_BANNER);
    L.Leggi("LINK_E_MAIL", C.LINK_E_MAIL);
    L.Leggi("LINGUA_DEFAULT", C.LINGUA_DEFAULT);
    // Runs even if the read failed, and then works from the field's default value.
    C.LINGUA_DEFAULT = Scegli_Lingua_Iniziale(C.LINGUA_DEFAULT, LinguaUtente);

    L.Leggi("CAMBIO_LINGUA_ON", C.CAMBIO_LINGUA_ON);
    L.Leggi("UTILIZZA_ULTIMA_LINGUA_SALVATA_ON", C.UTILIZZA_ULTIMA_LINGUA_SALVATA_ON);
    L.Leggi("UTILIZZA_MAIL_ON", C.UTILIZZA_MAIL_ON);
    L.Leggi("OGGETTO_EMAIL", C.OGGETTO_EMAIL);
    L.Leggi("UTILIZZA_ULTIMO_COLORE_SALVATO_ON", C.UTILIZZA_ULTIMO_COLORE_SALVATO_ON);
    L.Leggi("COLORAZIONE_DEFAULT", C.COLORAZIONE_DEFAULT);
    L.Leggi("BANNER_PRESENTE_ON", C.BANNER_PRESENTE_ON);
    L.Leggi("LOGO_INIZIALE_DISPLAY_ON", C.LOGO_INIZIALE_DISPLAY_ON);
    L.Leggi("MODIFICA_COLORI_ON", C.MODIFICA_COLORI_ON);
    // Tick_Logo is recomputed only from a value that was read; otherwise it keeps its default.
    if (L.Leggi("SECONDI_ATTESA_LOGO", C.SECONDI_ATTESA_LOGO))
        C.Tick_Logo = Calcola_Tick_Logo(C.SECONDI_ATTESA_LOGO);
    L.Leggi("UTILIZZA_TASTIERA_BANNER_SALVATI_ON", C.UTILIZZA_TASTIERA_BANNER_SALVATI_ON);
    L.Leggi("RIDIMENSIONAMENTO_ON", C.RIDIMENSIONAMENTO_ON);
    if (L.Leggi("DIMENSIONE_INIZIALE", C.DIMENSIONE_INIZIALE)) {
        const int D = C.DIMENSIONE_INIZIALE;
        // With D = 1: no keyboard and no banner. D = 2: keyboard only. D = 3: keyboard and banner.
        // Any other value, such as 0 or 4, adds a message and leaves both fields at their
        // defaults.
        if (D >= 1 && D <= 3) {
            C.Banner_Iniziale = D == 3 ? 1 : 0;
            C.Tastiera_Iniziale = D >= 2 ? 1 : 0;
        } else {
            L.Messaggio(TESTO_DIMENSIONE_NON_PREVISTA);
        }
    }
    L.Leggi("COLORI_PERSONALIZZATI_ON", C.COLORI_PERSONALIZZATI_ON);

    // This must follow the read of COLORI_PERSONALIZZATI_ON. With the switch off, the colour keys
    // are never looked up, so their absence raises no error.
    if (C.COLORI_PERSONALIZZATI_ON) {
        L.Leggi("COLORE_CIFRE", C.COLORE_CIFRE);
        L.Leggi("COLORE_SFONDO_DISPLAY", C.COLORE_SFONDO_DISPLAY);
        L.Leggi("COLORE_BARRA_ICONE", C.COLORE_BARRA_ICONE);
    } else {
        C.COLORE_CIFRE = C.COLORE_SFONDO_DISPLAY = C.COLORE_BARRA_ICONE = clNone;
    }

    Esito.Risultato = 1;
    // A null loader skips image checks. The else-if means the banner is checked only when the logo
    // is disabled or loaded, so at most one image message is added.
    if (Immagini != nullptr) {
        if (C.LOGO_INIZIALE_DISPLAY_ON && !Immagini->Carica_Logo()) {
            L.Messaggio(TESTO_ERRORE_LOGO);
            Esito.Risultato = -3;
        } else if (C.BANNER_PRESENTE_ON && !Immagini->Carica_Banner()) {
            L.Messaggio(TESTO_ERRORE_BANNER);
            Esito.Risultato = -3;
        }
    }
    return Esito;
}
