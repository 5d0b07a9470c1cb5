// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessioneTasti.h"

#include "NomiTasti.h"
#include "core/Aritmetica.h"
#include "platform/FormatoImpostazioni.h"

#include <cstdio>

namespace {

// A byte that is not part of UTF-8 becomes U+FFFD: the line must stay JSON whatever the engine
// was given to show.
std::string JsonTesto(std::string_view Testo) {
    std::string Json = "\"";
    for (std::size_t I = 0; I < Testo.size();) {
        const char C = Testo[I];
        const std::size_t N = Sequenza_Utf8(Testo, I);
        if (C == '"' || C == '\\') {
            Json += '\\';
            Json += C;
        } else if (N == 0) {
            Json += "\\ufffd";
        } else if (static_cast<unsigned char>(C) < 0x20) {
            char Codice[8];
            std::snprintf(Codice, sizeof Codice, "\\u%04x", static_cast<unsigned char>(C));
            Json += Codice;
        } else {
            Json.append(Testo.substr(I, N));
            I += N;
            continue;
        }
        // Each escaped case consumes one byte, so after an invalid byte the next one is examined
        // afresh.
        ++I;
    }
    return Json + "\"";
}

std::string JsonCoppia(std::string_view A, std::string_view B) {
    return "[" + JsonTesto(A) + "," + JsonTesto(B) + "]";
}

// Names the window actions for the "action" field. Nessuna and Comando give nothing, so they never
// replace a name found earlier in the same key. Decimali carries its count, as in "decimals 3".
std::optional<std::string> NomeAzione(const TAzione& Azione) {
    switch (Azione.Tipo) {
    case TTipoAzione::Nessuna:
    case TTipoAzione::Comando: return std::nullopt;
    case TTipoAzione::Esci: return "exit";
    case TTipoAzione::ColorePrecedente: return "previous-scheme";
    case TTipoAzione::ColoreSuccessivo: return "next-scheme";
    case TTipoAzione::Minimizza: return "minimize";
    case TTipoAzione::PrimoPiano: return "top-most";
    case TTipoAzione::Nastro: return "tape";
    case TTipoAzione::InversioneCambio: return "exchange-inversion";
    case TTipoAzione::Opzioni: return "options";
    case TTipoAzione::Decimali: return "decimals " + std::to_string(Azione.Decimali);
    case TTipoAzione::Dimensione: return "next-size";
    case TTipoAzione::Aiuto: return "help";
    case TTipoAzione::Copia: return "copy";
    case TTipoAzione::Incolla: return "paste";
    case TTipoAzione::Taglia: return "cut";
    }
    return std::nullopt;
}

} // namespace

// The exchange table gets its default pairs before the pair and direction are set. The register
// lines are read from Cambio_ only after those settings and after the converter is attached.
TSessioneTasti::TSessioneTasti(const TOpzioniSessione& Opzioni) {
    Calcolatrice_.Separatori = Opzioni.Separatori;
    Calcolatrice_.Cifre_decimali = Opzioni.Cifre_decimali;
    Calcolatrice_.Percentuale_IVA = Opzioni.Percentuale_IVA;
    Calcolatrice_.Parole = Opzioni.Parole;
    for (int I = 0; I < NUMERO_CONVERSIONI; ++I)
        Cambio_.Conversioni.push_back(ConversionePredefinita(I));
    Cambio_.Conversione_si_no = Opzioni.Conversione_si_no;
    Cambio_.Numero_conversione = Opzioni.Numero_conversione;
    Cambio_.Tipo_conversione = Opzioni.Tipo_conversione;
    Calcolatrice_.ImpostaConvertitore(&Cambio_);
    Calcolatrice_.Righe_registro = Cambio_.RigheRegistro();
    Calcolatrice_.AzzeraInserimento(true);
    Calcolatrice_.AggiornaRegistro();
}

