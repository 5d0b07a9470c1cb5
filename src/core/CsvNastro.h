// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tape as a spreadsheet reads it: one line per tape row, the amount and the operation, quoted
// as RFC 4180 asks. Amounts are ungrouped with the regional decimal separator, and the fields are
// parted by ";" where that separator is "," (as spreadsheets of those regions expect), else by ",".

#include "Nastro.h"

#include <string>
#include <vector>

std::string TestoCsvNastro(const std::vector<TRigaNastro>& Righe, const TSeparatori& Sep);
