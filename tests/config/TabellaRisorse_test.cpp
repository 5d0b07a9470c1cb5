// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/TabellaRisorse.h"

#include <gtest/gtest.h>

namespace {

// Comment lines and blank lines make no entry and no message, so five of the seven lines survive.
// Each kept line is an id, a space or tab, then text in which \r\n becomes a real CR LF and a
// double backslash becomes one backslash. The CR that ends a CRLF line is dropped. An id with
// nothing after it, or with only a trailing space at the end of the input, maps to the empty
// string.
TEST(LeggiTabellaRisorse, EntriesEscapesAndSkippedLines) {
    const TTabellaRisorse T = Leggi_Tabella_Risorse("# comment\r\n"
                                                    "\n"
                                                    "96 A = \"1\"\\r\\n\r\n"
                                                    "0\tB= \"x\\\\y\"\n"
                                                    "1000 C =  \"\"\n"
                                                    "5\n"
                                                    "7 ");
    ASSERT_EQ(T.Righe.size(), 5u);
    EXPECT_EQ(T.Righe.at(96), "A = \"1\"\r\n");
    EXPECT_EQ(T.Righe.at(0), "B= \"x\\y\"");
    EXPECT_EQ(T.Righe.at(1000), "C =  \"\"");
    EXPECT_EQ(T.Righe.at(5), "");
    EXPECT_EQ(T.Righe.at(7), "");
    EXPECT_TRUE(T.Messaggi.empty());
}

// Every bad line is left out and reported in reading order. A bad id covers one past 1000, a
// non-number, an id glued to its text and a number too large to read. An unknown escape such as \q
// drops the whole line. When an id repeats, the first text stays and the later line is the one
// reported, so only id 4 survives here, holding "E = \"1\"".
TEST(LeggiTabellaRisorse, BadEntriesAreLeftOutEachWithItsMessageInReadingOrder) {
    const TTabellaRisorse T = Leggi_Tabella_Risorse("1001 A = \"1\"\n"
                                                    "x B = \"1\"\n"
                                                    "12C = \"1\"\n"
                                                    "3 D = \"\\q\"\n"
                                                    "4 E = \"1\"\n"
                                                    "4 E = \"2\"\n"
                                                    "99999999999999999999 F\n");
    const std::vector<std::string> Attesi = {
        "Riga della configurazione scartata (id mancante o fuori da 0..1000): 1001 A = \"1\"",
        "Riga della configurazione scartata (id mancante o fuori da 0..1000): x B = \"1\"",
        "Riga della configurazione scartata (id mancante o fuori da 0..1000): 12C = \"1\"",
        "Riga della configurazione scartata (sequenza di escape non valida): 3 D = \"\\q\"",
        "Riga della configurazione scartata (id ripetuto): 4 E = \"2\"",
        "Riga della configurazione scartata (id mancante o fuori da 0..1000): "
        "99999999999999999999 F",
    };
    EXPECT_EQ(T.Messaggi, Attesi);
    ASSERT_EQ(T.Righe.size(), 1u);
    EXPECT_EQ(T.Righe.at(4), "E = \"1\"");
}

} // namespace
