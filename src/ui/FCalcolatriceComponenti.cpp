// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's widgets, at their places and sizes at 96 dots per inch.

#include "FCalcolatrice.h"
#include "Global.h"
#include "Immagine.h"
#include "Immagini.h"
#include "Tastiera.h"

#include "components/A_DBStringGrid.h"
#include "components/EtichettaAdattata.h"
#include "components/HighlightLabel.h"
#include "core/Calcolatrice.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include <cmath>

namespace {

// Builds the calculator window's widgets at fixed pixel places. Crea_Componenti sizes the window
// and creates pnlGen, which the three builders below all use as parent. It then calls Crea_Display
// for the bordered display (icon bar, register grid, result and conversion labels, hidden splash),
// Crea_Tastiera for one tool button per entry of the Pulsanti_Tastiera table, and
// Crea_Icone_Finestra for the link label, window-state icons and divider. Each key button is
// stored in Pulsanti_ under its object name, which is how Pulsante reaches it later. The display,
// its labels and the link pass their events through the window's eventFilter.
TEtichettaAdattata* Etichetta(QWidget* Padre, const char* Nome, int Punti, bool Grassetto,
                              const char* Testo) {
    auto* Label = new TEtichettaAdattata(Padre);
    Label->setObjectName(Nome);
    Label->Imposta_Carattere(Carattere_Finestra(Punti, Grassetto));
    Label->Imposta_Testo(Testo);
    // Every label made here is right-aligned, so a figure grows leftwards from the edge next to
    // its currency label.
    Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // On the display's window-coloured background Qt would pick the Text role; the colour
    // schemes set WindowText.
    Label->setForegroundRole(QPalette::WindowText);
    return Label;
}

TImmagine* Icona(QWidget* Padre, const char* Nome, QRect Posto, bool Mano = true) {
    auto* Icona = new TImmagine(Padre);
    Icona->setObjectName(Nome);
    Icona->setGeometry(Posto);
    // The image is looked up by the same name given as the object name and drawn at the size of
    // Posto.
    Mostra_Immagine(Icona, Nome, Posto.size());
    // Every call in this file keeps the default, so each icon shows the pointing-hand cursor.
    if (Mano) Icona->setCursor(Qt::PointingHandCursor);
    return Icona;
}

} // namespace

void TfrmCalcolatrice::Crea_Componenti() {
    setObjectName("frmCalcolatrice");
    setWindowTitle("Calcolatrice");
    setFont(Carattere_Finestra(8, false));
    // The window is a fixed 467 by 218. pnlGen takes the top 117 pixels from y 2, and the banner
    // takes the bottom 62 from y 156, since 156 + 62 = 218.
    setFixedSize(467, 218);

    pnlGen = new QWidget(this);
    pnlGen->setObjectName("pnlGen");
    pnlGen->setGeometry(0, 2, 469, 117);

    // The three builders parent their widgets to pnlGen, so it has to exist before they run.
    Crea_Display();
    Crea_Tastiera();
    Crea_Icone_Finestra();

    imgBanner = new TImmagine(this);
    imgBanner->setObjectName("imgBanner");
    imgBanner->setGeometry(0, 156, 467, 62);
    imgBanner->setAlignment(Qt::AlignCenter);
    imgBanner->setCursor(Qt::PointingHandCursor);
    // A click on the banner opens the address held in Configurazione.LINK_BANNER through
    // Apri_Pagina_Web.
    connect(imgBanner, &TImmagine::Click, this,
            [this] { Apri_Pagina_Web(QString::fromStdString(Configurazione.LINK_BANNER)); });

    // Only the interval and the handler are set here; nothing in this file starts the timer.
    Timer.setInterval(INTERVALLO_TIMER_MS);
    connect(&Timer, &QTimer::timeout, this, &TfrmCalcolatrice::TimerTimer);
}

