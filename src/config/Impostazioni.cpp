// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/Impostazioni.h"

#include "core/TestiImporti.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Root of every settings key; Chiave_Impostazioni appends an optional program subkey and
// "Impostazioni" to it.
constexpr std::string_view RADICE = "Software\\Verlumi\\Abaquo\\";

// Any TestoInIntero result below 1 gives Predefinito, so a missing or malformed stored value
// silently becomes the default instead of an error.
int Intero_O(std::string_view Testo, int Predefinito) {
    const TInteroLetto Letto = TestoInIntero(Testo);
    return Letto.Risultato >= 1 ? Letto.Valore : Predefinito;
}

// The search resumes just past the inserted A, so a replacement that itself contains Da is not
// scanned again; the empty-Da guard matters because an empty pattern matches at every position.
// Example: "1.5" with "." to "," gives "1,5".
void Sostituisci(std::string& Testo, std::string_view Da, std::string_view A) {
    if (Da.empty() || Da == A) return;
    for (std::size_t i = Testo.find(Da); i != std::string::npos; i = Testo.find(Da, i + A.size()))
        Testo.replace(i, Da.size(), A);
}

// Every byte up to and including the space counts as blank, control characters too; the unsigned
// cast stops bytes above 127 from comparing as negative and so as blank.
bool Spazio(char C) {
    return static_cast<unsigned char>(C) <= ' ';
}

} // namespace

// Example: a name "Calc" gives RADICE + "Calc\\Impostazioni"; only the one name compared below
// gets no subkey and yields RADICE + "Impostazioni".
std::string Chiave_Impostazioni(std::string_view NOME_PROGRAMMA) {
    std::string Chiave(RADICE);
    if (NOME_PROGRAMMA != "Abaquo") {
        Chiave += NOME_PROGRAMMA;
        Chiave += '\\';
    }
    return Chiave + "Impostazioni";
}

// The index is zero-padded to three digits and appended straight after the settings key with no
// separator; example: index 3 gives Chiave + "Conversione_003".
std::string Chiave_Conversione(std::string_view Chiave_Impostazioni, int Indice) {
    std::array<char, 16> Numero{};
    std::snprintf(Numero.data(), Numero.size(), "%03d", Indice);
    return std::string(Chiave_Impostazioni) + "Conversione_" + Numero.data();
}

// to_chars uses general format with 15 significant digits; if it fails, the range collapses to the
// buffer start and the text is empty. Example: 1936.27 with separator "," becomes "1936,27"; an
// empty separator keeps ".".
std::string Testo_Moltiplicatore(double Moltiplicatore, const TSeparatori& Sep) {
    std::array<char, 64> Buffer{};
    const auto [Fine, Errore] = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(),
                                              Moltiplicatore, std::chars_format::general, 15);
    std::string Testo(Buffer.data(), Errore == std::errc{} ? Fine : Buffer.data());
    Sostituisci(Testo, ".", Sep.Decimale.empty() ? "." : Sep.Decimale);
    return Testo;
}

// The text is trimmed of blanks at both ends, the separators are mapped to '.', and from_chars
// must then consume every character and yield a finite value. Example: " +0,9872 " reads as
// 0.9872, while "1.2.3" fails because characters remain after "1.2".
TMoltiplicatoreLetto Testo_In_Moltiplicatore(std::string_view Testo, const TSeparatori& Sep) {
    while (!Testo.empty() && Spazio(Testo.front()))
        Testo.remove_prefix(1);
    while (!Testo.empty() && Spazio(Testo.back()))
        Testo.remove_suffix(1);
    // from_chars takes no leading '+', so a single one is dropped; "+-3" and "++3" keep it and are
    // then rejected.
    if (Testo.size() > 1 && Testo.front() == '+' && Testo[1] != '-' && Testo[1] != '+')
        Testo.remove_prefix(1);

    std::string Normale(Testo);
    Sostituisci(Normale, Sep.Decimale, ".");
    // ',' is mapped after the user's separator, so a value saved under either separator reads back
    // the same.
    Sostituisci(Normale, ",", ".");
    double Valore = 0;
    const char* Fine = Normale.data() + Normale.size();
    const auto [Letto, Errore] =
        std::from_chars(Normale.data(), Fine, Valore, std::chars_format::general);
    // An empty text, a parse error, trailing characters, or an infinite or NaN value all give -1
    // with value 0.
    if (Normale.empty() || Errore != std::errc{} || Letto != Fine || !std::isfinite(Valore))
        return {-1, 0};
    return {1, Valore};
}

