// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 32-bit colour values of the schemes and the build configuration as Qt colours.

#include "config/Colori.h"

#include <QColor>
#include <QPalette>

// Plain and palette-relative values give their RGB (red in the lowest byte); system colours give
// the palette's colour for the matching role; clNone, clDefault and any other value give an
// invalid QColor, which means "leave the widget's own colour".
QColor Colore_Qt(TColore Colore, const QPalette& Tavolozza);
