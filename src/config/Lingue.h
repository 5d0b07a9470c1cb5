// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two interface languages, named by their display names (compared exactly), the start-up
// choice for "System", the language error text and the options window's language list.

#include <array>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view LINGUA_ITALIANO = "Italiano (Italia)";
inline constexpr std::string_view LINGUA_INGLESE = "English (UK)";
inline constexpr std::string_view LINGUA_DI_SISTEMA = "System";

enum class TLingua { Italiano, Inglese };

// The language of a name, or nothing when the name is neither of the two.
std::optional<TLingua> Cerca_Lingua(std::string_view Nome);

// "System" becomes Italian when the first two letters of the user's language are "it" in any case,
// English otherwise; any other value comes back unchanged.
std::string Scegli_Lingua_Iniziale(std::string_view Configurata, std::string_view LinguaUtente);

// The text for the error box when a window meets an unknown Lingua_attuale.
std::string Testo_Errore_Lingua(std::string_view Lingua_attuale);

// The options window's list, in its order.
inline constexpr std::array<std::string_view, 2> LINGUE_OPZIONI{LINGUA_ITALIANO, LINGUA_INGLESE};
