// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/Configurazione.h"
#include "config/Lingue.h"
#include "config/TabellaRisorse.h"

#include "NomiCasi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// The shipped table's lines as the reader gets them, from the file in the source tree.
TRigheConfigurazione RigheSpedite() {
    // Binary mode hands the bytes over untranslated, so line ends reach the reader as they are in
    // the file.
    std::ifstream File(ABAQUO_TABELLA_SPEDITA, std::ios::binary);
    std::stringstream Testo;
    Testo << File.rdbuf();
    const TTabellaRisorse Tabella = Leggi_Tabella_Risorse(Testo.str());
    // An id the file's table lacks gives empty text rather than an error.
    return Leggi_Righe([&](int Id) {
        const auto R = Tabella.Righe.find(Id);
        return R == Tabella.Righe.end() ? std::string{} : R->second;
    });
}

// The shipped lines with the line of one key replaced (or removed when Nuova is empty).
TRigheConfigurazione Con(std::string_view Chiave, const std::string& Nuova) {
    TRigheConfigurazione Righe;
    for (const std::string& Riga : RigheSpedite()) {
        // A key counts only when followed by a blank or '=', so NOME_PROGRAMMA does not catch a
        // NOME_PROGRAMMA_VECCHIO line; each matching line is replaced where it stands, keeping the
        // line order.
        if (!Riga.starts_with(std::string(Chiave) + " ") &&
            !Riga.starts_with(std::string(Chiave) + "=")) {
            Righe.push_back(Riga);
        } else if (!Nuova.empty()) {
            Righe.push_back(Nuova);
        }
    }
    return Righe;
}

TRigheConfigurazione Senza(std::string_view Chiave) {
    return Con(Chiave, "");
}

// Records each load attempt in order, "L" for the logo and "B" for the banner, and reports the
// outcome set at construction, so tests can see which pictures the reader tried and where it
// stopped.
class Immagini final : public ICaricaImmagini {
public:
    Immagini(bool Logo, bool Banner) : Logo_(Logo), Banner_(Banner) {}
    bool Carica_Logo() override {
        Caricate += "L";
        return Logo_;
    }
    bool Carica_Banner() override {
        Caricate += "B";
        return Banner_;
    }
    std::string Caricate;

private:
    bool Logo_;
    bool Banner_;
};

// The shipped table, read for an Italian user with both pictures loading, gives result 1, no
// messages and no request to exit; the logo is tried before the banner.
TEST(LeggiConfigurazione, ShippedTableReadsWithoutMessages) {
    Immagini Img(true, true);
    const TEsitoConfigurazione E = Leggi_Configurazione(RigheSpedite(), "it", &Img);
    EXPECT_EQ(E.Risultato, 1);
    EXPECT_TRUE(E.Messaggi.empty());
    EXPECT_FALSE(E.Esci_on);
    const TConfigurazione& C = E.Configurazione;
    EXPECT_EQ(C.NOME_PROGRAMMA, "Abaquo");
    EXPECT_EQ(C.LINGUA_DEFAULT, "Italiano (Italia)");
    EXPECT_EQ(C.OGGETTO_EMAIL, "Programma Abaquo");
    EXPECT_EQ(C.COLORAZIONE_DEFAULT, "Italia");
    EXPECT_TRUE(C.LINK_E_MAIL.starts_with("https://www.verlumi.example/"));
    EXPECT_TRUE(C.CAMBIO_LINGUA_ON && C.UTILIZZA_ULTIMA_LINGUA_SALVATA_ON && C.UTILIZZA_MAIL_ON &&
                C.UTILIZZA_ULTIMO_COLORE_SALVATO_ON && C.BANNER_PRESENTE_ON &&
                C.LOGO_INIZIALE_DISPLAY_ON && C.MODIFICA_COLORI_ON &&
                C.UTILIZZA_TASTIERA_BANNER_SALVATI_ON && C.RIDIMENSIONAMENTO_ON);
    EXPECT_FALSE(C.COLORI_PERSONALIZZATI_ON);
    EXPECT_EQ(C.Tick_Logo, 10);
    EXPECT_EQ(C.Banner_Iniziale, 1);
    EXPECT_EQ(C.Tastiera_Iniziale, 1);
    EXPECT_EQ(C.COLORE_CIFRE, clNone);
    EXPECT_EQ(C.COLORE_SFONDO_DISPLAY, clNone);
    EXPECT_EQ(C.COLORE_BARRA_ICONE, clNone);
    EXPECT_EQ(Img.Caricate, "LB");
}

