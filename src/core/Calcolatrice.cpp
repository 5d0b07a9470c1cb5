// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calcolatrice.h"

#include "Aritmetica.h"
#include "TestiImporti.h"

namespace {

// Any key other than the four operators maps to opVuota.
std::int32_t CodiceOperatore(char Operatore) {
    switch (Operatore) {
    case '+': return opPiu;
    case '-': return opMeno;
    case '*': return opPer;
    case '/': return opDiviso;
    default: return opVuota;
    }
}

bool TastoOperatore(char Tasto) {
    return Tasto == '+' || Tasto == '-' || Tasto == '*' || Tasto == '/';
}

// Sinistro op Destro, evaluated left to right in extended precision; the quotient before the
// scaling, so that 0/0 and a division by zero are told apart.
Importo Applica(char Operatore, Importo Sinistro, Importo Destro) {
    const long double S = Esteso(Sinistro);
    const long double D = Esteso(Destro);
    switch (Operatore) {
    case '+': return InImporto(S + D);
    case '-': return InImporto(S - D);
    // The product of two scaled amounts carries the scale twice, so one factor is divided out.
    // Under a scale of 10000: 2.5 × 4 is 25000 × 40000 / 10000 = 100000, that is 10.
    case '*': return InImporto(S * D / 10000);
    // Dividing first lets Dividi raise its own error before any scaling. Example: 100000 / 40000 =
    // 2.5, times 10000 gives 25000, that is 2.5.
    default: return InImporto(Dividi(S, D) * 10000);
    }
}

// Altro, and any value outside the enumeration, fall through to the generic text.
const char* TestoErrore(TipoErroreAritmetico Tipo) {
    switch (Tipo) {
    case TipoErroreAritmetico::ArgomentoNonValido: return "< Argomento non valido >";
    case TipoErroreAritmetico::OperazioneNonValida: return "< Errore >";
    case TipoErroreAritmetico::Overflow: return "< Overflow >";
    case TipoErroreAritmetico::DivisioneZero: return "< Err: divisione per zero >";
    case TipoErroreAritmetico::Altro: break;
    }
    return "< errore >";
}

// The rate share of X, rounded to nearest and then to the decimals of results.
Importo QuotaPercentuale(Importo X, Importo Percentuale, int Decimali) {
    // X × rate / 100, with one scale factor removed. Example: X 200 (2000000) and rate 20 (200000)
    // give 4e11 / 100 / 10000 = 400000, that is 40, before ArrotondaValore trims it to Decimali.
    Importo Quota = InImporto(Esteso(X) * Esteso(Percentuale) / 100 / 10000);
    ArrotondaValore(Decimali, Quota);
    return Quota;
}

} // namespace

bool TCalcolatrice::SeparatoreDecimale(char Tasto) const {
    // '.' and ',' always count. A one-character user separator also counts, and the Tasto != 0
    // test keeps a NUL key from matching a NUL separator.
    return Tasto == '.' || Tasto == ',' ||
           (Tasto != 0 && Separatori.Decimale.size() == 1 && Tasto == Separatori.Decimale[0]);
}

void TCalcolatrice::EseguiComando(char Tasto, std::uint16_t Codice) {
    // X0 is taken before anything changes, so % and the IVA commands log the value shown when the
    // key was pressed.
    const Importo X0 = Valore_visualizzato_;
    if (Tasto == 'x')
        Tasto = '*';
    else if (Tasto == ':')
        Tasto = '/';
    try {
        if (Tasto >= '0' && Tasto <= '9')
            Cifra(Tasto - '0');
        else if (SeparatoreDecimale(Tasto))
            Separatore();
        else if (TastoOperatore(Tasto))
            Operatore(Tasto);
        else if (Tasto == '=')
            Uguale();
        else if (Tasto == '%')
            Percentuale(X0);
        else if (Tasto == ' ')
            Cancella();

        // A call carrying both a key and a command code applies the key first, and the code then
        // acts on the result.
        switch (Codice) {
        case cmdBackspace: CancellaCifra(); break;
        case cmdAggIVA: AggiungiIVA(X0); break;
        case cmdTogliIVA: TogliIVA(X0); break;
        case cmdCambioSegno: CambiaSegno(); break;
        default: break;
        }
    } catch (const ErroreAritmetico& Errore) {
        // An arithmetic error raised anywhere in the key or the command is handled here, and the
        // bookkeeping below still runs.
        Recupera(Errore);
    }
    // The aliased key is stored, so typing 'x' then '*' counts as the same operator repeated.
    Tasto_precedente_ = Tasto;
    Comando_precedente_ = Codice;
    Valore_precedente_ = Valore_visualizzato_;
    AggiornaRegistro();
}