bool TSessioneTasti::Premi(std::string_view Token) {
    // These words are checked before key names, so they can never be read as keys. The session's
    // own clipboard stands in for the system one.
    if (Token == "copy") {
        Esegui({TTipoAzione::Copia});
        Esegui({TTipoAzione::Comando});
        UltimaAzione_ = "copy";
        return true;
    }
    if (Token.starts_with("paste=")) {
        // Everything after "paste=" replaces the clipboard before Incolla reads it, so "paste="
        // alone pastes empty text.
        Appunti_ = std::string(Token.substr(6));
        Esegui({TTipoAzione::Incolla});
        Esegui({TTipoAzione::Comando});
        UltimaAzione_ = "paste";
        return true;
    }
    // The keypad's decimal key types the decimal separator only when that separator is one byte. A
    // multi-byte separator falls back to '.'.
    const char KeypadDecimale =
        Calcolatrice_.Separatori.Decimale.size() == 1 ? Calcolatrice_.Separatori.Decimale[0] : '.';
    const std::optional<TTastoLetto> Tasto = LeggiTasto(Token, KeypadDecimale);
    if (!Tasto) return false;
    // Cleared only once the key is known, so an unknown token leaves the previous action in place.
    // When one key maps to several named actions, the last one is reported.
    UltimaAzione_.reset();
    for (const TAzione& Azione :
         AzioniTasto(Tasto->CodiceTasto, Tasto->Modificatori, Tasto->Carattere)) {
        Esegui(Azione);
        if (auto Nome = NomeAzione(Azione)) UltimaAzione_ = std::move(Nome);
    }
    return true;
}

void TSessioneTasti::Esegui(const TAzione& Azione) {
    // An arithmetic error is printed to stderr and the session continues, so one failing key does
    // not end the script; the JSON then shows whatever state the engine kept.
    try {
        switch (Azione.Tipo) {
        case TTipoAzione::Comando: Calcolatrice_.EseguiComando(Azione.Tasto, Azione.Codice); break;
        case TTipoAzione::InversioneCambio:
            // After the direction flips, the shown value is displayed again and the register lines
            // are read again from the exchange table.
            Cambio_.Inverti();
            Calcolatrice_.MostraValore(Calcolatrice_.Valore_visualizzato());
            Calcolatrice_.Righe_registro = Cambio_.RigheRegistro();
            Calcolatrice_.AggiornaRegistro();
            break;
        case TTipoAzione::Decimali: Calcolatrice_.ImpostaDecimali(Azione.Decimali); break;
        case TTipoAzione::Copia:
        // Here Taglia only copies the text into the clipboard, just as Copia does.
        case TTipoAzione::Taglia: Appunti_ = Calcolatrice_.TestoDaCopiare(); break;
        case TTipoAzione::Incolla: Calcolatrice_.IncollaTesto(Appunti_); break;
        default: break; // the other window actions are only reported
        }
    } catch (const ErroreAritmetico& Errore) {
        std::fprintf(stderr, "abaquo-keys: %s\n", Errore.what());
    }
}

// The fields always come in this order. "state" is the engine state as an integer. Register and
// tape rows are each written as an [amount, symbol] pair, and "action" is null when the last key
// named none.
std::string TSessioneTasti::Json() const {
    std::string Json = "{\"display\":" + JsonTesto(Calcolatrice_.Testo_risultato());
    const TLineaConversione& Linea = Calcolatrice_.Linea_conversione();
    Json += ",\"principal\":" + JsonTesto(Linea.ValPrinc);
    Json += ",\"converted\":" + JsonTesto(Linea.RisultatoConv);
    Json += ",\"secondary\":" + JsonTesto(Linea.ValSec);
    Json += ",\"copy\":" + JsonTesto(Calcolatrice_.TestoDaCopiare());
    Json += ",\"state\":" + std::to_string(static_cast<int>(Calcolatrice_.Stato()));
    Json += ",\"register\":[";
    bool Primo = true;
    for (const TRigaRegistro& Riga : Calcolatrice_.Registro()) {
        Json += (Primo ? "" : ",") + JsonCoppia(Riga.Importo, Riga.Simbolo);
        Primo = false;
    }
    Json += "],\"tape\":[";
    Primo = true;
    for (const TOperazione& Riga : Calcolatrice_.Operazioni()) {
        Json += (Primo ? "" : ",") +
                JsonCoppia(TestoImportoRiga(Riga, Calcolatrice_.Separatori), Riga.Simbolo);
        Primo = false;
    }
    Json += "],\"action\":" + (UltimaAzione_ ? JsonTesto(*UltimaAzione_) : std::string("null"));
    return Json + "}";
}