// Whatever table this build was made with must read cleanly.
TEST(LeggiConfigurazione, CompiledInTableReadsWithoutMessages) {
    // Both the embedded table's own messages and the reading of its lines must be empty, here with
    // no picture loader passed.
    EXPECT_TRUE(Messaggi_Tabella_Incorporata().empty());
    const TEsitoConfigurazione E =
        Leggi_Configurazione(Leggi_Righe(Risorsa_Configurazione), "en", nullptr);
    EXPECT_EQ(E.Risultato, 1);
    EXPECT_TRUE(E.Messaggi.empty());
}

// Removing two keys yields two -1 messages ordered by the reader's key order, not by where the
// lines were; the result stays 1 while Esci_on asks to exit.
TEST(LeggiConfigurazione, TwoMissingKeysGiveTwoMessagesInReadingOrder) {
    TRigheConfigurazione Righe = Senza("RIDIMENSIONAMENTO_ON");
    Righe.erase(std::remove_if(Righe.begin(), Righe.end(),
                               [](const std::string& R) { return R.starts_with("NOME_PROG"); }),
                Righe.end());
    const TEsitoConfigurazione E = Leggi_Configurazione(Righe, "it", nullptr);
    EXPECT_EQ(E.Risultato, 1);
    ASSERT_EQ(E.Messaggi.size(), 2u);
    EXPECT_EQ(E.Messaggi[0], "Errore -1 in \"NOME_PROGRAMMA\"");
    EXPECT_EQ(E.Messaggi[1], "Errore -1 in \"RIDIMENSIONAMENTO_ON\"");
    EXPECT_TRUE(E.Esci_on);
    // Reading went on past the failures.
    EXPECT_EQ(E.Configurazione.OGGETTO_EMAIL, "Programma Abaquo");
}

// One case: the key whose line is swapped, the line put in its place (empty to drop it) and the
// messages expected, in order.
struct CasoRiga {
    const char* Nome;
    const char* Chiave;
    std::string Riga;
    std::vector<std::string> Messaggi;
};

class RigaConfigurazione : public testing::TestWithParam<CasoRiga> {};

// Any message should set Esci_on, and a clean line leaves it off.
TEST_P(RigaConfigurazione, GivesTheMessagesExpected) {
    const CasoRiga& C = GetParam();
    const TEsitoConfigurazione E = Leggi_Configurazione(Con(C.Chiave, C.Riga), "it", nullptr);
    EXPECT_EQ(E.Messaggi, C.Messaggi);
    EXPECT_EQ(E.Esci_on, !C.Messaggi.empty());
}

const std::string M2_RIDIM = "Errore -2 in \"RIDIMENSIONAMENTO_ON\"";

