// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's regional decimal and thousands separators, handed to the engine as plain values.

#include "core/Importo.h"

TSeparatori Separatori_Sistema();