void TfrmCalcolatrice::Crea_Display() {
    pnlRisultato = new QFrame(pnlGen);
    pnlRisultato->setObjectName("pnlRisultato");
    pnlRisultato->setFrameStyle(QFrame::Box | QFrame::Plain);
    pnlRisultato->setLineWidth(1);
    pnlRisultato->setGeometry(2, 0, 303, 100);
    pnlRisultato->setAutoFillBackground(true);
    pnlRisultato->setBackgroundRole(QPalette::Base);
    pnlRisultato->setFont(Carattere_Finestra(10, true));
    // Strong focus lets the display take keyboard focus, and the filter hands its events to the
    // window's eventFilter.
    pnlRisultato->setFocusPolicy(Qt::StrongFocus);
    pnlRisultato->installEventFilter(this);

    pnlIcone = new QFrame(pnlRisultato);
    pnlIcone->setObjectName("pnlIcone");
    // The icon bar sits inside the display's 1-pixel border, 98 high. Its five 16-pixel icons are
    // placed 19 pixels apart from y 2: at 2, 21, 40, 59 and 78.
    pnlIcone->setGeometry(1, 1, 20, 98);
    pnlIcone->setAutoFillBackground(true);
    pnlIcone->setBackgroundRole(QPalette::Button);
    imgNastro = Icona(pnlIcone, "imgNastro", {2, 2, 16, 16});
    imgCopia = Icona(pnlIcone, "imgCopia", {2, 21, 16, 16});
    imgIncolla = Icona(pnlIcone, "imgIncolla", {2, 40, 16, 16});
    imgMail = Icona(pnlIcone, "imgMail", {2, 59, 16, 16});
    imgCambioConv = Icona(pnlIcone, "imgCambioConv", {2, 78, 16, 16});
    // After copying, Esegui_Comando is called with no character and no code, the same as after
    // pasting.
    const auto CopiaIcona = [this] {
        Copia();
        Esegui_Comando(0, 0);
    };
    // Both signals run the copy, so a double click on the icon copies as well.
    connect(imgCopia, &TImmagine::Click, this, CopiaIcona);
    connect(imgCopia, &TImmagine::DoppioClick, this, CopiaIcona);
    connect(imgIncolla, &TImmagine::Click, this, [this] {
        Incolla();
        Esegui_Comando(0, 0);
    });
    // imgNastro and imgCambioConv also answer both a click and a double click with the same
    // handler.
    connect(imgNastro, &TImmagine::Click, this, &TfrmCalcolatrice::imgNastroClick);
    connect(imgNastro, &TImmagine::DoppioClick, this, &TfrmCalcolatrice::imgNastroClick);
    connect(imgCambioConv, &TImmagine::Click, this, &TfrmCalcolatrice::imgCambioConvClick);
    connect(imgCambioConv, &TImmagine::DoppioClick, this, &TfrmCalcolatrice::imgCambioConvClick);

    dbsgRegInt = new TA_DBStringGrid(pnlRisultato);
    dbsgRegInt->setObjectName("dbsgRegInt");
    // The grid starts at x 20, right of the icon bar. Its columns of 229 and 49 pixels fill 278 of
    // its 279-pixel width, and three 14-pixel rows fit its 54-pixel height until
    // Imposta_Display_Cambio resets the rows and the height.
    dbsgRegInt->setGeometry(20, 0, 279, 54);
    dbsgRegInt->setBorder(false);
    dbsgRegInt->setScrollBars(TBarreScorrimento::Nessuna);
    dbsgRegInt->setGridLineWidth(0);
    dbsgRegInt->setFixedRows(0);
    dbsgRegInt->setFixedCols(0);
    dbsgRegInt->setOptions(TOpzioneGriglia::RowSelect);
    dbsgRegInt->setColCount(2);
    dbsgRegInt->setRowCount(3);
    dbsgRegInt->setDefaultRowHeight(14);
    dbsgRegInt->setColWidth(0, 229);
    dbsgRegInt->setColWidth(1, 49);
    dbsgRegInt->setFont(Carattere_Finestra(8, false));
    // With default drawing off, every cell is painted by OnDrawCell, which hands off to
    // dbsgRegIntDrawCell.
    dbsgRegInt->setDefaultDrawing(false);
    dbsgRegInt->setFocusPolicy(Qt::NoFocus);
    dbsgRegInt->Colore_Testo_Sel = QColor(0x3F, 0x04, 0x04); // 263423 as a colour value
    dbsgRegInt->Colore_Back_Sel = Qt::black;
    dbsgRegInt->Colonna_espansa = 1;
    dbsgRegInt->OnDrawCell = [this](TStringGrid*, int ACol, int ARow, const QRect& Rect,
                                    TStatiCella) { dbsgRegIntDrawCell(ACol, ARow, Rect); };
    // A double click on the register changes the window size through Cambia_Dimensione.
    dbsgRegInt->OnDblClick = [this](TStringGrid*) { Cambia_Dimensione(); };

    lblRisultato = Etichetta(pnlRisultato, "lblRisultato", 12, true, "0");
    // lblRisultato is as wide as the grid's first column, 229 pixels, and the currency labels
    // start at x 255. Imposta_Display_Cambio later moves the top pair up or down.
    lblRisultato->setGeometry(22, 55, 229, 20);
    lblRisultato->setAutoFillBackground(true);
    lblValPrinc = Etichetta(pnlRisultato, "lblValPrinc", 9, false, "Lire");
    lblValPrinc->setGeometry(255, 59, 46, 16);
    lblRisultatoConv = Etichetta(pnlRisultato, "lblRisultatoConv", 8, false, "(0 Euro)");
    lblRisultatoConv->setGeometry(22, 77, 229, 14);
    lblValSec = Etichetta(pnlRisultato, "lblValSec", 8, false, "Euro");
    lblValSec->setGeometry(255, 77, 44, 14);
    // The grey palette is copied from lblRisultatoConv and given to lblValSec too, so the whole
    // conversion line stays grey until a colour scheme sets its own colour.
    QPalette Grigio = lblRisultatoConv->palette();
    Grigio.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    lblRisultatoConv->setPalette(Grigio);
    lblValSec->setPalette(Grigio);
    // These four labels feed the window's eventFilter, like the display panel itself.
    for (QLabel* Label : {lblRisultato, lblValPrinc, lblRisultatoConv, lblValSec})
        Label->installEventFilter(this);

    // The splash panel has a white background and starts hidden; imgSplash gets no geometry here.
    pnlSplash = new QFrame(pnlRisultato);
    pnlSplash->setObjectName("pnlSplash");
    pnlSplash->setGeometry(33, 24, 90, 52);
    pnlSplash->setAutoFillBackground(true);
    pnlSplash->setBackgroundRole(QPalette::Window);
    QPalette Bianco = pnlSplash->palette();
    Bianco.setColor(QPalette::Window, Qt::white);
    pnlSplash->setPalette(Bianco);
    imgSplash = new QLabel(pnlSplash);
    imgSplash->setObjectName("imgSplash");
    imgSplash->setAlignment(Qt::AlignCenter);
    pnlSplash->hide();
}