// Switch values must be exactly 0 or 1, so "2", "01", " 1" and "" all give -2. A value with no
// quotes gives -12 and an unclosed one -13, yet an empty quoted text is valid; anything after the
// closing quote, CR LF included, is ignored, and blanks around '=' are optional. Size must be 1 to
// 3, a word giving -2 rather than the range message. Colour lines are not read while custom
// colours are off, so a bad or missing one stays silent.
INSTANTIATE_TEST_SUITE_P(
    Casi, RigaConfigurazione,
    testing::Values(
        CasoRiga{"SwitchTwo", "RIDIMENSIONAMENTO_ON", "RIDIMENSIONAMENTO_ON = \"2\"", {M2_RIDIM}},
        CasoRiga{
            "SwitchZeroOne", "RIDIMENSIONAMENTO_ON", "RIDIMENSIONAMENTO_ON = \"01\"", {M2_RIDIM}},
        CasoRiga{"SwitchLeadingBlank",
                 "RIDIMENSIONAMENTO_ON",
                 "RIDIMENSIONAMENTO_ON = \" 1\"",
                 {M2_RIDIM}},
        CasoRiga{"SwitchEmpty", "RIDIMENSIONAMENTO_ON", "RIDIMENSIONAMENTO_ON = \"\"", {M2_RIDIM}},
        CasoRiga{"MissingClosingQuote",
                 "LINK_BANNER",
                 "LINK_BANNER = \"http://x.example",
                 {"Errore -13 in \"LINK_BANNER\""}},
        CasoRiga{"NoQuoteAtAll",
                 "LINK_BANNER",
                 "LINK_BANNER = http://x.example",
                 {"Errore -12 in \"LINK_BANNER\""}},
        CasoRiga{"EmptyTextIsAText", "LINK_BANNER", "LINK_BANNER = \"\"", {}},
        CasoRiga{"CrLfAfterValue", "NOME_PROGRAMMA", "NOME_PROGRAMMA = \"Abaquo\"\r\n\r\n", {}},
        CasoRiga{"NoBlanksAroundEquals", "NOME_PROGRAMMA", "NOME_PROGRAMMA=\"Abaquo\"", {}},
        CasoRiga{"SizeFourNotForeseen",
                 "DIMENSIONE_INIZIALE",
                 "DIMENSIONE_INIZIALE = \"4\"",
                 {"DIMENSIONE_INIZIALE non prevista (1=min 2=med 3=max)"}},
        CasoRiga{"SizeZeroNotForeseen",
                 "DIMENSIONE_INIZIALE",
                 "DIMENSIONE_INIZIALE = \"0\"",
                 {"DIMENSIONE_INIZIALE non prevista (1=min 2=med 3=max)"}},
        CasoRiga{"SizeNotANumber",
                 "DIMENSIONE_INIZIALE",
                 "DIMENSIONE_INIZIALE = \"max\"",
                 {"Errore -2 in \"DIMENSIONE_INIZIALE\""}},
        CasoRiga{"SecondsNotANumber",
                 "SECONDI_ATTESA_LOGO",
                 "SECONDI_ATTESA_LOGO = \"1s\"",
                 {"Errore -2 in \"SECONDI_ATTESA_LOGO\""}},
        CasoRiga{"BadColourUnreadWhileCustomColoursOff",
                 "COLORE_CIFRE",
                 "COLORE_CIFRE = \"clNothing",
                 {}},
        CasoRiga{"MissingColourUnreadWhileCustomColoursOff", "COLORE_BARRA_ICONE", "", {}}),
    [](const testing::TestParamInfo<CasoRiga>& I) { return std::string(I.param.Nome); });

// With custom colours on, the shipped colour lines read cleanly; then, with every colour line gone
// and only a bad background appended at the end, messages come in key order: -1 for each missing
// key and -2 for the unreadable one.
TEST(LeggiConfigurazione, ColourKeysAreReadInOrderWhenCustomColoursAreOn) {
    TRigheConfigurazione Righe =
        Con("COLORI_PERSONALIZZATI_ON", "COLORI_PERSONALIZZATI_ON = \"1\"");
    TEsitoConfigurazione E = Leggi_Configurazione(Righe, "it", nullptr);
    EXPECT_TRUE(E.Messaggi.empty());
    EXPECT_EQ(E.Configurazione.COLORE_CIFRE, 0xFFFFFFu);
    EXPECT_EQ(E.Configurazione.COLORE_SFONDO_DISPLAY, 0x00FABD05u);
    EXPECT_EQ(E.Configurazione.COLORE_BARRA_ICONE, 0x800000u);

    std::erase_if(Righe, [](const std::string& R) { return R.starts_with("COLORE_"); });
    Righe.push_back("COLORE_SFONDO_DISPLAY = \"clNothing\"");
    E = Leggi_Configurazione(Righe, "it", nullptr);
    EXPECT_EQ(E.Messaggi, (std::vector<std::string>{"Errore -1 in \"COLORE_CIFRE\"",
                                                    "Errore -2 in \"COLORE_SFONDO_DISPLAY\"",
                                                    "Errore -1 in \"COLORE_BARRA_ICONE\""}));
}

// Size 1 gives neither banner nor keypad, 2 the keypad only, 3 both.
TEST(LeggiConfigurazione, InitialSizeGivesBannerAndKeypad) {
    const std::map<int, std::pair<int, int>> Attesi{{1, {0, 0}}, {2, {0, 1}}, {3, {1, 1}}};
    for (const auto& [Dimensione, Atteso] : Attesi) {
        const TEsitoConfigurazione E =
            Leggi_Configurazione(Con("DIMENSIONE_INIZIALE", "DIMENSIONE_INIZIALE = \"" +
                                                                std::to_string(Dimensione) + "\""),
                                 "it", nullptr);
        EXPECT_EQ(E.Configurazione.Banner_Iniziale, Atteso.first) << Dimensione;
        EXPECT_EQ(E.Configurazione.Tastiera_Iniziale, Atteso.second) << Dimensione;
    }
}

