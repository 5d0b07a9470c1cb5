// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer as a line-by-line text device: the print dialog, then one job that writes each line
// below the previous one at the font's line height from the top left of the printable area, and
// starts a new page when the next line does not fit. No heading, footer or margin of our own.

#include <QFont>
#include <QString>

#include <memory>
#include <vector>

class QPrinter;
class QWidget;

struct TRigaStampa {
    QString Testo;
    bool Grassetto_on = false;
};

// Results of a job: 1 when every line was written, else why it stopped.
inline constexpr int STAMPA_RIUSCITA = 1;
inline constexpr int STAMPA_NON_AVVIATA = -1; // the printer or the file could not be opened
inline constexpr int STAMPA_INTERROTTA = -2;  // a line or a new page failed
inline constexpr int STAMPA_NON_CHIUSA = -3;  // the job could not be ended

struct TEsitoStampa {
    int Risultato = STAMPA_RIUSCITA;
    int Righe_Scritte = 0; // the line at which a failure stopped the job
};

class IStampante {
public:
    virtual ~IStampante();
    // The print dialog over the window; false when the user cancels it.
    virtual bool Scegli_Stampante(QWidget* Finestra) = 0;
    // One job on the printer chosen last.
    virtual TEsitoStampa Stampa(const std::vector<TRigaStampa>& Righe) = 0;
};

// "Courier New" at 12 points where the system has it, else the system's fixed-pitch font at 12.
QFont Font_Stampa();

// Writes the lines on a printer already set up (a CUPS printer or a PDF file), as one job.
TEsitoStampa Scrivi_Righe(QPrinter& Stampante, const std::vector<TRigaStampa>& Righe,
                          const QFont& Font);

class TStampanteQt final : public IStampante {
public:
    TStampanteQt();
    ~TStampanteQt() override;
    bool Scegli_Stampante(QWidget* Finestra) override;
    TEsitoStampa Stampa(const std::vector<TRigaStampa>& Righe) override;

private:
    // Made at the first print and kept for the run, so that the dialog offers the choice made
    // last; asking the print system for its printers at start-up would only slow the start.
    std::unique_ptr<QPrinter> Stampante_;
};
