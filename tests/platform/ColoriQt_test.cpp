// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ColoriQt.h"

#include <gtest/gtest.h>

namespace {

QPalette Tavolozza() {
    QPalette P;
    P.setColor(QPalette::Button, QColor(1, 2, 3));
    P.setColor(QPalette::Base, QColor(4, 5, 6));
    P.setColor(QPalette::Text, QColor(7, 8, 9));
    P.setColor(QPalette::Highlight, QColor(10, 11, 12));
    return P;
}

// The expected colours show red read from the lowest byte; for example, 0x00FABD05 gives red 0x05
// = 5, green 0xBD = 189 and blue 0xFA = 250.
TEST(ColoreQt, RgbWithRedInTheLowestByte) {
    EXPECT_EQ(Colore_Qt(0x00FABD05, Tavolozza()), QColor(5, 189, 250));
    // A top byte of 0x02 still yields the plain RGB value from the lower three bytes, unlike the
    // top bytes 0x01 and 0xFF that the last test expects to be invalid.
    EXPECT_EQ(Colore_Qt(0x02B6F3F8, Tavolozza()), QColor(0xF8, 0xF3, 0xB6));
    EXPECT_EQ(Colore_Qt(0x00DC5F25, Tavolozza()), QColor(0x25, 0x5F, 0xDC));
    EXPECT_EQ(Colore_Qt(0x00000000, Tavolozza()), QColor(0, 0, 0));
}

// The palette maps BtnFace to Button, Window to Base, WindowText to Text, and Highlight to
// Highlight.
TEST(ColoreQt, SystemColoursFollowThePalette) {
    const QPalette P = Tavolozza();
    EXPECT_EQ(Colore_Qt(ColoreDiSistema(TColoreSistema::BtnFace), P), QColor(1, 2, 3));
    EXPECT_EQ(Colore_Qt(ColoreDiSistema(TColoreSistema::Window), P), QColor(4, 5, 6));
    EXPECT_EQ(Colore_Qt(ColoreDiSistema(TColoreSistema::WindowText), P), QColor(7, 8, 9));
    EXPECT_EQ(Colore_Qt(ColoreDiSistema(TColoreSistema::Highlight), P), QColor(10, 11, 12));
}

// clNone, clDefault, unknown top bytes and the two system-colour values listed here must each give
// an invalid QColor; printing C in hex names the value that failed.
TEST(ColoreQt, NoColourIsInvalid) {
    for (const TColore C : {clNone, clDefault, TColore{0x01000005}, TColore{0x80000019},
                            TColore{0x80000100}, TColore{0xFF000000}})
        EXPECT_FALSE(Colore_Qt(C, Tavolozza()).isValid()) << std::hex << C;
}

} // namespace
