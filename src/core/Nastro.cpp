// SPDX-License-Identifier: GPL-3.0-or-later
#include "Nastro.h"

#include "TestiImporti.h"

namespace {

TRigaNastro Riga(int Decimali, Importo Valore, std::string Simbolo, const TSeparatori& Sep) {
    TTestoFormattato Testo = FormattaValore(Decimali, Valore, Sep);
    // A row that cannot be formatted keeps its symbol but has no value, so the CSV export keeps
    // its "Non convertibile" text.
    if (Testo.Risultato != 1) return {"Non convertibile", std::move(Simbolo), std::nullopt, 0};
    return {std::move(Testo.Testo), std::move(Simbolo), Valore, Decimali};
}

} // namespace

std::vector<TRigaNastro> RigheNastro(const TCalcolatrice& C, bool Dopo_Pulizia) {
    const auto& Operazioni = C.Operazioni();
    std::vector<TRigaNastro> Righe;
    // Holds one row more for the current-value row appended last.
    Righe.reserve(Operazioni.size() + 1);
    for (const TOperazione& Operazione : Operazioni) {
        // Empty operations become rows with blank texts and no value.
        if (Operazione.Codice_operazione == opVuota)
            Righe.emplace_back();
        else
            Righe.push_back(
                Riga(Operazione.Decimali, Operazione.Valore, Operazione.Simbolo, C.Separatori));
    }
    if (C.Stato() != TStato::stRisultato && !Dopo_Pulizia)
        // The decimals the display shows: after "1 / 3 +" those of 0,33, not of the 3 typed last.
        Righe.push_back(Riga(C.Cifre_visualizzate(), C.Valore_visualizzato(), "", C.Separatori));
    else
        Righe.emplace_back();
    return Righe;
}
