// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options window: VAT rate, decimals, colour scheme, language, confirmation on Esc, exchange
// handling and the five exchange pairs. There is no cancel. The pair, the pairs' names and rates,
// the scheme and the language change the main window's state at once; the rest is taken over
// when the window closes. The main window's refresh after closing is the main window's.

#include "core/Importo.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

struct TConfigurazione;
struct TImpostazioni;
struct TServizi;
class TCalcolatrice;
class TCambio;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QToolButton;
class TA_DBStringGrid;
class TA_EditCurr;
class THighlightLabel;
struct TColorazione;

// The main window's state this window reads and writes.
struct TStatoOpzioni {
    TCalcolatrice& Calcolatrice; // Percentuale_IVA, Cifre_decimali
    TCambio& Cambio;
    TImpostazioni& Impostazioni; // Tipo_colorazione, Lingua_attuale, Chiedi_conferma_esc
    const std::vector<TColorazione>& Colorazioni;
    const TConfigurazione& Configurazione;
    // Called after the user picked a language, so that the other windows follow at once.
    std::function<void()> Lingua_Cambiata;
    // The main window's opening of a web page, with its error boxes.
    std::function<void(const QString&)> Apri_Pagina_Web;
};

class TfrmCalcolatriceCambio : public QDialog {
    Q_OBJECT
public:
    TfrmCalcolatriceCambio(TServizi& Servizi, TStatoOpzioni Stato, QWidget* parent);
    ~TfrmCalcolatriceCambio() override;

    bool Imposta_Lingua();
    void Imposta_dbsgCambi();

    void done(int Risultato) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* Oggetto, QEvent* Evento) override;

private:
    // Building the widgets and the grid's handlers (FCalcolatriceCambioGriglia.cpp).
    void Crea_Componenti();
    void Crea_Griglia();
    void dbsgCambiDrawCell(int ACol, int ARow, const QRect& Rect);
    void dbsgCambiClick();
    void dbsgCambiGetEditText(int ACol, int ARow, QString& Value);
    void dbsgCambiSetEditText(int ACol, int ARow, const QString& Value);

    void FormShow();
    void FormCloseQuery();
    void editIVAChangeFiltroUtente(const QString& Text_New, bool& Accettabile_on,
                                   Importo& Valore_out);
    void chkConversioneClick();
    void cboColorazioniChange(int Indice);
    void cboLingueChange(int Indice);
    void Adatta_chkConfermaESC();
    void Adatta_Etichette();

    TServizi& Servizi_;
    TStatoOpzioni Stato_;
    bool Mostra_on_ = false; // while the window is being prepared for showing
    std::array<QString, 4> Intestazioni_;

    QWidget* pnlGen = nullptr;
    QLabel* lblIva = nullptr;
    TA_EditCurr* editIVA = nullptr;
    QLabel* lblPercIVA = nullptr;
    QLabel* lblCifreDec = nullptr;
    QComboBox* cboCifreDec = nullptr;
    QLabel* lblColorazioni = nullptr;
    QComboBox* cboColorazioni = nullptr;
    QCheckBox* chkConversione = nullptr;
    QLabel* lblCambi = nullptr;
    TA_DBStringGrid* dbsgCambi = nullptr;
    QLabel* lblInfo = nullptr;
    QCheckBox* chkConfermaESC = nullptr;
    QLabel* lblLingua = nullptr;
    QComboBox* cboLingue = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* lblVersione = nullptr;
    THighlightLabel* hglVerlumi = nullptr;
    QToolButton* btnChiudi = nullptr;
};
