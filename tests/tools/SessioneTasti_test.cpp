// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessioneTasti.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a session whose decimal separator is the given bytes, presses 1, 2 and Return, and
// returns the JSON. Each test can then see how those bytes are written inside the recorded text
// between 12 and 00.
std::string JsonCon(const std::string& Decimale) {
    TOpzioniSessione Opzioni;
    Opzioni.Separatori = {Decimale, "."};
    TSessioneTasti Sessione(Opzioni);
    for (const char* Tasto : {"1", "2", "Return"})
        EXPECT_TRUE(Sessione.Premi(Tasto));
    return Sessione.Json();
}

} // namespace

TEST(SessioneTastiJson, BytesThatAreNotUtf8AreEscaped) {
    const std::string Json = JsonCon("\xb2");
    EXPECT_EQ(Json.find('\xb2'), std::string::npos) << Json;
    EXPECT_NE(Json.find("[\"12\\ufffd00\",\"=\"]"), std::string::npos) << Json;
}

TEST(SessioneTastiJson, Utf8TextIsKeptAsItIs) {
    const std::string Json = JsonCon("\xe2\x80\xa2");
    EXPECT_NE(Json.find("[\"12\xe2\x80\xa2"
                        "00\",\"=\"]"),
              std::string::npos)
        << Json;
}
