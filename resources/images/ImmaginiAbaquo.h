// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures live in a static library, whose resource initialiser the linker would drop: a
// program calls this once, before it loads any ":/abaquo/images/..." picture.

#include <QtCore/qglobal.h>

inline void Inizializza_Immagini() {
    Q_INIT_RESOURCE(abaquo_images);
}
