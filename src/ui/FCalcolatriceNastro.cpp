// SPDX-License-Identifier: GPL-3.0-or-later
#include "FCalcolatriceNastro.h"
#include "Global.h"
#include "Immagini.h"

#include "components/A_DBStringGrid.h"
#include "config/Catalogo.h"
#include "config/Lingue.h"
#include "core/Aritmetica.h"
#include "core/Calcolatrice.h"
#include "core/CsvNastro.h"
#include "platform/FileAtomico.h"
#include "platform/Servizi.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace {

QString Testo(std::string_view T) {
    // The length is passed explicitly, so the view need not end with a null character.
    return QString::fromUtf8(T.data(), static_cast<int>(T.size()));
}

// The letter after the ampersand of a caption, or a null character when it has none.
QChar Lettera_Acceleratore(const QString& Caption) {
    const qsizetype I = Caption.indexOf(QLatin1Char('&'));
    // Only the first '&' counts: "&Copia" gives 'C' and "Copia&" gives a null QChar. The letter is
    // upper-cased to match the comparison in Acceleratore.
    return I >= 0 && I + 1 < Caption.size() ? Caption[I + 1].toUpper() : QChar();
}

QString Testo_Errore_Stampa(const TEsitoStampa& Esito) {
    switch (Esito.Risultato) {
    case STAMPA_NON_AVVIATA: return QStringLiteral("Impossibile avviare la stampa.");
    case STAMPA_NON_CHIUSA: return QStringLiteral("Impossibile completare la stampa.");
    // Any other outcome is reported with the count of rows written, turned into a 1-based row
    // number: 3 rows written gives "riga 4".
    default: return QStringLiteral("Stampa interrotta alla riga %1.").arg(Esito.Righe_Scritte + 1);
    }
}

} // namespace