// The pending operation is dropped and the error is logged with the value still shown. The state
// becomes stRisultato, so the next operator starts a new chain.
void TCalcolatrice::Recupera(const ErroreAritmetico& Errore) {
    Operando_ = 0;
    Operatore_sospeso_ = 0;
    Registra(opErrore, Valore_visualizzato_);
    AzzeraInserimento(false);
    Testo_risultato_ = TestoErrore(Errore.Tipo());
    Stato_ = TStato::stRisultato;
}

// With no pending operator the displayed value stays as typed, and only the number of shown
// decimals is reset.
void TCalcolatrice::CalcolaSospeso() {
    Cifre_visualizzate_ = Cifre_decimali;
    if (Operatore_sospeso_ != 0)
        MostraValore(Applica(Operatore_sospeso_, Operando_, Valore_visualizzato_));
}

// The displayed value comes first and Operando_ second, so repeating '+' after 5 + shows 10, then
// 15: each press adds the operand again.
void TCalcolatrice::Ripeti() {
    Cifre_visualizzate_ = Cifre_decimali;
    MostraValore(Applica(Operatore_sospeso_, Valore_visualizzato_, Operando_));
}

void TCalcolatrice::Operatore(char Tasto) {
    const std::int32_t K = CodiceOperatore(Tasto);
    const Importo X = Valore_visualizzato_;
    switch (Stato_) {
    case TStato::stRisultato:
        Registra(opVuota, 0);
        Registra(K, X);
        Operatore_sospeso_ = Tasto;
        Operando_ = X;
        Stato_ = TStato::stOperatore;
        break;
    case TStato::stInserimento:
        Registra(K, X);
        CalcolaSospeso();
        Operatore_sospeso_ = Tasto;
        Operando_ = X;
        Stato_ = TStato::stOperatore;
        break;
    case TStato::stOperatore:
        // When the same operator is pressed again, its operation repeats; a different operator
        // replaces the logged one through CorreggiUltima and becomes the pending one.
        if (Tasto_precedente_ == Tasto) {
            if (Operatore_sospeso_ == 0) break;
            Ripeti();
            Registra(CodiceOperatore(Operatore_sospeso_), Operando_);
        } else {
            Cifre_visualizzate_ = Cifre_decimali;
            CorreggiUltima(K);
            Operatore_sospeso_ = Tasto;
        }
        break;
    }
}

void TCalcolatrice::Uguale() {
    if (Stato_ == TStato::stInserimento) {
        CalcolaSospeso();
        Operando_ = Valore_visualizzato_;
        // Valore_precedente_ still holds the number just typed, because EseguiComando updates it
        // only after this call; that number is logged before the total.
        Registra(opUguale, Valore_precedente_);
        Registra(opTotale, Valore_visualizzato_);
    } else if (Stato_ == TStato::stOperatore) {
        CorreggiUltima(opUguale);
        Registra(opTotale, Valore_visualizzato_);
    }
    Stato_ = TStato::stRisultato;
    Operatore_sospeso_ = 0;
}

// Example: 200 + 10 % gives P = 20 and shows 220; after '*' or '/', only P (20) is shown. Outside
// entry the chain simply ends.
void TCalcolatrice::Percentuale(Importo X0) {
    if (Stato_ == TStato::stInserimento) {
        Registra(opPercentuale, X0);
        const Importo A = Operando_;
        const Importo P = QuotaPercentuale(Valore_visualizzato_, A, Cifre_decimali);
        if (Operatore_sospeso_ == '+' || Operatore_sospeso_ == '-') Registra(opUguale, P);
        Cifre_visualizzate_ = Cifre_decimali;
        switch (Operatore_sospeso_) {
        case '+': MostraValore(InImporto(Esteso(A) + Esteso(P))); break;
        case '-': MostraValore(InImporto(Esteso(A) - Esteso(P))); break;
        case '*':
        case '/': MostraValore(P); break;
        default: break;
        }
        Registra(opTotale, Valore_visualizzato_);
    }
    Stato_ = TStato::stRisultato;
    Operatore_sospeso_ = 0;
}

