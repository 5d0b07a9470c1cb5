// SPDX-License-Identifier: GPL-3.0-or-later
#include "Stampante.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

IStampante::~IStampante() = default;

// The style hint keeps a fixed-pitch fallback if the family is missing. Bold and italic are
// cleared because the system font may carry them.
QFont Font_Stampa() {
    const QString Courier = QStringLiteral("Courier New");
    QFont Font = QFontDatabase::hasFamily(Courier)
                     ? QFont(Courier)
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Font.setStyleHint(QFont::TypeWriter);
    Font.setPointSize(12);
    Font.setBold(false);
    Font.setItalic(false);
    return Font;
}

TEsitoStampa Scrivi_Righe(QPrinter& Stampante, const std::vector<TRigaStampa>& Righe,
                          const QFont& Font) {
    // The print system shows the application's display name as the job name.
    Stampante.setDocName(QGuiApplication::applicationDisplayName());
    QPainter Pittore;
    // begin fails when the printer or the output file cannot be opened, and then no line has been
    // written.
    if (!Pittore.begin(&Stampante)) return {STAMPA_NON_AVVIATA, 0};
    QFont Grassetto = Font;
    Grassetto.setBold(true);
    // Y and Altezza are both in printer device pixels, measured from the top of the printable
    // area.
    const int Altezza = Stampante.height();
    int Y = 0;
    int Scritte = 0;
    for (const TRigaStampa& Riga : Righe) {
        Pittore.setFont(Riga.Grassetto_on ? Grassetto : Font);
        const QFontMetrics Metrica = Pittore.fontMetrics();
        // A page always takes one line, so a line taller than the page cannot loop forever.
        if (Y > 0 && Y + Metrica.height() > Altezza) {
            if (!Stampante.newPage()) {
                Pittore.end();
                return {STAMPA_INTERROTTA, Scritte};
            }
            Y = 0;
        }
        // Text is drawn at its baseline, so adding ascent puts the top of the line at Y.
        Pittore.drawText(0, Y + Metrica.ascent(), Riga.Testo);
        // Checked after every line, so Scritte counts only lines drawn before the error.
        if (Stampante.printerState() == QPrinter::Error) {
            Pittore.end();
            return {STAMPA_INTERROTTA, Scritte};
        }
        ++Scritte;
        // The line advances by lineSpacing, which includes leading, while the fit test above uses
        // height.
        Y += Metrica.lineSpacing();
    }
    // end() finishes the job; if it fails, or the printer reports an error, the count of lines
    // drawn is still returned.
    if (!Pittore.end() || Stampante.printerState() == QPrinter::Error)
        return {STAMPA_NON_CHIUSA, Scritte};
    return {STAMPA_RIUSCITA, Scritte};
}

TStampanteQt::TStampanteQt() = default;
TStampanteQt::~TStampanteQt() = default;

bool TStampanteQt::Scegli_Stampante(QWidget* Finestra) {
    if (!Stampante_) Stampante_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog Dialogo(Stampante_.get(), Finestra);
    // The whole tape is one job: no page range or selection to offer.
    Dialogo.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                       QAbstractPrintDialog::PrintCollateCopies);
    return Dialogo.exec() == QDialog::Accepted;
}

TEsitoStampa TStampanteQt::Stampa(const std::vector<TRigaStampa>& Righe) {
    // Without an earlier Scegli_Stampante there is no printer, so the job does not start.
    if (!Stampante_) return {STAMPA_NON_AVVIATA, 0};
    return Scrivi_Righe(*Stampante_, Righe, Font_Stampa());
}