TfrmCalcolatriceNastro::TfrmCalcolatriceNastro(TServizi& Servizi, TCalcolatrice& Calcolatrice,
                                               const std::string& Lingua_attuale,
                                               QWidget* Principale)
    : QDialog(Principale, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      Servizi_(Servizi), Calcolatrice_(Calcolatrice), Lingua_attuale_(Lingua_attuale) {
    Crea_Componenti();
    // The filter is application-wide, so it sees every object's events for as long as this dialog
    // exists; the destructor removes it.
    qApp->installEventFilter(this);
}

TfrmCalcolatriceNastro::~TfrmCalcolatriceNastro() {
    qApp->removeEventFilter(this);
}

void TfrmCalcolatriceNastro::Crea_Componenti() {
    setObjectName("frmCalcolatriceNastro");
    setWindowTitle("Nastro");
    setFont(TA_DBStringGrid::Font_Standard(96));
    setFixedSize(251, 251);
    setModal(true);

    dbsgOper = new TA_DBStringGrid(this);
    dbsgOper->setObjectName("dbsgOper");
    // The grid fills the window above the button row at y 228. Its two columns, 178 and 50 wide,
    // leave room for the vertical scroll bar.
    dbsgOper->setGeometry(2, 2, 248, 224);
    dbsgOper->setFixedRows(0);
    dbsgOper->setFixedCols(0);
    dbsgOper->setColCount(2);
    dbsgOper->setRowCount(1);
    dbsgOper->setColWidth(0, 178);
    dbsgOper->setColWidth(1, 50);
    dbsgOper->Colonna_espansa = 0;
    dbsgOper->setDefaultRowHeight(14);
    dbsgOper->setGridLineWidth(0);
    dbsgOper->setOptions(TOpzioneGriglia::RowSelect);
    dbsgOper->setScrollBars(TBarreScorrimento::Verticale);
    // With default drawing off, dbsgOperDrawCell paints every cell through OnDrawCell.
    dbsgOper->setDefaultDrawing(false);
    dbsgOper->setFocusPolicy(Qt::StrongFocus);
    dbsgOper->OnDrawCell = [this](TStringGrid*, int ACol, int ARow, const QRect& Rect,
                                  TStatiCella) { dbsgOperDrawCell(ACol, ARow, Rect); };

    // The fixed layout has no room for a fifth button.
    actSalva = new QAction(dbsgOper);
    actSalva->setObjectName("actSalva");
    // Saving is reached only from the grid's context menu and through Ctrl+S.
    dbsgOper->addAction(actSalva);
    dbsgOper->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(actSalva, &QAction::triggered, this, &TfrmCalcolatriceNastro::Salva);

    // The pictures are named after the window: other windows have a btnChiudi too.
    btnPulisci = Pulsante("btnPulisci", "Nastro_Pulisci", {2, 228, 62, 22});
    // The four buttons sit edge to edge, from x 2 to 249.
    btnCopia = Pulsante("btnCopia", "Nastro_Copia", {64, 228, 59, 22});
    btnStampa = Pulsante("btnStampa", "Nastro_Stampa", {123, 228, 68, 22});
    btnChiudi = Pulsante("btnChiudi", "Nastro_Chiudi", {191, 228, 58, 22});
    connect(btnPulisci, &QToolButton::clicked, this, &TfrmCalcolatriceNastro::btnPulisciClick);
    connect(btnCopia, &QToolButton::clicked, this, &TfrmCalcolatriceNastro::btnCopiaClick);
    connect(btnStampa, &QToolButton::clicked, this, &TfrmCalcolatriceNastro::btnStampaClick);
    connect(btnChiudi, &QToolButton::clicked, this, &TfrmCalcolatriceNastro::btnChiudiClick);
}

QToolButton* TfrmCalcolatriceNastro::Pulsante(const char* Nome, const char* Immagine,
                                              const QRect& Posto) {
    auto* Bottone = new QToolButton(this);
    Bottone->setObjectName(Nome);
    Bottone->setGeometry(Posto);
    Bottone->setAutoRaise(true);
    // The buttons never take focus, so the keyboard stays on the grid, where the arrows scroll the
    // tape.
    Bottone->setFocusPolicy(Qt::NoFocus);
    Bottone->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Bottone->setIcon(Icona_Programma(Immagine));
    Bottone->setIconSize({16, 16});
    return Bottone;
}

int TfrmCalcolatriceNastro::Mostra() {
    // The language is checked at every showing, because the main window may have changed it since
    // the last one.
    if (!Imposta_Lingua()) {
        Messaggio_Errore(Servizi_.Dialoghi,
                         QString::fromStdString(Testo_Errore_Lingua(Lingua_attuale_)));
        return -1;
    }
    move(Posizione());
    // The tape is refilled from the engine each time, so it includes every operation made since it
    // was last shown.
    Riempi_Nastro(false);
    // Column 0 made current, not the grid's default 1: making the narrow symbol column the one in
    // view would scroll the amounts out of sight.
    dbsgOper->FocusCell(0, dbsgOper->qt_righe_Nette - 1);
    dbsgOper->setFocus();
    // exec blocks until the dialog closes, and either way of closing gives 1.
    exec();
    return 1;
}

QPoint TfrmCalcolatriceNastro::Posizione() const {
    const QWidget* Principale = parentWidget();
    QSize Esterno = frameGeometry().size();
    // Before it was first mapped the window has no frame yet: the main window's frame stands in.
    if (Esterno == size() && Principale != nullptr)
        Esterno += Principale->frameGeometry().size() - Principale->size();
    // Without a parent, an empty rectangle is passed to Centra_Finestra.
    const QRect Sopra = Principale != nullptr ? Principale->frameGeometry() : QRect();
    return Centra_Finestra(Sopra, Esterno, Servizi_.Schermo.Area().size());
}

bool TfrmCalcolatriceNastro::Imposta_Lingua() {
    const std::optional<TLingua> Lingua = Cerca_Lingua(Lingua_attuale_);
    if (!Lingua) return false;
    const TTestiNastro& T = Testi_Nastro(*Lingua);
    // Testi_ keeps pointing at this language's texts; Salva does nothing until it has been set.
    Testi_ = &T;
    setWindowTitle(Testo(T.Caption));
    actSalva->setText(Testo(T.mnuSalva_Caption));
    dbsgOper->setAccessibleName(Testo(T.Caption));
    const std::pair<QToolButton*, std::pair<std::string_view, std::string_view>> Testi[] = {
        {btnPulisci, {T.btnPulisci_Caption, T.btnPulisci_Hint}},
        {btnCopia, {T.btnCopia_Caption, T.btnCopia_Hint}},
        {btnStampa, {T.btnStampa_Caption, T.btnStampa_Hint}},
        {btnChiudi, {T.btnChiudi_Caption, T.btnChiudi_Hint}},
    };
    for (const auto& [Bottone, Caption_Hint] : Testi) {
        Bottone->setText(Testo(Caption_Hint.first));
        Bottone->setToolTip(Testo(Caption_Hint.second));
        // "&Pulisci" becomes "Pulisci" for screen readers.
        Bottone->setAccessibleName(Bottone->text().remove(QLatin1Char('&')));
        Bottone->setAccessibleDescription(Bottone->toolTip());
    }
    return true;
}

void TfrmCalcolatriceNastro::Riempi_Nastro(bool Dopo_Pulizia) {
    Righe_ = RigheNastro(Calcolatrice_, Dopo_Pulizia);
    const std::vector<TRigaNastro>& Righe = Righe_;
    const int N = static_cast<int>(Righe.size());
    dbsgOper->Imposta_Matrice(2, N);
    // qt_righe_Nette is the row count that Testo_Nastro, printing and Mostra read.
    dbsgOper->qt_righe_Nette = N;
    dbsgOper->setRowCount(N);
    for (int I = 0; I < N; ++I) {
        const TRigaNastro& Riga = Righe[static_cast<std::size_t>(I)];
        dbsgOper->Matrice_Valori[0][static_cast<std::size_t>(I)] =
            QString::fromStdString(Riga.Importo);
        dbsgOper->Matrice_Valori[1][static_cast<std::size_t>(I)] =
            QString::fromStdString(Riga.Simbolo);
        dbsgOper->setCell(0, I, dbsgOper->Matrice_Valori[0][static_cast<std::size_t>(I)]);
        dbsgOper->setCell(1, I, dbsgOper->Matrice_Valori[1][static_cast<std::size_t>(I)]);
    }
}

void TfrmCalcolatriceNastro::dbsgOperDrawCell(int ACol, int ARow, const QRect& Rect) {
    QPainter* Pittore = dbsgOper->Canvas();
    if (Pittore == nullptr) return;
    QFont Font = dbsgOper->font();
    // The last row, the number being worked on, is drawn bold.
    Font.setBold(ARow == dbsgOper->rowCount() - 1);
    Pittore->setFont(Font);
    // Selection and focus are ignored: the tape never highlights a row.
    TA_DBStringGrid::Disegna_Testo(dbsgOper, ACol, ARow, Rect, {}, 1, 5, QColor(), QColor(), -1);
}

QString TfrmCalcolatriceNastro::Testo_Nastro() const {
    const auto& Importi = dbsgOper->Matrice_Valori[0];
    const auto& Simboli = dbsgOper->Matrice_Valori[1];
    QString Testo;
    // No CR LF follows the last row, and an empty tape gives an empty string.
    for (int I = 0; I < dbsgOper->qt_righe_Nette; ++I) {
        const auto R = static_cast<std::size_t>(I);
        if (I > 0) Testo += QStringLiteral("\r\n");
        Testo += Allinea_Destra(20, Importi[R]) + QLatin1Char(' ') + Simboli[R];
    }
    return Testo;
}

void TfrmCalcolatriceNastro::btnPulisciClick() {
    try {
        Calcolatrice_.SvuotaOperazioni();
    } catch (const ErroreAritmetico& Errore) {
        Messaggio_Errore(Servizi_.Dialoghi, Errore.what());
    }
    // The tape is refilled even after a failed clear, so it shows the engine's state as it is.
    Riempi_Nastro(true);
}

void TfrmCalcolatriceNastro::btnCopiaClick() {
    Servizi_.Appunti.Imposta_Testo(Testo_Nastro());
}

void TfrmCalcolatriceNastro::btnStampaClick() {
    // If the printer choice is cancelled, nothing is printed.
    if (!Servizi_.Stampante.Scegli_Stampante(this)) return;
    const auto& Importi = dbsgOper->Matrice_Valori[0];
    const auto& Simboli = dbsgOper->Matrice_Valori[1];
    const int N = dbsgOper->qt_righe_Nette;
    std::vector<TRigaStampa> Righe;
    Righe.reserve(static_cast<std::size_t>(N));
    for (int I = 0; I < N; ++I) {
        const auto R = static_cast<std::size_t>(I);
        // Printed rows are right-aligned to 30 characters, wider than the clipboard's 20. Only the
        // last row is flagged, the same row the grid draws bold.
        Righe.push_back(
            {Allinea_Destra(30, Importi[R]) + QLatin1Char(' ') + Simboli[R], I == N - 1});
    }
    const TEsitoStampa Esito = Servizi_.Stampante.Stampa(Righe);
    // Any result below 1 is treated as a failure.
    if (Esito.Risultato < 1) Messaggio_Errore(Servizi_.Dialoghi, Testo_Errore_Stampa(Esito));
}

void TfrmCalcolatriceNastro::btnChiudiClick() {
    accept();
}

void TfrmCalcolatriceNastro::Salva() {
    // The filters and the dialog title come from Testi_, so without it there is nothing to show.
    if (Testi_ == nullptr) return;
    const QStringList Filtri = {Testo(Testi_->Filtro_Testo), Testo(Testi_->Filtro_Csv)};
    const std::optional<TFileScelto> Scelta =
        Servizi_.DialogoFile.Scegli_File_Salvataggio(this, Testo(Testi_->Salva_Titolo), Filtri);
    if (!Scelta) return;
    // The name's own extension wins over the filter left selected in the dialog.
    const QString& Percorso = Scelta->Percorso;
    // Examples: "nastro.CSV" is saved as CSV whatever the filter, and "nastro.txt" as text even
    // with the CSV filter. A plain "nastro" follows the filter: index 1, the second entry,
    // Filtro_Csv, gives CSV.
    const bool Csv =
        Percorso.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ||
        (!Percorso.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) && Scelta->Filtro == 1);
    const QByteArray Dati =
        Csv ? QByteArray::fromStdString(TestoCsvNastro(Righe_, Calcolatrice_.Separatori))
            : Testo_Nastro().toUtf8();
    if (!Scrivi_File_Atomico(Percorso, Dati))
        Messaggio_Errore(Servizi_.Dialoghi,
                         QStringLiteral("Impossibile salvare il nastro in %1.").arg(Percorso));
}