// Before an IVA step, a pending calculation is first resolved, or the logged operator is replaced,
// or a fresh log block is opened, according to the state.
void TCalcolatrice::PrimaDellIVA(std::int32_t K, Importo X0) {
    switch (Stato_) {
    case TStato::stInserimento:
        CalcolaSospeso();
        Registra(K, X0);
        break;
    case TStato::stOperatore: CorreggiUltima(K); break;
    case TStato::stRisultato:
        Registra(opVuota, 0);
        Registra(K, X0);
        break;
    }
}

// Example: 100 shown at rate 20 gives V = 20 and shows 120.
void TCalcolatrice::AggiungiIVA(Importo X0) {
    PrimaDellIVA(opPiu, X0);
    const Importo X = Valore_visualizzato_;
    const Importo V = QuotaPercentuale(X, Percentuale_IVA, Cifre_decimali);
    Registra(opAggIVA, V);
    Cifre_visualizzate_ = Cifre_decimali;
    MostraValore(InImporto(Esteso(X) + Esteso(V)));
    Registra(opTotale, Valore_visualizzato_);
    Stato_ = TStato::stRisultato;
    Operatore_sospeso_ = 0;
}

void TCalcolatrice::TogliIVA(Importo X0) {
    PrimaDellIVA(opMeno, X0);
    const Importo X = Valore_visualizzato_;
    Importo V = 0;
    // The rate plus 1000000 is rate + 100 units under a scale of 10000. At a rate of -100 that
    // divisor is zero, so V stays 0. Example: 120 at 20 gives a net of 1200000 × 100 / 1200000 ×
    // 10000 = 1000000, so V = 20.
    if (Percentuale_IVA != -100 * UNITA) {
        const long double Netto =
            Dividi(Esteso(X) * 100, Esteso(Percentuale_IVA) + 1000000.0L) * 10000;
        V = InImporto(Esteso(X) - Netto);
        ArrotondaValore(Cifre_decimali, V);
    }
    Registra(opTogliIVA, V);
    Cifre_visualizzate_ = Cifre_decimali;
    MostraValore(InImporto(Esteso(X) - Esteso(V)));
    Registra(opTotale, Valore_visualizzato_);
    Stato_ = TStato::stRisultato;
    Operatore_sospeso_ = 0;
}

void TCalcolatrice::CambiaSegno() {
    // The sign change is ignored right after an operator, because the value shown is the previous
    // operand.
    if (Stato_ == TStato::stOperatore) return;
    Segno_ = -Segno_;
    MostraValore(InImporto(Esteso(Valore_visualizzato_) * -1));
}

void TCalcolatrice::Cancella() {
    switch (Stato_) {
    case TStato::stRisultato:
        // In the result state, one space clears the entry. A second consecutive space also drops
        // the pending operation and logs a full clear.
        if (Tasto_precedente_ == ' ') {
            Operando_ = 0;
            Operatore_sospeso_ = 0;
            Registra(opVuota, 0);
            Registra(opCancellaTutto, 0);
        }
        AzzeraInserimento(false);
        break;
    case TStato::stInserimento:
        // A space with zero shown clears everything; with a non-zero value it clears only the
        // entry.
        if (Valore_visualizzato_ == 0) {
            AzzeraInserimento(false);
            Operando_ = 0;
            Operatore_sospeso_ = 0;
            Registra(opCancellaTutto, 0);
            Stato_ = TStato::stRisultato;
        } else {
            AzzeraInserimento(false);
        }
        break;
    case TStato::stOperatore:
        AzzeraInserimento(false);
        Operando_ = 0;
        Operatore_sospeso_ = 0;
        Registra(opCancellaTutto, 0);
        Stato_ = TStato::stRisultato;
        break;
    }
}
