// SPDX-License-Identifier: GPL-3.0-or-later
// The build configuration table: a table text through the resource reader and the configuration
// reader. Only the messages the reader has are ever given, in their exact form; a switch is on or
// off only when its value is exactly "1" or "0", and a bad one is always reported.
//
// Input: one byte for the user's language and for which pictures fail to load, then the table.

#include "config/Configurazione.h"
#include "config/TabellaRisorse.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Aborts, so that the fuzzer records the broken property as a crash, with the message saying which
// one.
void Verifica(bool Condizione, const char* Cosa) {
    if (Condizione) return;
    std::fprintf(stderr, "configuration table: %s\n", Cosa);
    std::abort();
}

// Bit 0 of Scelta_ makes the logo fail and bit 1 the banner. Scelta_ is the input byte shifted
// right by two, so these are input bits 2 and 3.
class TImmagini final : public ICaricaImmagini {
public:
    explicit TImmagini(std::uint8_t Scelta) : Scelta_(Scelta) {}
    bool Carica_Logo() override { return (Scelta_ & 1) == 0; }
    bool Carica_Banner() override { return (Scelta_ & 2) == 0; }

private:
    std::uint8_t Scelta_;
};

// The keys whose names may appear inside an error message.
const std::array<std::string_view, 25> CHIAVI = {
    "NOME_PROGRAMMA",
    "SCRITTE_LINK_GRANDE",
    "INDIRIZZO_LINK_GRANDE",
    "SCRITTE_LINK_PICCOLO",
    "INDIRIZZO_LINK_PICCOLO",
    "LINK_BANNER",
    "LINK_E_MAIL",
    "LINGUA_DEFAULT",
    "CAMBIO_LINGUA_ON",
    "UTILIZZA_ULTIMA_LINGUA_SALVATA_ON",
    "UTILIZZA_MAIL_ON",
    "OGGETTO_EMAIL",
    "UTILIZZA_ULTIMO_COLORE_SALVATO_ON",
    "COLORAZIONE_DEFAULT",
    "BANNER_PRESENTE_ON",
    "LOGO_INIZIALE_DISPLAY_ON",
    "MODIFICA_COLORI_ON",
    "SECONDI_ATTESA_LOGO",
    "UTILIZZA_TASTIERA_BANNER_SALVATI_ON",
    "RIDIMENSIONAMENTO_ON",
    "DIMENSIONE_INIZIALE",
    "COLORI_PERSONALIZZATI_ON",
    "COLORE_CIFRE",
    "COLORE_SFONDO_DISPLAY",
    "COLORE_BARRA_ICONE",
};

// Accepts the three fixed texts, or "Errore <code> in "<key>"" built from one of the four codes
// and one of the 25 keys, e.g. Errore -12 in "LINK_BANNER".
bool MessaggioPrevisto(const std::string& M) {
    if (M == TESTO_DIMENSIONE_NON_PREVISTA || M == TESTO_ERRORE_LOGO || M == TESTO_ERRORE_BANNER)
        return true;
    for (const char* Codice : {"-1", "-2", "-12", "-13"})
        for (const std::string_view Chiave : CHIAVI)
            if (M == "Errore " + std::string(Codice) + " in \"" + std::string(Chiave) + "\"")
                return true;
    return false;
}

// The quote before the key means a key is found only by its whole name, not as the tail of a
// longer one.
bool Nominata(const std::vector<std::string>& Messaggi, std::string_view Chiave) {
    for (const std::string& M : Messaggi)
        if (M.ends_with(" in \"" + std::string(Chiave) + "\"")) return true;
    return false;
}

