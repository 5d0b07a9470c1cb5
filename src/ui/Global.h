// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window shares: the message boxes, the version, placement, texts and the font.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <string_view>

class IBrowser;
class QDialog;
class QKeyEvent;
class QToolButton;
class QWidget;
class IDialoghi;
class IGuida;

// "Errore: " and the text, the application title as caption, a stop icon and OK.
void Messaggio_Errore(IDialoghi& Dialoghi, const QString& Testo);

// The question with Yes and No, the application title as caption; true on Yes.
bool ChiediConferma(IDialoghi& Dialoghi, const QString& Testo);

// Opens an address in the user's browser; when no browser is found or it does not start, says so.
void Apri_Pagina_Web(IBrowser& Browser, IDialoghi& Dialoghi, const QString& Indirizzo);

// Opens the help at a context; says so when the page is missing or the browser fails, as the help
// pages promise.
void Apri_Guida(IGuida& Guida, IDialoghi& Dialoghi, int Contesto);

// The "Chiudi" button of a secondary window at its place in Padre: it closes the window.
QToolButton* Crea_Pulsante_Chiudi(QDialog& Finestra, QWidget* Padre, const QRect& Posto);

// The keys every secondary window knows: Esc and Enter close it, F1 opens the help at context 1.
// True when the key was one of them.
bool Tasti_Finestra_Secondaria(QDialog& Finestra, const QKeyEvent& Tasto, IGuida& Guida,
                               IDialoghi& Dialoghi);

struct TVersione {
    unsigned Maggiore = 0;
    unsigned Minore = 0;
    unsigned Rilascio = 0;
    unsigned Build = 0;
};

// The program's version numbers, as the build sets them.
TVersione Versione_Programma();

// Where a secondary window of the given outer size goes over the main window's outer rectangle:
// centred on it, kept inside the primary screen's width and height.
QPoint Centra_Finestra(const QRect& Principale, const QSize& Finestra, const QSize& Schermo);

// The text right-aligned to the width by blanks in front; a longer text is never cut.
QString Allinea_Destra(int Larghezza, const QString& Testo);

// A catalogue text (UTF-8) for a widget.
QString Testo_Catalogo(std::string_view Testo);

// The windows' font at a size in points, laid out as at 96 dots per inch.
QFont Carattere_Finestra(int Punti, bool Grassetto);
