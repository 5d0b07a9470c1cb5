// SPDX-License-Identifier: GPL-3.0-or-later
#include "Separatori.h"

#include <QLocale>

TSeparatori Separatori_Sistema() {
    const QLocale Locale = QLocale::system();
    TSeparatori Sep{Locale.decimalPoint().toStdString(), Locale.groupSeparator().toStdString()};
    // The engine needs two different, non-empty separators.
    if (Sep.Decimale.empty()) Sep.Decimale = ".";
    // With decimal "," and thousands empty or also ",", the thousands separator becomes "."; with
    // decimal "." it becomes ",".
    if (Sep.Migliaia.empty() || Sep.Migliaia == Sep.Decimale)
        Sep.Migliaia = Sep.Decimale == "," ? "." : ",";
    return Sep;
}
