// SPDX-License-Identifier: GPL-3.0-or-later
// The operation list (the tape) and the register rows refilled from its newest rows.

#include "Calcolatrice.h"
#include "TestiImporti.h"

#include <algorithm>

std::string TCalcolatrice::SimboloOperazione(std::int32_t K) const {
    return ::SimboloOperazione(K, Parole, Percentuale_IVA, Separatori);
}

void TCalcolatrice::Registra(std::int32_t K, Importo V) {
    while (Operazioni_.size() >= MASSIMO_OPERAZIONI)
        Operazioni_.pop_front();
    Operazioni_.push_back(
        {V, std::max(CifreSignificative(V), Cifre_decimali), K, SimboloOperazione(K)});
}

void TCalcolatrice::CorreggiUltima(std::int32_t K) {
    if (Operazioni_.empty()) return;
    Operazioni_.back().Codice_operazione = K;
    Operazioni_.back().Simbolo = SimboloOperazione(K);
}

void TCalcolatrice::SvuotaOperazioni() {
    Operazioni_.clear();
    Operando_ = 0;
    Operatore_sospeso_ = 0;
    AzzeraInserimento(false);
    // The next equals records the figure now shown, not the one before the tape was emptied.
    Valore_precedente_ = Valore_visualizzato_;
}

void TCalcolatrice::AggiornaRegistro() {
    const int Righe = std::max(Righe_registro, 0);
    const int Totale = static_cast<int>(Operazioni_.size());
    Registro_.assign(static_cast<std::size_t>(Righe), {});
    for (int I = 0; I < Righe; ++I) {
        const int J = Totale - Righe + I;
        if (J < 0) continue;
        TRigaRegistro& Riga = Registro_[static_cast<std::size_t>(I)];
        Riga.Indice = J;
        const TOperazione& Operazione = Operazioni_[static_cast<std::size_t>(J)];
        if (Operazione.Codice_operazione == opVuota) continue;
        Riga.Importo = TestoImportoRiga(Operazione, Separatori);
        Riga.Simbolo = Operazione.Simbolo;
    }
}