// Seconds are multiplied by ten, negatives included; 2147483647 seconds, whose product would not
// fit in an int, gives back 2147483647.
TEST(CalcolaTickLogo, SecondsTimesTenWithinRange) {
    EXPECT_EQ(Calcola_Tick_Logo(0), 0);
    EXPECT_EQ(Calcola_Tick_Logo(1), 10);
    EXPECT_EQ(Calcola_Tick_Logo(2), 20);
    EXPECT_EQ(Calcola_Tick_Logo(-1), -10);
    EXPECT_EQ(Calcola_Tick_Logo(2147483647), 2147483647);
}

// A failed logo gives -3 with its message and the banner is never tried, as the single "L" shows.
TEST(LeggiConfigurazione, LogoFailureStopsBeforeTheBanner) {
    Immagini Img(false, true);
    const TEsitoConfigurazione E = Leggi_Configurazione(RigheSpedite(), "it", &Img);
    EXPECT_EQ(E.Risultato, -3);
    EXPECT_EQ(E.Messaggi, std::vector<std::string>{"Impossibile caricare la bitmap del Logo"});
    EXPECT_EQ(Img.Caricate, "L");
}

TEST(LeggiConfigurazione, BannerFailure) {
    Immagini Img(true, false);
    const TEsitoConfigurazione E = Leggi_Configurazione(RigheSpedite(), "it", &Img);
    EXPECT_EQ(E.Risultato, -3);
    EXPECT_EQ(E.Messaggi, std::vector<std::string>{"Impossibile caricare la bitmap del Banner"});
}

// With the logo switch off only the banner is tried, and its failure still gives -3. With both
// switches off nothing is loaded and the result is 1; the logo line, moved to the end, is still
// found by its key.
TEST(LeggiConfigurazione, PicturesWhoseSwitchIsOffAreNotLoaded) {
    TRigheConfigurazione Righe =
        Con("LOGO_INIZIALE_DISPLAY_ON", "LOGO_INIZIALE_DISPLAY_ON = \"0\"");
    Immagini Img(false, false);
    EXPECT_EQ(Leggi_Configurazione(Righe, "it", &Img).Risultato, -3);
    EXPECT_EQ(Img.Caricate, "B");
    Righe = Con("BANNER_PRESENTE_ON", "BANNER_PRESENTE_ON = \"0\"");
    std::erase_if(Righe, [](const std::string& R) { return R.starts_with("LOGO_INIZ"); });
    Righe.push_back("LOGO_INIZIALE_DISPLAY_ON = \"0\"");
    Img.Caricate.clear();
    EXPECT_EQ(Leggi_Configurazione(Righe, "it", &Img).Risultato, 1);
    EXPECT_EQ(Img.Caricate, "");
}

// The user's system language code is resolved into a language name while reading: ITA gives
// Italian and de English, while a configured lowercase "system" is kept as written.
TEST(LeggiConfigurazione, SystemLanguageIsResolvedAtOnce) {
    EXPECT_EQ(Leggi_Configurazione(RigheSpedite(), "ITA", nullptr).Configurazione.LINGUA_DEFAULT,
              "Italiano (Italia)");
    EXPECT_EQ(Leggi_Configurazione(RigheSpedite(), "de", nullptr).Configurazione.LINGUA_DEFAULT,
              "English (UK)");
    const auto Minuscolo = Con("LINGUA_DEFAULT", "LINGUA_DEFAULT = \"system\"");
    EXPECT_EQ(Leggi_Configurazione(Minuscolo, "it", nullptr).Configurazione.LINGUA_DEFAULT,
              "system");
}

// Matching is by line prefix, not by whole key: the first line starting with the key text wins, so
// the longer NOME_PROGRAMMA_VECCHIO answers with "Altro"; case matters, so the lowercase key gives
// -1.
TEST(CercaValore, FirstLineBeginningWithTheKeyWinsEvenWithALongerKey) {
    const TRigheConfigurazione Righe{"NOME_PROGRAMMA_VECCHIO = \"Altro\"",
                                     "NOME_PROGRAMMA = \"Abaquo\""};
    const TValoreCercato V = Cerca_Valore(Righe, "NOME_PROGRAMMA", TTipoValore::Testo);
    EXPECT_EQ(V.Risultato, 1);
    EXPECT_EQ(V.Testo, "Altro");
    EXPECT_EQ(Cerca_Valore(Righe, "nome_programma", TTipoValore::Testo).Risultato, -1);
}