void TfrmCalcolatriceNastro::Riusa_Riga(int R) {
    // Out-of-range rows and rows without an amount leave the window open and the engine untouched.
    if (R < 0 || R >= static_cast<int>(Righe_.size())) return;
    const std::optional<Importo>& Valore = Righe_[static_cast<std::size_t>(R)].Valore;
    if (!Valore) return;
    try {
        Calcolatrice_.InserisciValore(*Valore);
        Calcolatrice_.EseguiComando(0, 0);
    } catch (const ErroreAritmetico& Errore) {
        Messaggio_Errore(Servizi_.Dialoghi, Errore.what());
    }
    // The window closes even after an arithmetic error has been shown.
    accept();
}

bool TfrmCalcolatriceNastro::Doppio_Click(QObject* Oggetto, QEvent* Evento) {
    // Only double clicks on the grid's viewport are handled here; every other event goes on to the
    // key handling.
    if (Evento->type() != QEvent::MouseButtonDblClick || Oggetto != dbsgOper->viewport())
        return false;
    const auto* m = static_cast<QMouseEvent*>(Evento);
    int C = 0;
    int R = 0;
    // Only the height tells the row, whatever column the grid is scrolled to; below the last row
    // there is nothing to take.
    const QPoint Punto(0, qRound(m->position().y()));
    // Only the left button counts; other double clicks pass on to the grid.
    if (m->button() != Qt::LeftButton || !dbsgOper->mouseToCell(Punto, C, R)) return false;
    Riusa_Riga(R);
    return true;
}