void TfrmCalcolatrice::Crea_Tastiera() {
    pnlTastiera = new QWidget(pnlGen);
    pnlTastiera->setObjectName("pnlTastiera");
    pnlTastiera->setGeometry(308, 0, 160, 101);
    // Each table entry supplies its button's object name, place, width and kind; the height always
    // comes from ALTEZZA_PULSANTE.
    for (const TPulsanteTastiera& Voce : Pulsanti_Tastiera()) {
        auto* Bottone = new QToolButton(pnlTastiera);
        Bottone->setObjectName(Voce.Nome);
        Bottone->setAutoRaise(true);
        Bottone->setFocusPolicy(Qt::NoFocus);
        Bottone->setGeometry(Voce.Left, Voce.Top, Voce.Width, ALTEZZA_PULSANTE);
        // A button with a caption shows text, bold only for "=": "=" is bold and "7" is regular. A
        // captionless button gets an icon named after itself, unless it is a code button other
        // than backspace and change-sign.
        if (*Voce.Caption != '\0') {
            Bottone->setText(Voce.Caption);
            Bottone->setFont(Carattere_Finestra(8, Voce.Caption == std::string_view("=")));
        } else if (Voce.Tipo != TTipoPulsante::Codice || Voce.Codice == cmdBackspace ||
                   Voce.Codice == cmdCambioSegno) {
            // The VAT buttons get their faces with the language.
            Bottone->setIcon(Icona_Programma(Voce.Nome));
            Bottone->setIconSize({16, 16});
        }
        // The handler keeps a pointer to the table entry, so the table returned by
        // Pulsanti_Tastiera must outlive the buttons.
        const TPulsanteTastiera* V = &Voce;
        connect(Bottone, &QToolButton::clicked, this, [this, V, Bottone] {
            switch (V->Tipo) {
            case TTipoPulsante::Carattere: // btn7Click
                // A character button sends the first character of its own text as Latin-1, so the
                // button showing "7" sends '7' with code 0.
                Esegui_Comando(Bottone->text().at(0).toLatin1(), 0);
                break;
            case TTipoPulsante::Tasto: Esegui_Comando(V->Tasto, 0); break;
            case TTipoPulsante::Codice: Esegui_Comando(0, V->Codice); break;
            case TTipoPulsante::Opzioni: Esegui_Azione({TTipoAzione::Opzioni}); break;
            case TTipoPulsante::Guida: Apri_Guida(); break;
            }
        });
        // Because operator[] is used, a second entry with the same name would replace the first
        // button in Pulsanti_.
        Pulsanti_[Voce.Nome] = Bottone;
    }
}