// Codes: empty line -1, no opening quote -2, no closing quote -3; the value is the text between
// the first two quotes, blanks kept, and later quoted text is ignored.
TEST(EstraiValore, Codes) {
    EXPECT_EQ(Estrai_Valore("").Risultato, -1);
    EXPECT_EQ(Estrai_Valore("A = 1").Risultato, -2);
    EXPECT_EQ(Estrai_Valore("A = \"1").Risultato, -3);
    const TValoreEstratto V = Estrai_Valore("A = \"a b\" \"c\"");
    EXPECT_EQ(V.Risultato, 1);
    EXPECT_EQ(V.Testo, "a b");
}

struct CasoColore {
    const char* Testo;
    int Risultato;
    TColore Colore;
};

class ColoreConfigurato : public testing::TestWithParam<CasoColore> {};

TEST_P(ColoreConfigurato, Reads) {
    // Each case is wrapped as a one-line table, K = "text", and read as a colour.
    const TRigheConfigurazione Righe{std::string("K = \"") + GetParam().Testo + "\""};
    const TValoreCercato V = Cerca_Valore(Righe, "K", TTipoValore::Colore);
    EXPECT_EQ(V.Risultato, GetParam().Risultato) << GetParam().Testo;
    if (V.Risultato == 1) {
        EXPECT_EQ(V.Colore, GetParam().Colore) << GetParam().Testo;
    }
}

// Colour names match in any case, as CLWHITE shows; "$" reads up to eight hex digits and plain
// decimal reads as a 32-bit value, so -2147483633 equals 0x8000000F and 16711680 equals 0xFF0000.
// A bare "$", nine digits, a non-hex digit, an unknown name, empty text and a "#" prefix each give
// -2.
INSTANTIATE_TEST_SUITE_P(
    Casi, ColoreConfigurato,
    testing::Values(CasoColore{"clBlack", 1, 0x000000}, CasoColore{"clMaroon", 1, 0x000080},
                    CasoColore{"clGreen", 1, 0x008000}, CasoColore{"clOlive", 1, 0x008080},
                    CasoColore{"clNavy", 1, 0x800000}, CasoColore{"clPurple", 1, 0x800080},
                    CasoColore{"clTeal", 1, 0x808000}, CasoColore{"clGray", 1, 0x808080},
                    CasoColore{"clSilver", 1, 0xC0C0C0}, CasoColore{"clRed", 1, 0x0000FF},
                    CasoColore{"clLime", 1, 0x00FF00}, CasoColore{"clYellow", 1, 0x00FFFF},
                    CasoColore{"clBlue", 1, 0xFF0000}, CasoColore{"clFuchsia", 1, 0xFF00FF},
                    CasoColore{"clAqua", 1, 0xFFFF00}, CasoColore{"clWhite", 1, 0xFFFFFF},
                    CasoColore{"clMoneyGreen", 1, 0xC0DCC0}, CasoColore{"clSkyBlue", 1, 0xF0CAA6},
                    CasoColore{"clCream", 1, 0xF0FBFF}, CasoColore{"clMedGray", 1, 0xA4A0A0},
                    CasoColore{"clNone", 1, 0x1FFFFFFF}, CasoColore{"clDefault", 1, 0x20000000},
                    CasoColore{"clBtnFace", 1, 0x8000000F}, CasoColore{"clWindow", 1, 0x80000005},
                    CasoColore{"clWindowText", 1, 0x80000008},
                    CasoColore{"clScrollBar", 1, 0x80000000},
                    CasoColore{"clMenuBar", 1, 0x8000001E}, CasoColore{"CLWHITE", 1, 0xFFFFFF},
                    CasoColore{"$00FABD05", 1, 0x00FABD05}, CasoColore{"$ff", 1, 0xFF},
                    CasoColore{"$02B6F3F8", 1, 0x02B6F3F8}, CasoColore{"16711680", 1, 0xFF0000},
                    CasoColore{"-2147483633", 1, 0x8000000F}, CasoColore{"$", -2, 0},
                    CasoColore{"$123456789", -2, 0}, CasoColore{"$00FG0000", -2, 0},
                    CasoColore{"clNothing", -2, 0}, CasoColore{"", -2, 0},
                    CasoColore{"#FFFFFF", -2, 0}),
    [](const testing::TestParamInfo<CasoColore>& I) { return NomeCaso(I.param.Testo, I.index); });

} // namespace
