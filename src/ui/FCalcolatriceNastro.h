// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tape window: the whole operation list as a paper tape, with the number being worked on as a
// bold last row; it clears the tape, copies it to the clipboard, prints it, saves it to a file and
// takes one row's amount back into the display. Modal over the main window, which hands it the
// engine and the current language and refreshes itself afterwards.

#include "core/Nastro.h"

#include <QDialog>

#include <string>
#include <vector>

struct TServizi;
class TCalcolatrice;
class TA_DBStringGrid;
class QAction;
class QKeyEvent;
class QToolButton;
struct TTestiNastro;

class TfrmCalcolatriceNastro : public QDialog {
    Q_OBJECT
public:
    TfrmCalcolatriceNastro(TServizi& Servizi, TCalcolatrice& Calcolatrice,
                           const std::string& Lingua_attuale, QWidget* Principale);
    ~TfrmCalcolatriceNastro() override;

    // Places the window over the main window and shows it modally: 1 once it is closed, or -1
    // after the language error, when the program has to end.
    int Mostra();

    bool Imposta_Lingua();
    void Riempi_Nastro(bool Dopo_Pulizia);

    void btnPulisciClick();
    void btnCopiaClick();
    void btnStampaClick();
    void btnChiudiClick();
    // Asks for a file and writes the tape there: the copy's text, or CSV for a .csv file.
    void Salva();
    // Takes the amount of row R into the display, as a paste does, and closes the window; a row
    // without an amount changes nothing.
    void Riusa_Riga(int R);

    // The tape as the clipboard gets it: rows right-aligned to 20 characters, CR LF between them.
    QString Testo_Nastro() const;

protected:
    bool eventFilter(QObject* Oggetto, QEvent* Evento) override;

private:
    void Crea_Componenti();
    QToolButton* Pulsante(const char* Nome, const char* Immagine, const QRect& Posto);
    void FormKeyDown(QKeyEvent* e);
    bool Acceleratore(QChar Lettera);
    bool Doppio_Click(QObject* Oggetto, QEvent* Evento);
    void dbsgOperDrawCell(int ACol, int ARow, const QRect& Rect);
    QPoint Posizione() const;

    TServizi& Servizi_;
    TCalcolatrice& Calcolatrice_;
    const std::string& Lingua_attuale_;

    TA_DBStringGrid* dbsgOper = nullptr;
    QToolButton* btnPulisci = nullptr;
    QToolButton* btnCopia = nullptr;
    QToolButton* btnStampa = nullptr;
    QToolButton* btnChiudi = nullptr;
    QAction* actSalva = nullptr;

    const TTestiNastro* Testi_ = nullptr;
    std::vector<TRigaNastro> Righe_; // the rows shown, with their amounts
};
