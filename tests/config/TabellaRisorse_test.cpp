#include "config/TabellaRisorse.h"

#include <gtest/gtest.h>

namespace {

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
    EXPECT_EQ(T.Righe_errate, 0);
}

TEST(LeggiTabellaRisorse, BadEntriesAreCountedAndLeftOut) {
    const TTabellaRisorse T = Leggi_Tabella_Risorse("1001 A = \"1\"\n"
                                                    "x B = \"1\"\n"
                                                    "12C = \"1\"\n"
                                                    "3 D = \"\\q\"\n"
                                                    "4 E = \"1\"\n"
                                                    "4 E = \"2\"\n"
                                                    "99999999999999999999 F\n");
    EXPECT_EQ(T.Righe_errate, 6);
    ASSERT_EQ(T.Righe.size(), 1u);
    EXPECT_EQ(T.Righe.at(4), "E = \"1\"");
}

} // namespace