// Only an empty Moltiplicatore leaves the slot untouched. A non-empty text that does not parse
// still fills the slot and returns 1.
int Leggi_Conversione(IArchivioImpostazioni& Archivio, std::string_view Chiave, int Indice,
                      const TSeparatori& Sep, std::vector<TConversione>& Conversioni) {
    if (Indice < 0 || static_cast<std::size_t>(Indice) >= Conversioni.size()) return -1;
    const std::string Percorso = Chiave_Conversione(Chiave, Indice);
    const std::string Moltiplicatore = Archivio.Leggi_Registro(Percorso, "Moltiplicatore");
    if (Moltiplicatore.empty()) return -1;

    const TMoltiplicatoreLetto Letto = Testo_In_Moltiplicatore(Moltiplicatore, Sep);
    TConversione& Coppia = Conversioni[static_cast<std::size_t>(Indice)];
    // An unparsable multiplier becomes 1.0 while the stored currency names are still taken.
    Coppia.Moltiplicatore = Letto.Risultato >= 1 ? Letto.Valore : 1.0;
    Coppia.Valuta_Primaria = Archivio.Leggi_Registro(Percorso, "Valuta_Primaria");
    Coppia.Valuta_Secondaria = Archivio.Leggi_Registro(Percorso, "Valuta_Secondaria");
    return 1;
}

// Returns 1 after the three writes, since the store's writes report nothing here; the multiplier
// is written with the same separator that Testo_In_Moltiplicatore reads back.
int Salva_Conversione(IArchivioImpostazioni& Archivio, std::string_view Chiave, int Indice,
                      const TSeparatori& Sep, const std::vector<TConversione>& Conversioni) {
    if (Indice < 0 || static_cast<std::size_t>(Indice) >= Conversioni.size()) return -1;
    const std::string Percorso = Chiave_Conversione(Chiave, Indice);
    const TConversione& Coppia = Conversioni[static_cast<std::size_t>(Indice)];
    Archivio.Scrivi_Registro(Percorso, "Valuta_Primaria", Coppia.Valuta_Primaria);
    Archivio.Scrivi_Registro(Percorso, "Valuta_Secondaria", Coppia.Valuta_Secondaria);
    Archivio.Scrivi_Registro(Percorso, "Moltiplicatore",
                             Testo_Moltiplicatore(Coppia.Moltiplicatore, Sep));
    return 1;
}

