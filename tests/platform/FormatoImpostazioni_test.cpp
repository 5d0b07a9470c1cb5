// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FormatoImpostazioni.h"

#include <gtest/gtest.h>

namespace {

// Each parameter is one raw value that must survive a write followed by a read.
class ValoreNelFile : public testing::TestWithParam<std::string> {};

// A second entry, "Dopo", follows in the same key, so a value that swallowed its line end or ran
// past its closing quote would also break the next entry. Pulito_on true means the reader met no
// bad line.
TEST_P(ValoreNelFile, ComesBackUnchanged) {
    TContenutoImpostazioni C;
    C.Imposta("Software\\Verlumi\\Abaquo\\Impostazioni", "Nome", GetParam());
    C.Imposta("Software\\Verlumi\\Abaquo\\Impostazioni", "Dopo", "x");
    const std::string Testo = Scrivi_Testo_Impostazioni(C);
    const TLetturaImpostazioni L = Leggi_Testo_Impostazioni(Testo);
    EXPECT_TRUE(L.Pulito_on) << Testo;
    const std::string* V = L.Contenuto.Cerca("Software\\Verlumi\\Abaquo\\Impostazioni", "Nome");
    ASSERT_NE(V, nullptr) << Testo;
    EXPECT_EQ(*V, GetParam()) << Testo;
    EXPECT_EQ(*L.Contenuto.Cerca("Software\\Verlumi\\Abaquo\\Impostazioni", "Dopo"), "x");
}

// The values cover surrounding spaces, quotes, characters with meaning in the file ('=', '#',
// '['), control bytes, escapes written literally, invalid and truncated UTF-8, and an embedded
// NUL. The NUL value is built with an explicit length of 7 because the literal would otherwise
// stop at \0.
INSTANTIATE_TEST_SUITE_P(Casi, ValoreNelFile,
                         testing::Values("", " 3 ", " ", "\"", "\"abc\"", "a\"", "a = b", "#x",
                                         "[x]", "1936,27", "Dollaro USA", "tab\tend", "a\nb",
                                         "cr\r\n", "back\\slash", "\\x41", "\xc3\xa8", "\xff\xfe",
                                         std::string("nul\0nul", 7), "\x01\x7f", "\xe2\x82", "x\t",
                                         "\ta"));

// Keys are written in the order of their first Imposta, with a blank line between sections. A
// second Imposta of Percentuale_IVA replaces "4,5" with "22" in its original place instead of
// appending it. " 3 " is written quoted so that its spaces survive.
TEST(FormatoImpostazioni, FileLooksAsAPersonWouldWriteIt) {
    TContenutoImpostazioni C;
    C.Imposta("Software\\Verlumi\\Abaquo\\Impostazioni", "Percentuale_IVA", "4,5");
    C.Imposta("Software\\Verlumi\\Abaquo\\ImpostazioniConversione_000", "Valuta_Primaria", "Eur");
    C.Imposta("Software\\Verlumi\\Abaquo\\Impostazioni", "Cifre_decimali", " 3 ");
    C.Imposta("Software\\Verlumi\\Abaquo\\Impostazioni", "Percentuale_IVA", "22");
    EXPECT_EQ(Scrivi_Testo_Impostazioni(C),
              "# Abaquo user settings, rewritten at every exit: [key] then name=value.\n"
              "\n"
              "[Software\\Verlumi\\Abaquo\\Impostazioni]\n"
              "Percentuale_IVA=22\n"
              "Cifre_decimali=\" 3 \"\n"
              "\n"
              "[Software\\Verlumi\\Abaquo\\ImpostazioniConversione_000]\n"
              "Valuta_Primaria=Eur\n");
}

// The text has a UTF-8 BOM, a ';' comment, CRLF endings, spaces around the section name and around
// '=', a leading tab, an empty value, a repeated name, a reopened section [K], a quoted empty
// value, and no newline after the last line.
TEST(FormatoImpostazioni, HandEditsAreRead) {
    const TLetturaImpostazioni L = Leggi_Testo_Impostazioni("\xEF\xBB\xBF; edited by hand\r\n"
                                                            "  [ K ]  \r\n"
                                                            "\tA = 1  \r\n"
                                                            "B=\r\n"
                                                            "A=2\r\n"
                                                            "[L]\n"
                                                            "A=3\n"
                                                            "[K]\n"
                                                            "C=\"\"");
    EXPECT_TRUE(L.Pulito_on);
    // A=1 and then A=2 in K: the later line wins.
    EXPECT_EQ(*L.Contenuto.Cerca("K", "A"), "2");
    EXPECT_EQ(*L.Contenuto.Cerca("K", "B"), "");
    EXPECT_EQ(*L.Contenuto.Cerca("K", "C"), "");
    EXPECT_EQ(*L.Contenuto.Cerca("L", "A"), "3");
    EXPECT_EQ(L.Contenuto.Cerca("K", "D"), nullptr);
    // Key lookups are case-sensitive, so "k" does not find "K".
    EXPECT_EQ(L.Contenuto.Cerca("k", "A"), nullptr);
}

// Nome becomes the test's name through the generator lambda, and Riga is the single bad line
// inserted into otherwise good text.
struct CasoRigaGuasta {
    const char* Nome;
    std::string Riga;
};

class RigaGuasta : public testing::TestWithParam<CasoRigaGuasta> {};

// The bad line sits between A=1 and a reopened [K], so the test checks two things: one bad line
// flags the whole file, and the lines both before and after it are still read.
TEST_P(RigaGuasta, MarksTheFileAndKeepsTheGoodLines) {
    const TLetturaImpostazioni L =
        Leggi_Testo_Impostazioni("[K]\nA=1\n" + GetParam().Riga + "\n[K]\nB=2\n");
    EXPECT_FALSE(L.Pulito_on);
    ASSERT_NE(L.Contenuto.Cerca("K", "A"), nullptr);
    EXPECT_EQ(*L.Contenuto.Cerca("K", "B"), "2");
}

// ValueTooLong uses 70000 bytes, which the test expects to be over LUNGHEZZA_MASSIMA_VALORE.
INSTANTIATE_TEST_SUITE_P(
    Casi, RigaGuasta,
    testing::Values(CasoRigaGuasta{"NoEquals", "garbage"}, CasoRigaGuasta{"EmptyName", "=1"},
                    CasoRigaGuasta{"BadEscape", "C=\\q"},
                    CasoRigaGuasta{"ShortHexEscape", "C=\\x4"},
                    CasoRigaGuasta{"TrailingBackslash", "C=a\\"},
                    CasoRigaGuasta{"ControlByte", std::string("C=a\x01", 4)},
                    CasoRigaGuasta{"NulByte", std::string("C=a\0b", 5)},
                    CasoRigaGuasta{"NotUtf8", "C=\xff"}, CasoRigaGuasta{"UnclosedSection", "[K"},
                    CasoRigaGuasta{"EmptySection", "[]"},
                    CasoRigaGuasta{"ValueTooLong", "C=" + std::string(70000, 'x')}),
    [](const testing::TestParamInfo<CasoRigaGuasta>& I) { return std::string(I.param.Nome); });

// A value before any section header has no key to belong to, so it counts as garbage, while the
// section after it is still read.
TEST(FormatoImpostazioni, ValueBeforeAnySectionIsGarbage) {
    const TLetturaImpostazioni L = Leggi_Testo_Impostazioni("A=1\n[K]\nB=2\n");
    EXPECT_FALSE(L.Pulito_on);
    EXPECT_EQ(*L.Contenuto.Cerca("K", "B"), "2");
}

// Keys must be non-empty, may not start with a space and may not contain a newline, but ']' is
// allowed. Names may not contain '=', start with '[' or '#', or end with a space. A value may be
// exactly LUNGHEZZA_MASSIMA_VALORE bytes long, and one byte more is rejected.
TEST(FormatoImpostazioni, WhatTheFileCanHold) {
    EXPECT_TRUE(Chiave_Valida("Software\\Verlumi\\Abaquo\\Ab]aquo\\Impostazioni"));
    EXPECT_FALSE(Chiave_Valida(""));
    EXPECT_FALSE(Chiave_Valida(" K"));
    EXPECT_FALSE(Chiave_Valida("K\nL"));
    EXPECT_TRUE(Nome_Valido("Ultima_pos_Left"));
    EXPECT_FALSE(Nome_Valido("a=b"));
    EXPECT_FALSE(Nome_Valido("[a"));
    EXPECT_FALSE(Nome_Valido("#a"));
    EXPECT_FALSE(Nome_Valido("a "));
    EXPECT_TRUE(Valore_Valido(std::string(LUNGHEZZA_MASSIMA_VALORE, 'x')));
    EXPECT_FALSE(Valore_Valido(std::string(LUNGHEZZA_MASSIMA_VALORE + 1, 'x')));
}

} // namespace