void TfrmCalcolatrice::Crea_Icone_Finestra() {
    hglLink = new THighlightLabel(pnlGen);
    hglLink->setObjectName("hglLink");
    // The link label spans x 80 to 366 just under the display. It is bold and navy, turns red when
    // highlighted, and its events go through the window's eventFilter.
    hglLink->setGeometry(80, 101, 286, 13);
    hglLink->setFont(Carattere_Finestra(9, true));
    hglLink->setAlignment(Qt::AlignCenter);
    hglLink->Imposta_Colore_Testo(QColor(0, 0, 0x80));
    hglLink->HighlightColor = Qt::red;
    hglLink->setCursor(Qt::PointingHandCursor);
    hglLink->installEventFilter(this);

    // All six state icons start at x 0, y 101, and the three size icons are hidden straight after.
    imgChiuso = Icona(pnlGen, "imgChiuso", {0, 101, 16, 16});
    imgAperto = Icona(pnlGen, "imgAperto", {0, 101, 16, 16});
    imgSenzaBanner = Icona(pnlGen, "imgSenzaBanner", {0, 101, 16, 16});
    imgTopMost = Icona(pnlGen, "imgTopMost", {0, 101, 13, 16});
    imgNormal = Icona(pnlGen, "imgNormal", {0, 101, 13, 16});
    imgMinimize = Icona(pnlGen, "imgMinimize", {0, 101, 13, 16});
    // Only the layout shows a size icon: a state it cannot step from shows none.
    for (TImmagine* Dimensione : {imgChiuso, imgAperto, imgSenzaBanner})
        Dimensione->hide();
    // These five react to Premuto rather than Click. Each size icon passes its own pair to
    // Imposta_Dimensione, and each stacking icon passes its own value to Cambia_Primo_Piano.
    connect(imgSenzaBanner, &TImmagine::Premuto, this, [this] { Imposta_Dimensione(0, 1); });
    connect(imgChiuso, &TImmagine::Premuto, this, [this] { Imposta_Dimensione(0, 0); });
    connect(imgAperto, &TImmagine::Premuto, this, [this] { Imposta_Dimensione(1, 1); });
    connect(imgTopMost, &TImmagine::Premuto, this, [this] { Cambia_Primo_Piano(0); });
    connect(imgNormal, &TImmagine::Premuto, this, [this] { Cambia_Primo_Piano(1); });
    // Minimize answers only to Click.
    connect(imgMinimize, &TImmagine::Click, this, &TfrmCalcolatrice::Minimizza);

    bvlBanner = new QFrame(pnlGen);
    bvlBanner->setObjectName("bvlBanner");
    bvlBanner->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // A 2-pixel sunken line at y 115 closes the bottom of pnlGen, whose height is 117.
    bvlBanner->setGeometry(0, 115, 469, 2);
}

// The name must be one stored by Crea_Tastiera. at() is used rather than operator[], so an unknown
// name never adds an empty entry.
QToolButton* TfrmCalcolatrice::Pulsante(const char* Nome) const {
    return Pulsanti_.at(Nome);
}