void Leggi_Impostazioni(IArchivioImpostazioni& Archivio, std::string_view Chiave,
                        const TConfigurazione& Configurazione, const TSeparatori& Sep,
                        TImpostazioni& I, TCambio& Cambio) {
    const auto Leggi = [&](std::string_view Nome) { return Archivio.Leggi_Registro(Chiave, Nome); };

    // A value that fails to parse falls back to 20 * UNITA, the same default TImpostazioni starts
    // with.
    const TValoreLetto Iva = TestoInValore(5, Leggi("Percentuale_IVA"), Sep);
    I.Percentuale_IVA = Iva.Risultato >= 1 ? Iva.Valore : 20 * UNITA;
    I.Cifre_decimali = Intero_O(Leggi("Cifre_decimali"), 2);
    // A stored negative decimal count is treated like a missing one and becomes 2.
    if (I.Cifre_decimali < 0) I.Cifre_decimali = 2;
    Cambio.Conversione_si_no = Intero_O(Leggi("Conversione_si_no"), 1);
    Cambio.Numero_conversione = Intero_O(Leggi("Numero_conversione"), 0);

    // The saved language is read only when the configuration allows it; when it is not allowed, or
    // the stored text is empty, LINGUA_DEFAULT is used.
    I.Lingua_attuale =
        Configurazione.UTILIZZA_ULTIMA_LINGUA_SALVATA_ON ? Leggi("Lingua_attuale") : std::string{};
    if (I.Lingua_attuale.empty()) I.Lingua_attuale = Configurazione.LINGUA_DEFAULT;

    Cambio.Tipo_conversione = Intero_O(Leggi("Tipo_conversione"), 1);

    // Same rule as the language: a saved colouring is used only when allowed and non-empty,
    // otherwise COLORAZIONE_DEFAULT.
    I.Tipo_colorazione = Configurazione.UTILIZZA_ULTIMO_COLORE_SALVATO_ON
                             ? Leggi("Tipo_colorazione")
                             : std::string{};
    if (I.Tipo_colorazione.empty()) I.Tipo_colorazione = Configurazione.COLORAZIONE_DEFAULT;

    I.Stay_on_top = Intero_O(Leggi("Stay_on_top"), 1);
    I.Chiedi_conferma_esc = Intero_O(Leggi("Chiedi_conferma_esc"), 1);

    // When saved values are not used, the configuration's initial states apply even if the store
    // holds other values.
    if (Configurazione.UTILIZZA_TASTIERA_BANNER_SALVATI_ON) {
        I.vis_banner = Intero_O(Leggi("vis_banner"), Configurazione.Banner_Iniziale);
        I.vis_tastiera = Intero_O(Leggi("vis_tastiera"), Configurazione.Tastiera_Iniziale);
    } else {
        I.vis_banner = Configurazione.Banner_Iniziale;
        I.vis_tastiera = Configurazione.Tastiera_Iniziale;
    }

    // The table is sized to five first so that Leggi_Conversione's bounds check accepts indexes
    // 0..4; any slot it cannot fill gets the shipped pair.
    Cambio.Conversioni.resize(NUMERO_CONVERSIONI);
    for (int i = 0; i < NUMERO_CONVERSIONI; ++i) {
        if (Leggi_Conversione(Archivio, Chiave, i, Sep, Cambio.Conversioni) < 1)
            Cambio.Conversioni[static_cast<std::size_t>(i)] = ConversionePredefinita(i);
    }

    // The flag starts true and is cleared by any coordinate that fails to read. Coordinates that
    // did read are still written into their fields.
    I.Posizione_salvata_on = true;
    const auto Posizione = [&](std::string_view Nome, std::int32_t& Campo) {
        const TInteroLetto Letto = TestoInIntero(Leggi(Nome));
        if (Letto.Risultato >= 1)
            Campo = Letto.Valore;
        else
            I.Posizione_salvata_on = false;
    };
    Posizione("Ultima_pos_Left", I.Ultima_pos_Left);
    Posizione("Ultima_pos_Top", I.Ultima_pos_Top);
    Posizione("Ultima_pos_Width", I.Ultima_pos_Width);
    Posizione("Ultima_pos_Height", I.Ultima_pos_Height);
}

void Salva_Impostazioni(IArchivioImpostazioni& Archivio, std::string_view Chiave,
                        const TImpostazioni& I, const TCambio& Cambio, const TSeparatori& Sep) {
    const auto Scrivi = [&](std::string_view Nome, std::string_view Testo) {
        Archivio.Scrivi_Registro(Chiave, Nome, Testo);
    };
    // Every integer setting is stored as plain decimal text, which Intero_O reads back through
    // TestoInIntero.
    const auto Numero = [&](std::string_view Nome, long long Valore) {
        Scrivi(Nome, std::to_string(Valore));
    };

    // Inizia_Scrittura and Termina_Scrittura bracket all the writes, including the per-slot
    // conversion keys written in the middle.
    Archivio.Inizia_Scrittura();
    Scrivi("Percentuale_IVA", TestoSemplice(I.Percentuale_IVA, Sep));
    Numero("Cifre_decimali", I.Cifre_decimali);
    Numero("Conversione_si_no", Cambio.Conversione_si_no);
    Numero("Numero_conversione", Cambio.Numero_conversione);
    Numero("Tipo_conversione", Cambio.Tipo_conversione);
    Scrivi("Tipo_colorazione", I.Tipo_colorazione);
    Scrivi("Lingua_attuale", I.Lingua_attuale);
    Numero("vis_banner", I.vis_banner);
    Numero("vis_tastiera", I.vis_tastiera);
    // The loop runs over the table's actual size, so a table that was never resized saves no
    // slots.
    for (std::size_t i = 0; i < Cambio.Conversioni.size(); ++i)
        Salva_Conversione(Archivio, Chiave, static_cast<int>(i), Sep, Cambio.Conversioni);
    Numero("Stay_on_top", I.Stay_on_top);
    Numero("Chiedi_conferma_esc", I.Chiedi_conferma_esc);
    Numero("Ultima_pos_Left", I.Ultima_pos_Left);
    Numero("Ultima_pos_Top", I.Ultima_pos_Top);
    Numero("Ultima_pos_Width", I.Ultima_pos_Width);
    Numero("Ultima_pos_Height", I.Ultima_pos_Height);
    Archivio.Termina_Scrittura();
}
