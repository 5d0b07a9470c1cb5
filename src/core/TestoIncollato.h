// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a pasted text as an amount. Unlike the cleaned parse it takes an amount grouped the way the
// locale shows it (so the display's own text pastes back whole), refuses two numbers pasted at once
// (spreadsheet cells), and reads an accountant's parentheses as a minus sign.

#include "TestiImporti.h"

#include <string_view>

// Codes as TestoInValore gives them; -7 also for a tab or line break between digits and for a
// sign inside parentheses.
TValoreLetto TestoIncollato(std::string_view T, const TSeparatori& Sep);
