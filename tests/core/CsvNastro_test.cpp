// SPDX-License-Identifier: GPL-3.0-or-later
#include "MotoreDiProva.h"
#include "core/CsvNastro.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Nome names the instantiated test, Separatori sets both the number format and the CSV field
// separator, and Atteso is the whole expected text.
struct TCasoCsv {
    const char* Nome;
    TSeparatori Separatori;
    const char* Atteso;
};

class CsvNastroTest : public testing::TestWithParam<TCasoCsv> {};

// Rows of every kind: grouped amounts, a total, the empty row between two calculations, an amount
// longer than the 20 characters the copy aligns to, and the number being worked on.
TEST_P(CsvNastroTest, OneLinePerRowUngroupedWithTheRegionalSeparators) {
    // Registra appends an amount of the largest Importo, 922337203685477,5807, which is longer
    // than 20 characters. Each row becomes amount, field separator, symbol and CRLF, with no
    // grouping. The empty row is a lone separator, and the number being typed ends the text with
    // an empty symbol.
    TMotoreDiProva M(GetParam().Separatori);
    M.Premi("1234,5+2=10+");
    M.C.Registra(opPiu, std::numeric_limits<Importo>::max());
    EXPECT_EQ(TestoCsvNastro(RigheNastro(M.C, false), M.C.Separatori), GetParam().Atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, CsvNastroTest,
    testing::Values(TCasoCsv{"Italian", SeparatoriItaliani,
                             "1234,50;+\r\n2,00;=\r\n1236,50;T\r\n;\r\n10,00;+\r\n"
                             "922337203685477,5807;+\r\n10,00;\r\n"},
                    TCasoCsv{"English", SeparatoriInglesi,
                             "1234.50,+\r\n2.00,=\r\n1236.50,T\r\n,\r\n10.00,+\r\n"
                             "922337203685477.5807,+\r\n10.00,\r\n"}),
    [](const testing::TestParamInfo<TCasoCsv>& Info) { return Info.param.Nome; });

// A field is quoted only if it holds the field separator, a double quote or a line break, and
// inner quotes are doubled. So "x,y" is quoted only under English separators, where the comma
// splits fields.
TEST(CsvNastro, FieldsHoldingSeparatorsQuotesOrLineBreaksAreQuoted) {
    const std::vector<TRigaNastro> Righe = {
        {"Non convertibile", "a;\"b\"", std::nullopt, 0},
        {"", "x,y", std::nullopt, 0},
        {"", "r\nq", std::nullopt, 0},
    };
    EXPECT_EQ(TestoCsvNastro(Righe, SeparatoriItaliani),
              "Non convertibile;\"a;\"\"b\"\"\"\r\n;x,y\r\n;\"r\nq\"\r\n");
    EXPECT_EQ(TestoCsvNastro(Righe, SeparatoriInglesi),
              "Non convertibile,\"a;\"\"b\"\"\"\r\n,\"x,y\"\r\n,\"r\nq\"\r\n");
}

} // namespace
