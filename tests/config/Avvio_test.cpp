// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArchivioInMemoria.h"
#include "config/Avvio.h"
#include "config/TabellaRisorse.h"

#include <gtest/gtest.h>

namespace {

// Takes the built-in configuration lines, drops every NOME_PROGRAMMA line and adds one with the
// given name in quotes; an empty name leaves no such line.
TRigheConfigurazione Righe(std::string_view Nome) {
    TRigheConfigurazione R = Leggi_Righe(Risorsa_Configurazione);
    std::erase_if(R, [&](const std::string& Riga) { return Riga.starts_with("NOME_PROGRAMMA"); });
    if (!Nome.empty()) R.push_back("NOME_PROGRAMMA = \"" + std::string(Nome) + "\"");
    return R;
}

// The logo fails and the banner loads, so only the logo message is expected from images.
class SenzaLogo final : public ICaricaImmagini {
public:
    bool Carica_Logo() override { return false; }
    bool Carica_Banner() override { return true; }
};

// A value stored under the key without the program name is ignored: decimals stay 2, and every
// read uses the key that includes "Abaquo Lite". With no image loader no message appears.
TEST(PreparaAvvio, AnotherProgramNameReadsItsOwnKey) {
    TArchivioInMemoria A;
    A.Valori[{"Software\\Verlumi\\Abaquo\\Impostazioni", "Cifre_decimali"}] = "4";
    TCambio Cambio;
    const TAvvio Avvio =
        Prepara_Avvio(Righe("Abaquo Lite"), "it", nullptr, A, TSeparatori{}, Cambio);
    EXPECT_TRUE(Avvio.Messaggi.empty());
    EXPECT_FALSE(Avvio.Esci_on);
    EXPECT_EQ(Avvio.Titolo, "Abaquo Lite");
    EXPECT_EQ(Avvio.Chiave_Impostazioni, "Software\\Verlumi\\Abaquo\\Abaquo Lite\\Impostazioni");
    EXPECT_EQ(Avvio.Impostazioni.Cifre_decimali, 2);
    EXPECT_EQ(Avvio.Impostazioni.Lingua_attuale, "Italiano (Italia)");
    EXPECT_EQ(Cambio.Conversioni.size(), 5u);
    for (const auto& [Chiave, Nome] : A.Letture)
        EXPECT_TRUE(Chiave.starts_with("Software\\Verlumi\\Abaquo\\Abaquo Lite\\Impostazioni"))
            << Chiave;
}

// A missing name line and a failed logo give three messages in this order and ask to quit, yet the
// key is still built with an empty name part and the five conversions still reach Cambio.
TEST(PreparaAvvio, FailuresAskToQuitButSettingsAreStillRead) {
    TArchivioInMemoria A;
    SenzaLogo Immagini;
    TCambio Cambio;
    const TAvvio Avvio = Prepara_Avvio(Righe(""), "it", &Immagini, A, TSeparatori{}, Cambio);
    EXPECT_EQ(Avvio.Messaggi, (std::vector<std::string>{"Errore -1 in \"NOME_PROGRAMMA\"",
                                                        "Impossibile caricare la bitmap del Logo",
                                                        "Errore di caricamento risorse!"}));
    EXPECT_TRUE(Avvio.Esci_on);
    EXPECT_EQ(Avvio.Chiave_Impostazioni, "Software\\Verlumi\\Abaquo\\\\Impostazioni");
    EXPECT_EQ(Cambio.Conversioni.size(), 5u);
}

} // namespace

namespace {

// Of two lines with id 112, the one with the invalid escape is left out of Tabella.Righe and its
// message is passed to Prepara_Avvio. The valid name line is added, so no name error appears, yet
// the dropped line alone asks to quit.
TEST(PreparaAvvio, LinesTheTableLeftOutComeFirstAndAskToQuit) {
    const TTabellaRisorse Tabella = Leggi_Tabella_Risorse("112 NOME_PROGRAMMA = \"Abaquo\\q\"\n"
                                                          "112 NOME_PROGRAMMA = \"Abaquo\"\n");
    TRigheConfigurazione R = Righe("");
    for (const auto& [Id, Riga] : Tabella.Righe)
        R.push_back(Riga);
    TArchivioInMemoria A;
    TCambio Cambio;
    const TAvvio Avvio =
        Prepara_Avvio(R, "it", nullptr, A, TSeparatori{}, Cambio, Tabella.Messaggi);
    ASSERT_EQ(Avvio.Messaggi.size(), 1u);
    EXPECT_EQ(Avvio.Messaggi[0], "Riga della configurazione scartata (sequenza di escape non "
                                 "valida): 112 NOME_PROGRAMMA = \"Abaquo\\q\"");
    EXPECT_TRUE(Avvio.Esci_on);
}

} // namespace
