// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An engine set up as the main window sets it up, driven by a compact key script:
// digits and . , + - * / x : = % as typed; _ clear entry; B delete last digit; U add VAT;
// D remove VAT; S change sign; Fn decimals n (F5..F9); Z empty the tape.

#include "conversion/Conversioni.h"
#include "core/Calcolatrice.h"

#include <string>
#include <string_view>
#include <vector>

inline const TSeparatori SeparatoriItaliani{",", "."};
inline const TSeparatori SeparatoriInglesi{".", ","};

class TMotoreDiProva {
public:
    explicit TMotoreDiProva(const TSeparatori& Sep = SeparatoriItaliani, int Decimali = 2) {
        for (int I = 0; I < NUMERO_CONVERSIONI; ++I)
            Cambio.Conversioni.push_back(ConversionePredefinita(I));
        C.Separatori = Sep;
        C.Cifre_decimali = Decimali;
        C.ImpostaConvertitore(&Cambio);
        C.Righe_registro = Cambio.RigheRegistro();
        C.AzzeraInserimento(true);
        C.AggiornaRegistro();
    }
    TMotoreDiProva(const TMotoreDiProva&) = delete;
    TMotoreDiProva& operator=(const TMotoreDiProva&) = delete;

    void Premi(std::string_view Script) {
        for (std::size_t I = 0; I < Script.size(); ++I) {
            switch (const char T = Script[I]) {
            case '_': C.EseguiComando(' ', 0); break;
            case 'B': C.EseguiComando(0, cmdBackspace); break;
            case 'U': C.EseguiComando(0, cmdAggIVA); break;
            case 'D': C.EseguiComando(0, cmdTogliIVA); break;
            case 'S': C.EseguiComando(0, cmdCambioSegno); break;
            case 'F': C.ImpostaDecimali(Script[++I] - '0'); break;
            case 'Z': C.SvuotaOperazioni(); break;
            default: C.EseguiComando(T, 0); break;
            }
        }
    }

    // The tape as "amount|symbol" rows joined by blanks.
    std::string Nastro() const {
        std::string Testo;
        for (const TOperazione& Riga : C.Operazioni()) {
            if (!Testo.empty()) Testo += ' ';
            Testo += TestoImportoRiga(Riga, C.Separatori) + "|" + Riga.Simbolo;
        }
        return Testo;
    }

    std::string Registro() const {
        std::string Testo;
        for (const TRigaRegistro& Riga : C.Registro()) {
            if (!Testo.empty()) Testo += ' ';
            Testo += Riga.Importo + "|" + Riga.Simbolo;
        }
        return Testo;
    }

    TCambio Cambio;
    TCalcolatrice C;
};
