// SPDX-License-Identifier: GPL-3.0-or-later
#include "Global.h"
#include "Immagini.h"

#include "config/Catalogo.h"

#include "components/A_DBStringGrid.h"
#include "platform/Browser.h"
#include "platform/Dialoghi.h"
#include "platform/Guida.h"

#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QToolButton>

#include <cmath>

// The caption is read from QGuiApplication::applicationDisplayName() at each call, so it follows
// whatever display name the application has set by then.
void Messaggio_Errore(IDialoghi& Dialoghi, const QString& Testo) {
    Dialoghi.Errore(QGuiApplication::applicationDisplayName(), QStringLiteral("Errore: ") + Testo);
}

bool ChiediConferma(IDialoghi& Dialoghi, const QString& Testo) {
    return Dialoghi.Domanda(QGuiApplication::applicationDisplayName(), Testo);
}

namespace {
// Reads the result of a browser launch: 0 means no browser was found and -1 means the default one
// would not start. Any other value shows nothing. Apri_Guida hands every code except -2 to this
// function as well.
void Segnala_Esito_Browser(IDialoghi& Dialoghi, int Esito) {
    if (Esito == 0)
        Messaggio_Errore(Dialoghi,
                         "Non e' stato trovato alcun Browser per visualizzare la pagina.");
    else if (Esito == -1)
        Messaggio_Errore(Dialoghi, "Non e' possibile avviare il Browser predefinito");
}
} // namespace

void Apri_Pagina_Web(IBrowser& Browser, IDialoghi& Dialoghi, const QString& Indirizzo) {
    Segnala_Esito_Browser(Dialoghi, Browser.ApriPagina(Indirizzo));
}

void Apri_Guida(IGuida& Guida, IDialoghi& Dialoghi, int Contesto) {
    const int Esito = Guida.ApriGuida(Contesto);
    // -2 is the help's own result, a missing help file. The message names the page that
    // Pagina_Attesa expected for that context, so the user sees which file was looked for.
    if (Esito == -2)
        Messaggio_Errore(Dialoghi, QStringLiteral("File della guida non trovato: ") +
                                       Guida.Pagina_Attesa(Contesto));
    else
        Segnala_Esito_Browser(Dialoghi, Esito);
}

// The button belongs to Padre, which need not be Finestra. A click calls accept, so closing this
// way leaves the dialog with the Accepted result. The object name is the same name used to fetch
// its icon.
QToolButton* Crea_Pulsante_Chiudi(QDialog& Finestra, QWidget* Padre, const QRect& Posto) {
    auto* Pulsante = new QToolButton(Padre);
    Pulsante->setObjectName("btnChiudi");
    Pulsante->setGeometry(Posto);
    Pulsante->setAutoRaise(true);
    Pulsante->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Pulsante->setIcon(Icona_Programma("btnChiudi"));
    Pulsante->setText(QStringLiteral("&Chiudi"));
    Pulsante->setToolTip(Testo_Catalogo(HINT_CHIUDE_LA_FINESTRA));
    // Finestra is the receiver, so the connection ends when the dialog is destroyed, even if Padre
    // outlives it.
    QObject::connect(Pulsante, &QToolButton::clicked, &Finestra, &QDialog::accept);
    return Pulsante;
}

bool Tasti_Finestra_Secondaria(QDialog& Finestra, const QKeyEvent& Tasto, IGuida& Guida,
                               IDialoghi& Dialoghi) {
    // Escape also calls accept rather than reject, so closing by keyboard gives the same result as
    // the Chiudi button. Keys not listed return false so the caller can pass them on.
    switch (Tasto.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: Finestra.accept(); return true;
    case Qt::Key_F1: Apri_Guida(Guida, Dialoghi, 1); return true;
    default: return false;
    }
}

TVersione Versione_Programma() {
    return {ABAQUO_VERSIONE_MAGGIORE, ABAQUO_VERSIONE_MINORE, ABAQUO_VERSIONE_RILASCIO,
            ABAQUO_VERSIONE_BUILD};
}

namespace {
// Half of a difference, to the nearest integer with ties to even.
int Meta(int Differenza) {
    // With the default rounding mode, halves go to the even neighbour: 7 gives 3.5 and then 4, 9
    // gives 4.5 and then 4, and -3 gives -1.5 and then -2.
    return static_cast<int>(std::nearbyint(static_cast<double>(Differenza) / 2.0));
}

// Tests the negative case first. A span running past Limite is pulled back so that it ends one
// pixel short: position 900, size 200 and limit 1024 give 1024 - 200 - 1 = 823. A window wider
// than Limite gets a negative result from the second rule.
int Dentro(int Posizione, int Dimensione, int Limite) {
    if (Posizione < 0) return 0;
    if (Posizione + Dimensione > Limite) return Limite - Dimensione - 1;
    return Posizione;
}
} // namespace

// Main window at left 100 and width 800 with a 300-wide window gives 100 + Meta(500) = 350. The
// screen is given only as a size, so positions are clamped to the range from 0 to its width and
// height.
QPoint Centra_Finestra(const QRect& Principale, const QSize& Finestra, const QSize& Schermo) {
    const int Left = Principale.left() + Meta(Principale.width() - Finestra.width());
    const int Top = Principale.top() + Meta(Principale.height() - Finestra.height());
    return {Dentro(Left, Finestra.width(), Schermo.width()),
            Dentro(Top, Finestra.height(), Schermo.height())};
}

QString Allinea_Destra(int Larghezza, const QString& Testo) {
    // Width counts UTF-16 code units. For example, width 8 and "12,50" give three blanks in front.
    // A width of zero or less returns the text as it is.
    if (Testo.size() >= Larghezza) return Testo;
    return QString(Larghezza - Testo.size(), QLatin1Char(' ')) + Testo;
}

QString Testo_Catalogo(std::string_view Testo) {
    // The explicit length means the view does not need to end in a terminator.
    return QString::fromUtf8(Testo.data(), static_cast<qsizetype>(Testo.size()));
}

QFont Carattere_Finestra(int Punti, bool Grassetto) {
    QFont Font(TA_DBStringGrid::FAMIGLIA_FONT);
    // 96/72 turns points into pixels at 96 dpi, so 8 points become 10.67 and round to 11 pixels. A
    // pixel size keeps the height the same whatever the screen's dpi.
    Font.setPixelSize(static_cast<int>(std::lround(Punti * 96.0 / 72.0)));
    Font.setBold(Grassetto);
    return Font;
}
