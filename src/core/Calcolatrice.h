// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation engine: one command at a time through EseguiComando, the three states, number
// entry, the arithmetic on scaled amounts, the tape rows and the register rows. What it shows is a
// small display model (main figure, conversion line, register rows); drawing it is the window's.
// The conversion itself is done by the converter it is given.

#include "Importo.h"
#include "LineaConversione.h"
#include "Operazioni.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

enum class TStato { stRisultato = 1, stInserimento = 2, stOperatore = 3 };

inline constexpr std::uint16_t cmdBackspace = 8;
inline constexpr std::uint16_t cmdAggIVA = 33;
inline constexpr std::uint16_t cmdTogliIVA = 34;
inline constexpr std::uint16_t cmdCambioSegno = 35;

struct TRigaRegistro {
    std::string Importo;
    std::string Simbolo;
    int Indice = -1; // the row of the operation list shown, -1 for none
};

class TCalcolatrice {
public:
    // Settings that the settings store and the options window write directly.
    int Cifre_decimali = 2;
    Importo Percentuale_IVA = 20 * UNITA;
    TSeparatori Separatori;
    TParoleOperazioni Parole;
    int Righe_registro = 4; // 4 with the conversion line shown, 5 without

    void ImpostaConvertitore(const IConvertitore* Convertitore) { Convertitore_ = Convertitore; }

    // The one entry point: a key character or a command code, the other 0; both 0 is the null
    // command, which only runs the end-of-command steps.
    void EseguiComando(char Tasto, std::uint16_t Codice);

    // Takes V as the number being entered (the paste); the caller follows it with the null command.
    void InserisciValore(Importo V);
    // What copy and cut put on the clipboard: the displayed amount's shortest text.
    std::string TestoDaCopiare() const;
    // The paste of a clipboard text: taken only when it reads as an amount (InserisciValore);
    // anything else changes nothing. The caller follows it with the null command.
    void IncollaTesto(std::string_view Testo);
    // Stores V, rounds it to the decimals shown and refreshes the main figure and the conversion
    // line. Raises ErroreAritmetico when the decimals shown are out of range.
    void MostraValore(Importo V);
    void AzzeraInserimento(bool Entra);
    void ImpostaDecimali(int N);
    void SvuotaOperazioni();
    void AggiornaRegistro();

    void Registra(std::int32_t K, Importo V);
    void CorreggiUltima(std::int32_t K);
    std::string SimboloOperazione(std::int32_t K) const;

    TStato Stato() const { return Stato_; }
    Importo Valore_visualizzato() const { return Valore_visualizzato_; }
    Importo Valore_grezzo() const { return Valore_grezzo_; }
    Importo Operando() const { return Operando_; }
    char Operatore_sospeso() const { return Operatore_sospeso_; }
    int Cifre_digitate() const { return Cifre_digitate_; }
    int Cifre_visualizzate() const { return Cifre_visualizzate_; }
    const std::deque<TOperazione>& Operazioni() const { return Operazioni_; }

    const std::string& Testo_risultato() const { return Testo_risultato_; }
    const TLineaConversione& Linea_conversione() const { return Linea_; }
    const std::vector<TRigaRegistro>& Registro() const { return Registro_; }

private:
    void IniziaNumero();
    void Cifra(int D);
    void Separatore();
    void CancellaCifra();
    void Operatore(char Tasto);
    void Uguale();
    void Percentuale(Importo X0);
    void AggiungiIVA(Importo X0);
    void TogliIVA(Importo X0);
    void PrimaDellIVA(std::int32_t K, Importo X0);
    void CambiaSegno();
    void Cancella();
    void CalcolaSospeso();
    void Ripeti();
    void Recupera(const class ErroreAritmetico& Errore);
    bool SeparatoreDecimale(char Tasto) const;

    TStato Stato_ = TStato::stInserimento;
    Importo Valore_visualizzato_ = 0;
    Importo Valore_grezzo_ = 0;
    Importo Operando_ = 0;
    char Operatore_sospeso_ = 0;
    bool Virgola_on_ = false;
    Importo Peso_cifra_ = UNITA;
    int Cifre_digitate_ = 0;
    int Cifre_visualizzate_ = 2;
    int Segno_ = 1;
    char Tasto_precedente_ = 0;
    std::uint16_t Comando_precedente_ = 0;
    Importo Valore_precedente_ = 0;
    std::deque<TOperazione> Operazioni_;

    const IConvertitore* Convertitore_ = nullptr;
    std::string Testo_risultato_ = "0";
    TLineaConversione Linea_;
    std::vector<TRigaRegistro> Registro_;
};
