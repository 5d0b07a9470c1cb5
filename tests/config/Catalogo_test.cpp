// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/Catalogo.h"
#include "config/Lingue.h"

#include "NomiCasi.h"

#include <gtest/gtest.h>

namespace {

// The first text of each pair is the decimal separator, as the multiplier tests that build
// TSeparatori from a decimal and an empty text show; Italian users get a comma, English users a
// point.
const TSeparatori ITALIANI{",", "."};
const TSeparatori INGLESI{".", ","};

// The rate is a scaled integer: 45000 is written back as 4.5 or 4,5 depending on the separators
// passed, while 22 * UNITA and 20 * UNITA come out as a bare 22 and 20 with no decimal part.
TEST(HintIVA, RateWrittenWithoutZerosInTheUsersSeparator) {
    const auto& It = Testi_Calcolatrice(TLingua::Italiano);
    const auto& En = Testi_Calcolatrice(TLingua::Inglese);
    EXPECT_EQ(Hint_TogliIVA(En, 22 * UNITA, INGLESI), "Remove tax TAX of 22% (PgDown)");
    EXPECT_EQ(Hint_AggIVA(En, 45000, INGLESI), "Add TAX of 4.5% (PgUp)");
    EXPECT_EQ(Hint_AggIVA(It, 20 * UNITA, ITALIANI), "Aggiunge l'IVA al 20% (PagSu)");
    EXPECT_EQ(Hint_TogliIVA(It, 45000, ITALIANI), "Scorpora l'IVA al 4,5% (PagGiu)");
}

// Same rate formatting as the hints, but in the shorter accessible names, which carry no key name
// in brackets.
TEST(NomeIVA, ScreenReaderNameFollowsTheRate) {
    const auto& It = Nomi_Accessibili(TLingua::Italiano);
    const auto& En = Nomi_Accessibili(TLingua::Inglese);
    EXPECT_EQ(Nome_AggIVA(En, 45000, INGLESI), "Add TAX 4.5%");
    EXPECT_EQ(Nome_TogliIVA(En, 22 * UNITA, INGLESI), "Remove TAX 22%");
    EXPECT_EQ(Nome_AggIVA(It, 20 * UNITA, ITALIANI), "Aggiungi IVA 20%");
    EXPECT_EQ(Nome_TogliIVA(It, 45000, ITALIANI), "Scorpora IVA 4,5%");
}

// Every text line ends in CR LF, and the address passed in follows the last one with nothing after
// it, so the one-letter address "L" closes the English body.
TEST(CorpoEMail, LinesWithCrLfThenTheAddressAndNothingAfter) {
    EXPECT_EQ(Corpo_EMail(Testi_EMail(TLingua::Italiano), "https://www.verlumi.example/d"),
              "Ciao! Ti puo interessare? Ho trovato questo piccolo programma che sostituisce\r\n"
              "la calcolatrice da tavolo ed \u00e8 veramente pratico da usare.\r\n"
              "E' gratuito e lo  installi in un attimo scaricandolo direttamente da \r\n"
              "https://www.verlumi.example/d");
    EXPECT_EQ(Corpo_EMail(Testi_EMail(TLingua::Inglese), "L"),
              "Hi! Look what I have found ! This small utility can be very useful for you.\r\n"
              "It is a software replacing the old, bulky, desk calculator\r\n"
              "It's for free and you can download it from \r\nL");
}

// The texts whose blanks, accents and accelerators are easy to lose in an edit.
TEST(Catalogo, DelicateTexts) {
    const auto& CalcIt = Testi_Calcolatrice(TLingua::Italiano);
    EXPECT_EQ(CalcIt.btnProp_Hint, "Propriet\u00e0 (F4)");
    EXPECT_EQ(CalcIt.Domanda_Uscita, "Si \u00e8 sicuri di voler uscire?");
    EXPECT_EQ(CalcIt.Etichetta_IVA, "Iva ");
    EXPECT_EQ(Testi_Calcolatrice(TLingua::Inglese).Etichetta_IVA, "Tax ");
    EXPECT_EQ(CalcIt.Contesto_Guida, 1);
    EXPECT_EQ(Testi_Calcolatrice(TLingua::Inglese).Contesto_Guida, 2);
    EXPECT_EQ(Testi_Cambio(TLingua::Italiano).btnChiudi_Caption, "Chiudi");
    EXPECT_EQ(Testi_Nastro(TLingua::Italiano).btnChiudi_Caption, "&Chiudi");
    EXPECT_EQ(Testi_Cambio(TLingua::Inglese).lblInfo_Caption,
              "* To update exchange rates, please click inside the cells in the \"Exchange "
              "rate\" column and insert new values");
    // Memo_Righe is copied; the Italian memo has five lines, the second of them empty, while the
    // English one has four, so the counts differ by language.
    const auto Memo = Testi_EMail(TLingua::Italiano).Memo_Righe;
    ASSERT_EQ(Memo.size(), 5u);
    EXPECT_EQ(Memo[0], "E' gratuito: perch\u00e8 non lo consigli anche ai tuoi amici?");
    EXPECT_EQ(Memo[1], "");
    EXPECT_EQ(Testi_EMail(TLingua::Inglese).Memo_Righe.size(), 4u);
}

// Lookup is exact: a change of case or a trailing blank gives no language, as does the empty name.
TEST(Lingue, NamesAreComparedExactly) {
    EXPECT_EQ(Cerca_Lingua("Italiano (Italia)"), TLingua::Italiano);
    EXPECT_EQ(Cerca_Lingua("English (UK)"), TLingua::Inglese);
    EXPECT_EQ(Cerca_Lingua("english (uk)"), std::nullopt);
    EXPECT_EQ(Cerca_Lingua("English (UK) "), std::nullopt);
    EXPECT_EQ(Cerca_Lingua(""), std::nullopt);
}

// One case: the configured language value, the user's system language code, and the name the
// choice should return.
struct CasoLingua {
    const char* Configurata;
    const char* Utente;
    const char* Attesa;
};

class SceltaLingua : public testing::TestWithParam<CasoLingua> {};

TEST_P(SceltaLingua, Resolves) {
    EXPECT_EQ(Scegli_Lingua_Iniziale(GetParam().Configurata, GetParam().Utente), GetParam().Attesa);
}

// Only the exact value "System" is resolved against the user code: in these cases, codes beginning
// with "it" in either case, such as ITA, ITS and it_CH, give Italian, while ENG, de, a lone "i"
// and the empty code give English. Any other configured text, lowercase "system" and the unknown
// "Deutsch" included, is returned unchanged.
INSTANTIATE_TEST_SUITE_P(Casi, SceltaLingua,
                         testing::Values(CasoLingua{"System", "ITA", "Italiano (Italia)"},
                                         CasoLingua{"System", "ITS", "Italiano (Italia)"},
                                         CasoLingua{"System", "it", "Italiano (Italia)"},
                                         CasoLingua{"System", "it_CH", "Italiano (Italia)"},
                                         CasoLingua{"System", "ENG", "English (UK)"},
                                         CasoLingua{"System", "de", "English (UK)"},
                                         CasoLingua{"System", "i", "English (UK)"},
                                         CasoLingua{"System", "", "English (UK)"},
                                         CasoLingua{"system", "it", "system"},
                                         CasoLingua{"English (UK)", "it", "English (UK)"},
                                         CasoLingua{"Deutsch", "it", "Deutsch"}),
                         [](const testing::TestParamInfo<CasoLingua>& I) {
                             return NomeCaso(std::string(I.param.Configurata) + I.param.Utente,
                                             I.index);
                         });

// The message quotes the current language code exactly as passed.
TEST(Lingue, ErrorText) {
    EXPECT_EQ(Testo_Errore_Lingua("Deutsch"),
              "Errore 0 nel cambio lingua. Codice lingua attuale=\"Deutsch\"");
}

} // namespace