bool TfrmCalcolatriceNastro::eventFilter(QObject* Oggetto, QEvent* Evento) {
    // Checked first, so a double click on the tape never reaches the key handling.
    if (Doppio_Click(Oggetto, Evento)) return true;
    const QEvent::Type Tipo = Evento->type();
    if (Tipo != QEvent::KeyPress && Tipo != QEvent::ShortcutOverride) return false;
    auto* Widget = qobject_cast<QWidget*>(Oggetto);
    // Because the filter sees the whole application, events for the main window and other windows
    // pass untouched.
    if (Widget == nullptr || Widget->window() != this) return false;
    // The window keeps the keys to itself: the buttons' own mnemonics would make Alt+C ambiguous
    // with the English captions.
    if (Tipo == QEvent::ShortcutOverride) {
        // Accepting ShortcutOverride tells Qt the widget wants the key itself, so no shortcut
        // fires and the key arrives as a KeyPress.
        Evento->accept();
        return true;
    }
    auto* e = static_cast<QKeyEvent*>(Evento);
    FormKeyDown(e);
    // Keys that FormKeyDown leaves unaccepted return false and reach the grid.
    return e->isAccepted();
}

void TfrmCalcolatriceNastro::FormKeyDown(QKeyEvent* e) {
    // The keypad flag is dropped, so keypad Enter and keypad keys count as unmodified.
    const Qt::KeyboardModifiers Modificatori = e->modifiers() & ~Qt::KeypadModifier;
    const bool Ctrl = Modificatori.testFlag(Qt::ControlModifier);
    const int Tasto = e->key();
    bool Preso = true;
    if (Tasto == Qt::Key_F1 && Modificatori == Qt::NoModifier)
        Apri_Guida(Servizi_.Guida, Servizi_.Dialoghi, 1);
    else if (Tasto == Qt::Key_C && Ctrl)
        btnCopiaClick();
    else if (Tasto == Qt::Key_S && Ctrl)
        Salva();
    else if (Tasto == Qt::Key_Space && Modificatori == Qt::NoModifier)
        Riusa_Riga(dbsgOper->row());
    else if (Tasto == Qt::Key_Escape || Tasto == Qt::Key_Return || Tasto == Qt::Key_Enter)
        btnChiudiClick();
    else
        // A letter, alone or with Alt, presses the button it is underlined in; arrows and pages
        // go on to the grid and scroll the tape.
        Preso = !Ctrl && Tasto >= Qt::Key_A && Tasto <= Qt::Key_Z &&
                Acceleratore(QChar(static_cast<char16_t>(Tasto)));
    // Qt::Key_A to Key_Z equal the codes of the upper-case letters, so the cast gives the letter
    // itself. Ctrl is excluded but Alt and Shift are not, so both C and Alt+C work. Only a letter
    // that matched a button is consumed.
    e->setAccepted(Preso);
}

bool TfrmCalcolatriceNastro::Acceleratore(QChar Lettera) {
    // The buttons are tried in this order, and if two captions share a letter the first match
    // wins. click() emits clicked, which runs that button's handler.
    for (QToolButton* Bottone : {btnChiudi, btnPulisci, btnStampa, btnCopia}) {
        if (Lettera_Acceleratore(Bottone->text()) == Lettera.toUpper()) {
            Bottone->click();
            return true;
        }
    }
    return false;
}
