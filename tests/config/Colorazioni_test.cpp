// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/Colorazioni.h"

#include <gtest/gtest.h>

namespace {

// Builds a configuration whose three custom colours never change, so the configured scheme row can
// be checked against them; only the switch and the scheme name vary.
TConfigurazione Configurazione(bool Personalizzati, std::string Predefinita = "Italia") {
    TConfigurazione C;
    C.COLORI_PERSONALIZZATI_ON = Personalizzati;
    C.COLORAZIONE_DEFAULT = std::move(Predefinita);
    C.COLORE_CIFRE = 0xFFFFFF;
    C.COLORE_SFONDO_DISPLAY = 0x00FABD05;
    C.COLORE_BARRA_ICONE = 0x800000;
    return C;
}

// With custom colours off the table holds only the sixteen built-in schemes, each using its
// description as its code.
TEST(CreaColorazioni, SixteenBuiltInSchemesInOrder) {
    const TColorazioni T = Crea_Colorazioni(Configurazione(false));
    ASSERT_EQ(T.size(), 16u);
    const std::vector<std::string> Nomi{
        "Neve",  "Pulcino",  "Mattone", "Acqua", "Nebbia", "Cielo", "Rosa",       "Bologna",
        "Inter", "Juventus", "Lazio",   "Milan", "Parma",  "Roma",  "Fiorentina", "Italia"};
    EXPECT_EQ(Descrizioni_Colorazioni(T), Nomi);
    for (const TColorazione& C : T)
        EXPECT_EQ(C.Codice, C.Descrizione);
    // A palette-relative value keeps its high byte.
    EXPECT_EQ(T[1].Colore_Barra_Icone, 0x02B6F3F8u);
    EXPECT_EQ(T[0].Colore_Cifre_Conv, 0x02707070u);
    const TColorazione& Italia = T[15];
    EXPECT_EQ(Italia.Colore_Barra_Icone, 0x00FFFFFFu);
    EXPECT_EQ(Italia.Colore_Sfondo_Display, 0x00DC5F25u);
    EXPECT_EQ(Italia.Colore_Cifre, 0x00FFFFFFu);
    EXPECT_EQ(Italia.Colore_Cifre_Conv, 0x00D0D0D0u);
}

// With the switch on, a seventeenth row built from the configuration goes first, shifting every
// built-in down by one; Colore_Cifre_Conv takes the same colour as Colore_Cifre.
TEST(CreaColorazioni, ConfiguredSchemeComesFirst) {
    const TColorazioni T = Crea_Colorazioni(Configurazione(true, "Verlumi"));
    ASSERT_EQ(T.size(), 17u);
    EXPECT_EQ(T[0].Codice, "Verlumi");
    EXPECT_EQ(T[0].Descrizione, "Verlumi");
    EXPECT_EQ(T[0].Colore_Barra_Icone, 0x800000u);
    EXPECT_EQ(T[0].Colore_Sfondo_Display, 0x00FABD05u);
    EXPECT_EQ(T[0].Colore_Cifre, 0xFFFFFFu);
    EXPECT_EQ(T[0].Colore_Cifre_Conv, 0xFFFFFFu);
    EXPECT_EQ(T[1].Codice, "Neve");
    EXPECT_EQ(Cerca_Colorazione(T, "Verlumi"), 0);
}

// Search is exact and returns the last matching row: with "Italia" both configured at 0 and built
// in at 16, it gives 16, and "Neve" has moved to 1.
TEST(CercaColorazione, LastMatchWinsAndComparisonIsExact) {
    const TColorazioni T = Crea_Colorazioni(Configurazione(true, "Italia"));
    EXPECT_EQ(Cerca_Colorazione(T, "Italia"), 16);
    EXPECT_EQ(Cerca_Colorazione(T, "italia"), -1);
    EXPECT_EQ(Cerca_Colorazione(T, ""), -1);
    EXPECT_EQ(Cerca_Colorazione(T, "Neve"), 1);
}

struct CasoPasso {
    const char* Nome;
    const char* Da;
    int Passi;
    const char* A;
};

class PassoColorazione : public testing::TestWithParam<CasoPasso> {};

TEST_P(PassoColorazione, Steps) {
    const TColorazioni T = Crea_Colorazioni(Configurazione(false));
    EXPECT_EQ(Cambia_Colorazione(T, GetParam().Da, GetParam().Passi), GetParam().A);
}

// Steps wrap modulo the table size, and an unknown code starts from row 0: from Neve, 33 steps is
// 33 mod 16 = 1, Pulcino, and -33 lands on row 15, Italia.
INSTANTIATE_TEST_SUITE_P(
    Casi, PassoColorazione,
    testing::Values(CasoPasso{"NextFromLastWraps", "Italia", 1, "Neve"},
                    CasoPasso{"PreviousFromFirstWraps", "Neve", -1, "Italia"},
                    CasoPasso{"Next", "Neve", 1, "Pulcino"},
                    CasoPasso{"Previous", "Italia", -1, "Fiorentina"},
                    CasoPasso{"UnknownNextGoesToSecond", "Sconosciuta", 1, "Pulcino"},
                    CasoPasso{"UnknownPreviousGoesToLast", "italia", -1, "Italia"},
                    CasoPasso{"ZeroStepsFromUnknownGivesFirst", "x", 0, "Neve"},
                    CasoPasso{"ManyStepsWrap", "Neve", 33, "Pulcino"},
                    CasoPasso{"ManyStepsBackWrap", "Neve", -33, "Italia"}),
    [](const testing::TestParamInfo<CasoPasso>& I) { return std::string(I.param.Nome); });

TEST(CambiaColorazione, DuplicateCodeStepsFromTheLastRow) {
    // "Italia" resolves to the built-in last row, so '>' goes to the configured first row.
    const TColorazioni T = Crea_Colorazioni(Configurazione(true, "Italia"));
    EXPECT_EQ(Cambia_Colorazione(T, "Italia", 1), "Italia");
    EXPECT_EQ(Cambia_Colorazione(T, "Italia", -1), "Fiorentina");
    // An empty table gives back the code passed in unchanged.
    EXPECT_EQ(Cambia_Colorazione(TColorazioni{}, "Italia", 1), "Italia");
}

// A row index inside the table gives that row's code, 13 being Roma; -1 and 16, outside the
// sixteen rows, give the fallback code instead.
TEST(CodiceScelto, PickedRowGivesItsCode) {
    const TColorazioni T = Crea_Colorazioni(Configurazione(false));
    EXPECT_EQ(Codice_Scelto(T, 13, "Neve"), "Roma");
    EXPECT_EQ(Codice_Scelto(T, -1, "Neve"), "Neve");
    EXPECT_EQ(Codice_Scelto(T, 16, "Neve"), "Neve");
}

} // namespace
