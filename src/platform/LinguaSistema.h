// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's language as a short code ("it", "en"...), for the "System" language choice.

#include <string>

std::string Lingua_Utente();
