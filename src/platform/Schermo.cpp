// SPDX-License-Identifier: GPL-3.0-or-later
#include "Schermo.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

ISchermo::~ISchermo() = default;

QRect TSchermoQt::Area() const {
    const QScreen* Primario = QGuiApplication::primaryScreen();
    // With no primary screen, for instance with no display, an area of 1024 by 768 at the origin
    // is returned.
    return Primario != nullptr ? Primario->geometry() : QRect(0, 0, 1024, 768);
}

int TSchermoQt::Punti_per_pollice() const {
    const QScreen* Primario = QGuiApplication::primaryScreen();
    // The logical density is rounded to the nearest integer, so 95.6 gives 96. With no screen the
    // result is 96.
    return Primario != nullptr ? static_cast<int>(std::lround(Primario->logicalDotsPerInch())) : 96;
}
