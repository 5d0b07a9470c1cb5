#include "Nastro.h"

#include "TestiImporti.h"

std::vector<TRigaNastro> RigheNastro(const TCalcolatrice& C, bool Dopo_Pulizia) {
    const auto& Operazioni = C.Operazioni();
    std::vector<TRigaNastro> Righe;
    Righe.reserve(Operazioni.size() + 1);
    for (const TOperazione& Operazione : Operazioni) {
        if (Operazione.Codice_operazione == opVuota)
            Righe.emplace_back();
        else
            Righe.push_back({TestoImportoRiga(Operazione, C.Separatori), Operazione.Simbolo});
    }
    TRigaNastro& Corrente = Righe.emplace_back();
    if (C.Stato() != TStato::stRisultato && !Dopo_Pulizia) {
        // The decimals the display shows: after "1 / 3 +" those of 0,33, not of the 3 typed last.
        const TTestoFormattato Testo =
            FormattaValore(C.Cifre_visualizzate(), C.Valore_visualizzato(), C.Separatori);
        Corrente.Importo = Testo.Risultato == 1 ? Testo.Testo : "Non convertibile";
    }
    return Righe;
}
