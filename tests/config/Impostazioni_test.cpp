// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchivioInMemoria.h"
#include "ConfigurazioneSpedita.h"
#include "config/Impostazioni.h"

#include "NomiCasi.h"

#include <gtest/gtest.h>

namespace {

// The settings key for the shipped program name; conversion pairs live under keys derived from it.
const std::string CHIAVE = "Software\\Verlumi\\Abaquo\\Impostazioni";
const TSeparatori ITALIANI{",", "."};
const TSeparatori INGLESI{".", ","};

// Gathers the two outputs Leggi_Impostazioni fills.
struct TLetto {
    TImpostazioni I;
    TCambio Cambio;
};

// Reads with the shipped configuration and Italian separators unless a test passes others; each
// call reads the archive afresh, so A can be changed between calls.
TLetto Leggi(TArchivioInMemoria& A, const TConfigurazione& C = ConfigurazioneSpedita(),
             const TSeparatori& Sep = ITALIANI) {
    TLetto L;
    Leggi_Impostazioni(A, CHIAVE, C, Sep, L.I, L.Cambio);
    return L;
}

// The shipped name gives the short path, and any other name, even one differing only in case,
// becomes its own subkey. The conversion key appends "Conversione_" and a three-digit index
// straight onto the settings key, with no separator, so index 4 gives
// ...ImpostazioniConversione_004.
TEST(ChiaveImpostazioni, ShippedNameAndOthers) {
    EXPECT_EQ(Chiave_Impostazioni("Abaquo"), "Software\\Verlumi\\Abaquo\\Impostazioni");
    EXPECT_EQ(Chiave_Impostazioni("Abaquo Pro"),
              "Software\\Verlumi\\Abaquo\\Abaquo Pro\\Impostazioni");
    EXPECT_EQ(Chiave_Impostazioni("abaquo"), "Software\\Verlumi\\Abaquo\\abaquo\\Impostazioni");
    EXPECT_EQ(Chiave_Conversione(CHIAVE, 0),
              "Software\\Verlumi\\Abaquo\\ImpostazioniConversione_000");
    EXPECT_EQ(Chiave_Conversione(CHIAVE, 4),
              "Software\\Verlumi\\Abaquo\\ImpostazioniConversione_004");
}

// An empty archive yields every default, and the five pairs equal ConversionePredefinita for their
// index; no position counts as saved.
TEST(LeggiImpostazioni, FirstStartGivesTheDefaults) {
    TArchivioInMemoria A;
    const TLetto L = Leggi(A);
    EXPECT_EQ(L.I.Percentuale_IVA, 20 * UNITA);
    EXPECT_EQ(L.I.Cifre_decimali, 2);
    EXPECT_EQ(L.Cambio.Conversione_si_no, 1);
    EXPECT_EQ(L.Cambio.Numero_conversione, 0);
    EXPECT_EQ(L.Cambio.Tipo_conversione, 1);
    EXPECT_EQ(L.I.Lingua_attuale, "Italiano (Italia)");
    EXPECT_EQ(L.I.Tipo_colorazione, "Italia");
    EXPECT_EQ(L.I.Stay_on_top, 1);
    EXPECT_EQ(L.I.Chiedi_conferma_esc, 1);
    EXPECT_EQ(L.I.vis_banner, 1);
    EXPECT_EQ(L.I.vis_tastiera, 1);
    EXPECT_FALSE(L.I.Posizione_salvata_on);
    ASSERT_EQ(L.Cambio.Conversioni.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const TConversione Attesa = ConversionePredefinita(i);
        const TConversione& Letta = L.Cambio.Conversioni[static_cast<std::size_t>(i)];
        EXPECT_EQ(Letta.Valuta_Primaria, Attesa.Valuta_Primaria);
        EXPECT_EQ(Letta.Valuta_Secondaria, Attesa.Valuta_Secondaria);
        EXPECT_EQ(Letta.Moltiplicatore, Attesa.Moltiplicatore);
    }
}

// Only reads under the main key are kept, in the order they happened; Lingua_attuale comes between
// the pair number and the direction, and the four position values come last.
TEST(LeggiImpostazioni, ReadsInTheFixedOrder) {
    TArchivioInMemoria A;
    Leggi(A);
    std::vector<std::string> Nomi;
    for (const auto& [Chiave, Nome] : A.Letture)
        if (Chiave == CHIAVE) Nomi.push_back(Nome);
    EXPECT_EQ(Nomi,
              (std::vector<std::string>{
                  "Percentuale_IVA", "Cifre_decimali", "Conversione_si_no", "Numero_conversione",
                  "Lingua_attuale", "Tipo_conversione", "Tipo_colorazione", "Stay_on_top",
                  "Chiedi_conferma_esc", "vis_banner", "vis_tastiera", "Ultima_pos_Left",
                  "Ultima_pos_Top", "Ultima_pos_Width", "Ultima_pos_Height"}));
}

struct CasoValore {
    const char* Nome;
    const char* Valore;
    const char* Testo;
    long long Atteso;
};

class ValoreLetto : public testing::TestWithParam<CasoValore> {};

// Maps a setting name to the field it lands in, so one table of cases covers every integer
// setting; an unlisted name fails the test.
long long Campo(const TLetto& L, std::string_view Nome) {
    if (Nome == "Percentuale_IVA") return L.I.Percentuale_IVA;
    if (Nome == "Cifre_decimali") return L.I.Cifre_decimali;
    if (Nome == "Conversione_si_no") return L.Cambio.Conversione_si_no;
    if (Nome == "Numero_conversione") return L.Cambio.Numero_conversione;
    if (Nome == "Tipo_conversione") return L.Cambio.Tipo_conversione;
    if (Nome == "Stay_on_top") return L.I.Stay_on_top;
    if (Nome == "Chiedi_conferma_esc") return L.I.Chiedi_conferma_esc;
    if (Nome == "vis_banner") return L.I.vis_banner;
    if (Nome == "vis_tastiera") return L.I.vis_tastiera;
    ADD_FAILURE() << Nome;
    return 0;
}

// Only the value under test is stored, so every other setting falls back to its default.
TEST_P(ValoreLetto, ParsesOrFallsBack) {
    TArchivioInMemoria A;
    A.Valori[{CHIAVE, GetParam().Valore}] = GetParam().Testo;
    EXPECT_EQ(Campo(Leggi(A), GetParam().Valore), GetParam().Atteso)
        << GetParam().Valore << " \"" << GetParam().Testo << "\"";
}

// Integers allow blanks and a leading plus, but a trailing letter, empty text, a negative decimal
// count or a value beyond int falls back to the default, as does "2.0"; decimals above four and a
// pair index beyond the five pairs are kept as read. The VAT rate takes a % sign and either
// separator, 4.5 reading as 45000.
INSTANTIATE_TEST_SUITE_P(
    Casi, ValoreLetto,
    testing::Values(CasoValore{"DecimalsBlanks", "Cifre_decimali", " 3 ", 3},
                    CasoValore{"DecimalsPlus", "Cifre_decimali", "+3", 3},
                    CasoValore{"DecimalsTrailingLetter", "Cifre_decimali", "3a", 2},
                    CasoValore{"DecimalsEmpty", "Cifre_decimali", "", 2},
                    CasoValore{"DecimalsNegative", "Cifre_decimali", "-1", 2},
                    CasoValore{"DecimalsAboveFourKept", "Cifre_decimali", "7", 7},
                    CasoValore{"VatPercentSign", "Percentuale_IVA", "22%", 22 * UNITA},
                    CasoValore{"VatPoint", "Percentuale_IVA", "4.5", 45000},
                    CasoValore{"VatComma", "Percentuale_IVA", "4,5", 45000},
                    CasoValore{"VatGarbage", "Percentuale_IVA", "abc", 20 * UNITA},
                    CasoValore{"ExchangeOff", "Conversione_si_no", "0", 0},
                    CasoValore{"ExchangeBad", "Conversione_si_no", "si", 1},
                    CasoValore{"PairIndexOutsideKept", "Numero_conversione", "9", 9},
                    CasoValore{"PairIndexBad", "Numero_conversione", "x", 0},
                    CasoValore{"Direction", "Tipo_conversione", "2", 2},
                    CasoValore{"DirectionBad", "Tipo_conversione", "2.0", 1},
                    CasoValore{"TopMostOff", "Stay_on_top", "0", 0},
                    CasoValore{"TopMostOverflow", "Stay_on_top", "99999999999", 1},
                    CasoValore{"ConfirmOff", "Chiedi_conferma_esc", "0", 0},
                    CasoValore{"BannerOff", "vis_banner", "0", 0},
                    CasoValore{"BannerBad", "vis_banner", "no", 1},
                    CasoValore{"KeypadOff", "vis_tastiera", "0", 0}),
    [](const testing::TestParamInfo<CasoValore>& I) { return std::string(I.param.Nome); });

// With their switches on, the saved language and scheme are used; with the switches off, or with
// empty saved values, the configuration's defaults win.
TEST(LeggiImpostazioni, SavedLanguageAndSchemeFollowTheirSwitches) {
    TArchivioInMemoria A;
    A.Valori[{CHIAVE, "Lingua_attuale"}] = "English (UK)";
    A.Valori[{CHIAVE, "Tipo_colorazione"}] = "Roma";
    TConfigurazione C = ConfigurazioneSpedita();
    EXPECT_EQ(Leggi(A, C).I.Lingua_attuale, "English (UK)");
    EXPECT_EQ(Leggi(A, C).I.Tipo_colorazione, "Roma");

    C.UTILIZZA_ULTIMA_LINGUA_SALVATA_ON = false;
    C.UTILIZZA_ULTIMO_COLORE_SALVATO_ON = false;
    EXPECT_EQ(Leggi(A, C).I.Lingua_attuale, "Italiano (Italia)");
    EXPECT_EQ(Leggi(A, C).I.Tipo_colorazione, "Italia");

    A.Valori[{CHIAVE, "Lingua_attuale"}] = "";
    A.Valori[{CHIAVE, "Tipo_colorazione"}] = "";
    EXPECT_EQ(Leggi(A).I.Lingua_attuale, "Italiano (Italia)");
    EXPECT_EQ(Leggi(A).I.Tipo_colorazione, "Italia");
}

// With the saved-display switch off, banner and keypad come from Banner_Iniziale and
// Tastiera_Iniziale, and vis_banner is not even read from the archive.
TEST(LeggiImpostazioni, BannerAndKeypadFromConfigurationWhenSavedOnesAreOff) {
    TArchivioInMemoria A;
    A.Valori[{CHIAVE, "vis_banner"}] = "0";
    A.Valori[{CHIAVE, "vis_tastiera"}] = "0";
    TConfigurazione C = ConfigurazioneSpedita();
    C.UTILIZZA_TASTIERA_BANNER_SALVATI_ON = false;
    C.Banner_Iniziale = 0;
    C.Tastiera_Iniziale = 1;
    const TLetto L = Leggi(A, C);
    EXPECT_EQ(L.I.vis_banner, 0);
    EXPECT_EQ(L.I.vis_tastiera, 1);
    for (const auto& Letta : A.Letture)
        EXPECT_NE(Letta.second, "vis_banner");
}

// The position counts as saved only when all four values are present and each reads as an integer;
// a missing height or "10px" clears it, while negative values are allowed.
TEST(LeggiImpostazioni, PositionNeedsAllFourValues) {
    TArchivioInMemoria A;
    A.Valori[{CHIAVE, "Ultima_pos_Left"}] = "10";
    A.Valori[{CHIAVE, "Ultima_pos_Top"}] = "-20";
    A.Valori[{CHIAVE, "Ultima_pos_Width"}] = "300";
    EXPECT_FALSE(Leggi(A).I.Posizione_salvata_on);
    A.Valori[{CHIAVE, "Ultima_pos_Height"}] = "200";
    const TLetto L = Leggi(A);
    EXPECT_TRUE(L.I.Posizione_salvata_on);
    EXPECT_EQ(L.I.Ultima_pos_Left, 10);
    EXPECT_EQ(L.I.Ultima_pos_Top, -20);
    A.Valori[{CHIAVE, "Ultima_pos_Left"}] = "10px";
    EXPECT_FALSE(Leggi(A).I.Posizione_salvata_on);
}

TEST(LeggiConversione, PairRules) {
    const std::string K0 = Chiave_Conversione(CHIAVE, 0);
    const std::string K1 = Chiave_Conversione(CHIAVE, 1);
    const std::string K2 = Chiave_Conversione(CHIAVE, 2);
    TArchivioInMemoria A;
    // Names without a multiplier: the default pair.
    A.Valori[{K0, "Valuta_Primaria"}] = "Usd";
    A.Valori[{K0, "Valuta_Secondaria"}] = "Cad";
    // A multiplier that does not convert: 1 with the stored names.
    A.Valori[{K1, "Moltiplicatore"}] = "abc";
    A.Valori[{K1, "Valuta_Primaria"}] = "Usd";
    A.Valori[{K1, "Valuta_Secondaria"}] = "Cad";
    // A multiplier with no names: two empty names.
    A.Valori[{K2, "Moltiplicatore"}] = "2,5";
    const TLetto L = Leggi(A);
    EXPECT_EQ(L.Cambio.Conversioni[0].Valuta_Primaria, "Eur");
    EXPECT_EQ(L.Cambio.Conversioni[0].Valuta_Secondaria, "Lit");
    EXPECT_EQ(L.Cambio.Conversioni[0].Moltiplicatore, 1936.27);
    EXPECT_EQ(L.Cambio.Conversioni[1].Valuta_Primaria, "Usd");
    EXPECT_EQ(L.Cambio.Conversioni[1].Moltiplicatore, 1.0);
    EXPECT_EQ(L.Cambio.Conversioni[2].Valuta_Primaria, "");
    EXPECT_EQ(L.Cambio.Conversioni[2].Valuta_Secondaria, "");
    EXPECT_EQ(L.Cambio.Conversioni[2].Moltiplicatore, 2.5);

    // Leggi_Conversione answers 1 for pair 1, whose multiplier is present though unreadable, and
    // -1 for pair 0, which has none; indexes -1 and 5 lie outside the five-row table and give -1,
    // and saving at 5 gives -1 too.
    std::vector<TConversione> Tabella(5);
    EXPECT_EQ(Leggi_Conversione(A, CHIAVE, 1, ITALIANI, Tabella), 1);
    EXPECT_EQ(Leggi_Conversione(A, CHIAVE, 0, ITALIANI, Tabella), -1);
    EXPECT_EQ(Leggi_Conversione(A, CHIAVE, -1, ITALIANI, Tabella), -1);
    EXPECT_EQ(Leggi_Conversione(A, CHIAVE, 5, ITALIANI, Tabella), -1);
    EXPECT_EQ(Salva_Conversione(A, CHIAVE, 5, ITALIANI, Tabella), -1);
}

struct CasoMoltiplicatore {
    const char* Testo;
    const char* Decimale;
    int Risultato;
    double Valore;
};

class MoltiplicatoreLetto : public testing::TestWithParam<CasoMoltiplicatore> {};

TEST_P(MoltiplicatoreLetto, Reads) {
    // The thousands separator is left empty so only the decimal one is under test.
    const TSeparatori Sep{GetParam().Decimale, ""};
    const TMoltiplicatoreLetto L = Testo_In_Moltiplicatore(GetParam().Testo, Sep);
    EXPECT_EQ(L.Risultato, GetParam().Risultato) << GetParam().Testo;
    if (L.Risultato == 1) {
        EXPECT_EQ(L.Valore, GetParam().Valore) << GetParam().Testo;
    }
}

// A point, a comma or the user's own separator, here a two-byte one, serves as the decimal mark,
// and blanks, a sign and an exponent are accepted. Thousands grouping, a second separator, empty
// text, inf, nan, a value beyond double range, hexadecimal and a doubled sign each give -1.
INSTANTIATE_TEST_SUITE_P(
    Casi, MoltiplicatoreLetto,
    testing::Values(CasoMoltiplicatore{"1936,27", ",", 1, 1936.27},
                    CasoMoltiplicatore{"1936.27", ",", 1, 1936.27},
                    CasoMoltiplicatore{"1936,27", ".", 1, 1936.27},
                    CasoMoltiplicatore{"1936\xd9\xab"
                                       "27",
                                       "\xd9\xab", 1, 1936.27},
                    CasoMoltiplicatore{" 0,5 ", ",", 1, 0.5}, CasoMoltiplicatore{"+2", ",", 1, 2.0},
                    CasoMoltiplicatore{"-2", ",", 1, -2.0},
                    CasoMoltiplicatore{"1,5E-6", ",", 1, 1.5e-6},
                    CasoMoltiplicatore{"1.936,27", ",", -1, 0},
                    CasoMoltiplicatore{"1,2,3", ",", -1, 0}, CasoMoltiplicatore{"abc", ",", -1, 0},
                    CasoMoltiplicatore{"", ",", -1, 0}, CasoMoltiplicatore{"inf", ",", -1, 0},
                    CasoMoltiplicatore{"nan", ",", -1, 0}, CasoMoltiplicatore{"1e999", ",", -1, 0},
                    CasoMoltiplicatore{"0x10", ",", -1, 0}, CasoMoltiplicatore{"++1", ",", -1, 0}),
    [](const testing::TestParamInfo<CasoMoltiplicatore>& I) {
        return NomeCaso(I.param.Testo, I.index);
    });

// At most fifteen significant digits are written, so 1/3 becomes 0, followed by fifteen threes,
// and whole values get no decimal part.
TEST(TestoMoltiplicatore, FifteenDigitsInTheUsersSeparator) {
    EXPECT_EQ(Testo_Moltiplicatore(1936.27, ITALIANI), "1936,27");
    EXPECT_EQ(Testo_Moltiplicatore(1936.27, INGLESI), "1936.27");
    EXPECT_EQ(Testo_Moltiplicatore(1.0 / 3.0, ITALIANI), "0,333333333333333");
    EXPECT_EQ(Testo_Moltiplicatore(2, ITALIANI), "2");
    // Every written multiplier reads back under either separator.
    for (const double M : {1936.27, 0.9872, 1.0 / 3.0, 1e-9, 123456789012345.0, 1e20}) {
        // The value read back from English text is the reference; Italian text, read with English
        // separators, must give exactly the same double, and both stay within a relative 1e-14 of
        // the original.
        const double Atteso =
            Testo_In_Moltiplicatore(Testo_Moltiplicatore(M, INGLESI), INGLESI).Valore;
        EXPECT_EQ(Testo_In_Moltiplicatore(Testo_Moltiplicatore(M, ITALIANI), INGLESI).Valore,
                  Atteso);
        EXPECT_NEAR(Atteso, M, std::abs(M) * 1e-14);
    }
}

// A multiplier saved as "0,8571" by an Italian user still reads as 0.8571 for an English one,
// since the reader takes a comma as well as a point.
TEST(Impostazioni, MultiplierWrittenUnderOneSeparatorReadUnderTheOther) {
    TArchivioInMemoria A;
    TLetto L = Leggi(A, ConfigurazioneSpedita(), ITALIANI);
    L.Cambio.Conversioni[3].Moltiplicatore = 0.8571;
    Salva_Impostazioni(A, CHIAVE, L.I, L.Cambio, ITALIANI);
    EXPECT_EQ(A.Valori.at({Chiave_Conversione(CHIAVE, 3), "Moltiplicatore"}), "0,8571");
    EXPECT_EQ(Leggi(A, ConfigurazioneSpedita(), INGLESI).Cambio.Conversioni[3].Moltiplicatore,
              0.8571);
}

// All writes happen between one begin and one end of a batch on the archive; their order differs
// from the reading order, with the scheme before the language and the five pairs between the
// display switches and the window settings.
TEST(SalvaImpostazioni, WritesEverythingInTheFixedOrderInOneBatch) {
    TArchivioInMemoria A;
    TLetto L = Leggi(A);
    L.I.Percentuale_IVA = 45000;
    L.I.Ultima_pos_Left = 5;
    Salva_Impostazioni(A, CHIAVE, L.I, L.Cambio, ITALIANI);
    EXPECT_EQ(A.Inizi, 1);
    EXPECT_EQ(A.Termini, 1);
    std::vector<std::string> Scritte;
    // Pair writes are shown as the part of their key after CHIAVE, a slash and the value name,
    // such as Conversione_003/Moltiplicatore.
    for (const auto& [Chiave, Nome] : A.Scritture)
        Scritte.push_back(Chiave == CHIAVE ? Nome : Chiave.substr(CHIAVE.size()) + "/" + Nome);
    std::vector<std::string> Attese{"Percentuale_IVA",    "Cifre_decimali",   "Conversione_si_no",
                                    "Numero_conversione", "Tipo_conversione", "Tipo_colorazione",
                                    "Lingua_attuale",     "vis_banner",       "vis_tastiera"};
    for (int i = 0; i < 5; ++i) {
        const std::string P = "Conversione_00" + std::to_string(i) + "/";
        Attese.insert(Attese.end(),
                      {P + "Valuta_Primaria", P + "Valuta_Secondaria", P + "Moltiplicatore"});
    }
    Attese.insert(Attese.end(), {"Stay_on_top", "Chiedi_conferma_esc", "Ultima_pos_Left",
                                 "Ultima_pos_Top", "Ultima_pos_Width", "Ultima_pos_Height"});
    EXPECT_EQ(Scritte, Attese);
    // The scaled rate 45000 is written with the Italian comma as 4,5.
    EXPECT_EQ(A.Valori.at({CHIAVE, "Percentuale_IVA"}), "4,5");
    EXPECT_EQ(A.Valori.at({CHIAVE, "Ultima_pos_Left"}), "5");
}

// Saving writes the values held in memory even though the switches made reading ignore the
// archive, so the stored English is replaced by the Italian default.
TEST(SalvaImpostazioni, LanguageAndSchemeWrittenWhateverTheSwitches) {
    TArchivioInMemoria A;
    A.Valori[{CHIAVE, "Lingua_attuale"}] = "English (UK)";
    TConfigurazione C = ConfigurazioneSpedita();
    C.UTILIZZA_ULTIMA_LINGUA_SALVATA_ON = false;
    C.UTILIZZA_ULTIMO_COLORE_SALVATO_ON = false;
    TLetto L = Leggi(A, C);
    EXPECT_EQ(L.I.Lingua_attuale, "Italiano (Italia)");
    L.I.Tipo_colorazione = "Roma";
    Salva_Impostazioni(A, CHIAVE, L.I, L.Cambio, ITALIANI);
    EXPECT_EQ(A.Valori.at({CHIAVE, "Lingua_attuale"}), "Italiano (Italia)");
    EXPECT_EQ(A.Valori.at({CHIAVE, "Tipo_colorazione"}), "Roma");
}

TEST(Impostazioni, RoundTripOfEverySetting) {
    TArchivioInMemoria A;
    TLetto L = Leggi(A);
    // Posizione_salvata_on is set false here, yet after all four position values are saved it
    // reads back true: the flag is not among the values written and comes from the values found
    // when reading.
    L.I = {.Percentuale_IVA = 45000,
           .Cifre_decimali = 3,
           .Lingua_attuale = "English (UK)",
           .Tipo_colorazione = "Roma",
           .Stay_on_top = 0,
           .Chiedi_conferma_esc = 0,
           .vis_banner = 0,
           .vis_tastiera = 1,
           .Posizione_salvata_on = false,
           .Ultima_pos_Left = -4,
           .Ultima_pos_Top = 7,
           .Ultima_pos_Width = 469,
           .Ultima_pos_Height = 120};
    L.Cambio.Conversione_si_no = 0;
    L.Cambio.Numero_conversione = 3;
    L.Cambio.Tipo_conversione = 2;
    // A currency name with blanks and an '=' sign is stored and read back verbatim.
    L.Cambio.Conversioni[4] = {"Chf", " Eur = x ", 0.6523};
    Salva_Impostazioni(A, CHIAVE, L.I, L.Cambio, ITALIANI);

    const TLetto R = Leggi(A);
    EXPECT_EQ(R.I.Percentuale_IVA, 45000);
    EXPECT_EQ(R.I.Cifre_decimali, 3);
    EXPECT_EQ(R.I.Lingua_attuale, "English (UK)");
    EXPECT_EQ(R.I.Tipo_colorazione, "Roma");
    EXPECT_EQ(R.I.Stay_on_top, 0);
    EXPECT_EQ(R.I.Chiedi_conferma_esc, 0);
    EXPECT_EQ(R.I.vis_banner, 0);
    EXPECT_EQ(R.I.vis_tastiera, 1);
    EXPECT_TRUE(R.I.Posizione_salvata_on);
    EXPECT_EQ(R.I.Ultima_pos_Left, -4);
    EXPECT_EQ(R.I.Ultima_pos_Height, 120);
    EXPECT_EQ(R.Cambio.Conversione_si_no, 0);
    EXPECT_EQ(R.Cambio.Numero_conversione, 3);
    EXPECT_EQ(R.Cambio.Tipo_conversione, 2);
    EXPECT_EQ(R.Cambio.Conversioni[4].Valuta_Primaria, "Chf");
    EXPECT_EQ(R.Cambio.Conversioni[4].Valuta_Secondaria, " Eur = x ");
    EXPECT_EQ(R.Cambio.Conversioni[4].Moltiplicatore, 0.6523);
}

} // namespace
