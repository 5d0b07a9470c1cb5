// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A calculator without a window: the engine, the exchange table and a clipboard of its own, driven
// by key names the way the main window drives them by key events, and reported as one JSON line.

#include "conversion/Conversioni.h"
#include "core/Calcolatrice.h"
#include "core/MappaTasti.h"

#include <optional>
#include <string>
#include <string_view>

struct TOpzioniSessione {
    TSeparatori Separatori;
    int Cifre_decimali = 2;
    Importo Percentuale_IVA = 20 * UNITA;
    TParoleOperazioni Parole;
    int Conversione_si_no = 1;
    int Numero_conversione = 0;
    int Tipo_conversione = 1;
};

class TSessioneTasti {
public:
    explicit TSessioneTasti(const TOpzioniSessione& Opzioni);
    TSessioneTasti(const TSessioneTasti&) = delete;
    TSessioneTasti& operator=(const TSessioneTasti&) = delete;

    // One token: a key name with optional modifiers, "copy" or "paste=TEXT". False for an unknown
    // key name, which changes nothing.
    bool Premi(std::string_view Token);

    std::string Json() const;

private:
    void Esegui(const TAzione& Azione);

    TCalcolatrice Calcolatrice_;
    TCambio Cambio_;
    std::string Appunti_;
    std::optional<std::string> UltimaAzione_;
};