// The text between the first two double quotes of the first line that begins with the key.
std::optional<std::string> Valore(const TRigheConfigurazione& Righe, std::string_view Chiave) {
    // Only the start of the line is compared. For example, KEY = "1" gives "1", while a line with
    // one quote or none gives nothing.
    for (const std::string& Riga : Righe) {
        if (Riga.compare(0, Chiave.size(), Chiave) != 0) continue;
        const std::size_t A = Riga.find('"');
        const std::size_t B = A == std::string::npos ? A : Riga.find('"', A + 1);
        if (B == std::string::npos) return std::nullopt;
        return Riga.substr(A + 1, B - A - 1);
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Dati, std::size_t N) {
    // Without the choice byte there is nothing to decode.
    if (N < 1) return 0;
    const std::uint8_t Scelta = Dati[0];
    const TTabellaRisorse Tabella =
        Leggi_Tabella_Risorse(std::string_view(reinterpret_cast<const char*>(Dati + 1), N - 1));
    for (const auto& [Id, Riga] : Tabella.Righe)
        Verifica(Id >= 0 && Id <= ID_RISORSA_MASSIMO, "table entry");
    // Ids missing from the table read as empty lines.
    const TRigheConfigurazione Righe = Leggi_Righe([&](int Id) {
        const auto Voce = Tabella.Righe.find(Id);
        return Voce == Tabella.Righe.end() ? std::string() : Voce->second;
    });

    // Bits 0 and 1 of the choice byte pick the language, including an empty one and one that is
    // not a locale name.
    const std::array<std::string_view, 4> Lingue = {"it", "en_GB", "", "ITA"};
    TImmagini Immagini(Scelta >> 2);
    const TEsitoConfigurazione Esito =
        Leggi_Configurazione(Righe, Lingue[Scelta & 3], (Scelta & 0x80) ? nullptr : &Immagini);
    const TConfigurazione& C = Esito.Configurazione;

    Verifica(Esito.Risultato == 1 || Esito.Risultato == -3, "result");
    // Exactly when the reader gave some message, it asks to quit.
    Verifica(Esito.Esci_on == !Esito.Messaggi.empty(), "quit only after a message");
    for (const std::string& M : Esito.Messaggi)
        Verifica(MessaggioPrevisto(M), "a message the reader does not have");
    Verifica(C.Banner_Iniziale >= 0 && C.Banner_Iniziale <= 1, "initial banner");
    Verifica(C.Tastiera_Iniziale >= 0 && C.Tastiera_Iniziale <= 1, "initial keypad");

    const std::array<std::pair<std::string_view, bool>, 10> Interruttori = {{
        {"CAMBIO_LINGUA_ON", C.CAMBIO_LINGUA_ON},
        {"UTILIZZA_ULTIMA_LINGUA_SALVATA_ON", C.UTILIZZA_ULTIMA_LINGUA_SALVATA_ON},
        {"UTILIZZA_MAIL_ON", C.UTILIZZA_MAIL_ON},
        {"UTILIZZA_ULTIMO_COLORE_SALVATO_ON", C.UTILIZZA_ULTIMO_COLORE_SALVATO_ON},
        {"BANNER_PRESENTE_ON", C.BANNER_PRESENTE_ON},
        {"LOGO_INIZIALE_DISPLAY_ON", C.LOGO_INIZIALE_DISPLAY_ON},
        {"MODIFICA_COLORI_ON", C.MODIFICA_COLORI_ON},
        {"UTILIZZA_TASTIERA_BANNER_SALVATI_ON", C.UTILIZZA_TASTIERA_BANNER_SALVATI_ON},
        {"RIDIMENSIONAMENTO_ON", C.RIDIMENSIONAMENTO_ON},
        {"COLORI_PERSONALIZZATI_ON", C.COLORI_PERSONALIZZATI_ON},
    }};
    for (const auto& [Chiave, Acceso] : Interruttori) {
        const std::optional<std::string> V = Valore(Righe, Chiave);
        const bool Valido = V && (*V == "0" || *V == "1");
        // A switch is named in a message exactly when its value is missing, has no closing quote
        // or is anything but "0" or "1". For example, "yes" and "01" must both be reported.
        Verifica(Valido != Nominata(Esito.Messaggi, Chiave), "a switch reported iff it is bad");
        if (Valido) Verifica(Acceso == (*V == "1"), "a switch is on exactly for \"1\"");
    }
    // Without custom colours, the three colours stay clNone and their keys are never read, so none
    // of them can be reported.
    if (!C.COLORI_PERSONALIZZATI_ON) {
        Verifica(C.COLORE_CIFRE == clNone && C.COLORE_SFONDO_DISPLAY == clNone &&
                     C.COLORE_BARRA_ICONE == clNone,
                 "colours without a scheme of the build");
        for (const char* Chiave : {"COLORE_CIFRE", "COLORE_SFONDO_DISPLAY", "COLORE_BARRA_ICONE"})
            Verifica(!Nominata(Esito.Messaggi, Chiave), "colour keys not read");
    }
    // -3 marks a picture that failed to load, so the last message must be the logo or banner
    // error.
    if (Esito.Risultato == -3) {
        const std::string& Ultimo = Esito.Messaggi.back();
        Verifica(Ultimo == TESTO_ERRORE_LOGO || Ultimo == TESTO_ERRORE_BANNER, "picture failure");
    }
    return 0;
}
