// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/A_DBStringGrid.h"

#include <QApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>

#include <array>
#include <cmath>

namespace {

// Live grids counted across all instances; the shared pictures are drawn when the count leaves 0
// and dropped when it returns to 0.
int Griglie_Vive = 0;
// Indexed by the TImmagineGriglia value.
std::array<QImage, 4> Immagini;
bool Immagini_Caricate = false;

// Halves go to the even neighbour, as the drawing offsets are defined.
int Piu_Vicino(double v) {
    // nearbyint follows the current rounding mode, which is round-half-to-even by default: 2.5
    // gives 2, 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

// A 15×15 transparent picture with a 13-pixel frame and an 11-pixel inside, leaving a 1-pixel
// margin; the selected form swaps to a dark fill with a white tick.
QImage Disegna_Casella(bool Spuntato, bool Selezionato) {
    QImage Img(15, 15, QImage::Format_ARGB32_Premultiplied);
    Img.fill(Qt::transparent);
    QPainter p(&Img);
    const QColor Bordo = Selezionato ? QColor(0, 0, 128) : QColor(128, 128, 128);
    const QColor Fondo = Selezionato ? QColor(0, 0, 128) : QColor(255, 255, 255);
    const QColor Segno = Selezionato ? QColor(255, 255, 255) : QColor(0, 0, 0);
    p.fillRect(1, 1, 13, 13, Bordo);
    p.fillRect(2, 2, 11, 11, Fondo);
    if (Spuntato) {
        p.setPen(QPen(Segno, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const QPoint Punti[] = {{4, 7}, {6, 9}, {10, 4}};
        p.drawPolyline(Punti, 3);
    }
    return Img;
}

void Carica_Immagini() {
    Immagini[static_cast<size_t>(TImmagineGriglia::CHECK_NORM)] = Disegna_Casella(true, false);
    Immagini[static_cast<size_t>(TImmagineGriglia::CHECK_SEL)] = Disegna_Casella(true, true);
    Immagini[static_cast<size_t>(TImmagineGriglia::UNCHECK_NORM)] = Disegna_Casella(false, false);
    Immagini[static_cast<size_t>(TImmagineGriglia::UNCHECK_SEL)] = Disegna_Casella(false, true);
    Immagini_Caricate = true;
}

// Null images plus the cleared flag make Immagine return null until the next load.
void Rilascia_Immagini() {
    for (auto& i : Immagini)
        i = QImage();
    Immagini_Caricate = false;
}

// A focused cell is drawn like a selected one.
bool Selezionata(TStatiCella s) {
    return s.testFlag(TStatoCella::Selezionata) || s.testFlag(TStatoCella::Focalizzata);
}

} // namespace

TA_DBStringGrid::TA_DBStringGrid(QWidget* parent) : TStringGrid(parent) {
    // On Linux a "visual theme" is any style other than the classic Windows-like one.
    Tema_Attivo = QApplication::style()->name().compare("windows", Qt::CaseInsensitive) != 0;
    // The strip is the scroll-bar width plus 4; without a border Posiziona_Striscia takes those 4
    // back.
    LarghezzaStriscia_ = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    pnlBordoDestro = new QWidget(viewport());
    pnlBordoDestro->setObjectName("pnlBordoDestro");
    pnlBordoDestro->setAutoFillBackground(true);
    pnlBordoDestro->hide();
    setFont(Font_Standard(Pixel_per_Pollice()));
    // Post-increment, so only the grid that finds the count at 0 draws the pictures.
    if (Griglie_Vive++ == 0 && !Immagini_Caricate) Carica_Immagini();
}

TA_DBStringGrid::~TA_DBStringGrid() {
    // The last grid to go releases the pictures; a pointer from Immagine then points at a null
    // image.
    if (--Griglie_Vive == 0) Rilascia_Immagini();
}

// Points into the shared array, so the image belongs to no grid and must not be freed.
const QImage* TA_DBStringGrid::Immagine(TImmagineGriglia Quale) {
    if (!Immagini_Caricate) return nullptr;
    return &Immagini[static_cast<size_t>(Quale)];
}

int TA_DBStringGrid::Pixel_per_Pollice() const {
    // A set density above 0 overrides the screen's own.
    return PpiImposti_ > 0 ? PpiImposti_ : logicalDpiY();
}

QFont TA_DBStringGrid::Font_Standard(int Pixel_per_pollice) {
    QFont f;
    f.setFamily(FAMIGLIA_FONT);
    // 96 ppi or a non-positive value gives 8 points; otherwise 864/ppi, rounded: 120 ppi gives
    // 7.2, so 7; 192 ppi gives 4.5, so 4. Above 1728 ppi the result is 0 and the max below raises
    // it to 1.
    const int Punti = Pixel_per_pollice == 96 || Pixel_per_pollice <= 0
                          ? 8
                          : Piu_Vicino(864.0 / Pixel_per_pollice);
    f.setPointSize(std::max(Punti, 1));
    f.setWeight(QFont::Normal);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}

QFont TA_DBStringGrid::Font_Editor(int Pixel_per_pollice) {
    QFont f = Font_Standard(Pixel_per_pollice);
    // One point smaller only where Font_Standard used the formula; at 96 ppi or with no density
    // the editor keeps 8 points. It never drops below 1.
    if (Pixel_per_pollice != 96 && Pixel_per_pollice > 0)
        f.setPointSize(std::max(f.pointSize() - 1, 1));
    return f;
}

int TA_DBStringGrid::Imposta_Matrice(int colonne, int righe) {
    // Negative counts become 0; resize keeps values whose column and row still exist. The result
    // is always 1.
    Matrice_Valori.resize(static_cast<size_t>(std::max(colonne, 0)));
    for (auto& Colonna : Matrice_Valori)
        Colonna.resize(static_cast<size_t>(std::max(righe, 0)));
    return 1;
}

void TA_DBStringGrid::Svuota_Celle() {
    // The cell-event flag is lowered for the whole loop and set back to true afterwards, not to
    // whatever it was before.
    Eventi_Cella_on_ = false;
    for (int c = 0; c < colCount(); ++c)
        for (int r = 0; r < rowCount(); ++r)
            setCell(c, r, QString());
    Eventi_Cella_on_ = true;
}

void TA_DBStringGrid::Nascondi_Editor() {
    // Hides without storing: an editor left over from an earlier edit must not write into a
    // grid that its owner has just refilled.
    setEditorMode(false);
    // Editor mode is switched off before the editor is hidden, and nothing it holds is stored.
    Nascondi_Senza_Salvare();
}

// --- painting ---

void TA_DBStringGrid::Paint(QPainter& p) {
    // Marks a new paint, so the first text cell drawn in it sets up the right strip.
    Paint_Iniziato_ = true;
    const QFont Standard = Font_Standard(Pixel_per_Pollice());
    const QColor TestoFinestra = palette().color(QPalette::Text);
    // Only family, size and colour are reset when they drift; weight, italics and the like keep
    // whatever the current font has.
    if (font().family() != Standard.family() || font().pointSize() != Standard.pointSize() ||
        fontColor() != TestoFinestra) {
        QFont f = font();
        f.setFamily(Standard.family());
        f.setPointSize(Standard.pointSize());
        setFont(f);
        setFontColor(TestoFinestra);
    }
    const TOpzioniGriglia Linee_Fisse =
        TOpzioneGriglia::FixedVertLine | TOpzioneGriglia::FixedHorzLine;
    // Under a themed style the fixed grid lines are dropped for good, and Disegna_Testo draws its
    // own grey lines instead.
    if (Tema_Attivo && (options() & Linee_Fisse)) setOptions(options() & ~Linee_Fisse);
    p.setFont(font());
    TStringGrid::Paint(p);
}

void TA_DBStringGrid::DrawCell(QPainter& p, int c, int r, const QRect& Rect, TStatiCella State) {
    // When the owner draws the cells, it starts from the standard font for the current density.
    if (!defaultDrawing()) p.setFont(Font_Standard(Pixel_per_Pollice()));
    TStringGrid::DrawCell(p, c, r, Rect, State);
}

// 0 means left, 1 right, 2 centred; any other value gives 2 pixels. Example: 15 pixels free with a
// margin of 2 centres at nearbyint(7.5) + 2 = 10.
int TA_DBStringGrid::Offset_X(int Allineamento, int Libero, int Margine) {
    switch (Allineamento) {
    case 0: return Margine;
    case 1: return Libero - Margine;
    case 2: return Piu_Vicino(Libero / 2.0) + Margine;
    default: return 2;
    }
}

QColor TA_DBStringGrid::Sfondo_Cella(const TA_DBStringGrid* g, TStatiCella State,
                                     const QColor& Colore_Sfondo) {
    // Later rules override earlier ones: the grid colour, the given colour, the selection colour;
    // then the grid colour again when there are no data rows; and the fixed colour last.
    QColor Sfondo = g->color();
    if (Colore_Sfondo.isValid()) Sfondo = Colore_Sfondo;
    if (Selezionata(State)) Sfondo = g->Colore_Back_Sel;
    if (g->qt_righe_Nette <= 0) Sfondo = g->color();
    if (State.testFlag(TStatoCella::Fissa)) Sfondo = g->fixedColor();
    return Sfondo;
}

int TA_DBStringGrid::Disegna_Testo(TStringGrid* Sender, int ACol, int ARow, const QRect& Rect,
                                   TStatiCella State, int Allineamento, int Margine,
                                   const QColor& Colore_Testo, const QColor& Colore_Sfondo,
                                   int Larghezza) {
    // Gives -1 when the sender is not this grid class or has no canvas to draw on.
    auto* g = dynamic_cast<TA_DBStringGrid*>(Sender);
    QPainter* p = g ? g->Canvas() : nullptr;
    if (!p) return -1;
    const QString Testo = g->cell(ACol, ARow);
    const QFontMetrics fm = p->fontMetrics();
    // Free space, which is negative when the text is wider than the cell.
    const int fx = Rect.width() - fm.horizontalAdvance(Testo);
    const int fy = Rect.height() - fm.height();
    const int x = Offset_X(Allineamento, fx, Margine);
    // Centres vertically; the baseline then sits at that offset plus the ascent.
    const int y = Piu_Vicino(fy / 2.0);

    QColor ColTesto = g->fontColor();
    // The selection text colour applies only when data rows exist, and an explicit colour
    // overrides it.
    if (Selezionata(State) && g->qt_righe_Nette > 0) ColTesto = g->Colore_Testo_Sel;
    if (Colore_Testo.isValid()) ColTesto = Colore_Testo;
    const QColor Sfondo = Sfondo_Cella(g, State, Colore_Sfondo);

    p->save();
    QRect Clip = Rect;
    // With a width of 0 or more, the whole cell is filled and the text is clipped to that many
    // pixels; with a negative width, the clip is the whole cell.
    if (Larghezza >= 0) {
        p->fillRect(Rect, Sfondo);
        Clip.setWidth(std::min(Larghezza, Rect.width()));
    }
    p->setClipRect(Clip);
    p->fillRect(Clip, Sfondo);
    p->setPen(ColTesto);
    p->drawText(QPoint(Rect.x() + x, Rect.y() + y + fm.ascent()), Testo);
    p->restore();

    // Themed: a grey line under the cell from the grid's left edge, then one up the cell's right
    // side from y = 1. Classic: light lines on the cell's left and top edges.
    if (State.testFlag(TStatoCella::Fissa)) {
        const int Destra = Rect.x() + Rect.width(), Sotto = Rect.y() + Rect.height();
        if (g->Tema_Attivo) {
            // Along the bottom from the grid's left border, then up the right side to its top.
            const QColor Grigio(0xC0, 0xC0, 0xC0);
            p->fillRect(0, Sotto, Destra, 1, Grigio);
            p->fillRect(Destra, 1, 1, Sotto, Grigio);
        } else {
            const QColor Luce = g->palette().color(QPalette::Light);
            p->fillRect(Rect.x(), Rect.y(), 1, Rect.height(), Luce);
            p->fillRect(Rect.x(), Rect.y(), Rect.width(), 1, Luce);
        }
    }

    // Runs once per paint, on the first text cell drawn after Paint.
    if (g->Paint_Iniziato_) {
        g->Paint_Iniziato_ = false;
        g->Striscia_Dopo_Paint();
    }
    return 1;
}

int TA_DBStringGrid::Disegna_Check(bool Mostra, bool Spuntato, const QColor& Colore_Sfondo,
                                   int Margine, int Allineamento, TStatiCella State,
                                   const QRect& Rect, TStringGrid* Sender, bool Riempi) {
    auto* g = dynamic_cast<TA_DBStringGrid*>(Sender);
    QPainter* p = g ? g->Canvas() : nullptr;
    if (!p) return -1;
    // 15 is the size of the tick-box pictures; when the box does not fit, it is drawn 2 pixels
    // from the left.
    const int fx = Rect.width() - 15, fy = Rect.height() - 15;
    const int x = fx <= 0 ? 2 : Offset_X(Allineamento, fx, Margine);
    const int y = Piu_Vicino(fy / 2.0);
    if (Riempi) p->fillRect(Rect, Sfondo_Cella(g, State, Colore_Sfondo));
    // The background is filled even when the box is not drawn, and with no data rows no box is
    // drawn at all.
    if (g->qt_righe_Nette <= 0 || !Mostra) return 1;
    const bool Sel = Selezionata(State);
    const TImmagineGriglia Quale =
        Spuntato ? (Sel ? TImmagineGriglia::CHECK_SEL : TImmagineGriglia::CHECK_NORM)
                 : (Sel ? TImmagineGriglia::UNCHECK_SEL : TImmagineGriglia::UNCHECK_NORM);
    // Nothing is drawn while the pictures are not loaded.
    if (const QImage* Img = Immagine(Quale)) p->drawImage(Rect.x() + x, Rect.y() + y, *Img);
    return 1;
}

int TA_DBStringGrid::Disegna_Bitmap(const QImage& Bitmap, bool Riempi, const QColor& Colore_Sfondo,
                                    int Margine, int Allineamento, TStatiCella State,
                                    const QRect& Rect, TStringGrid* Sender) {
    auto* g = dynamic_cast<TA_DBStringGrid*>(Sender);
    QPainter* p = g ? g->Canvas() : nullptr;
    if (!p) return -1;
    const int fx = Rect.width() - Bitmap.width(), fy = Rect.height() - Bitmap.height();
    // Unlike the tick box, an exact fit still uses the alignment; only a picture wider than the
    // cell falls back to 2 pixels.
    const int x = fx < 0 ? 2 : Offset_X(Allineamento, fx, Margine);
    const int y = Piu_Vicino(fy / 2.0);
    if (Riempi) p->fillRect(Rect, Sfondo_Cella(g, State, Colore_Sfondo));
    if (Bitmap.isNull()) return 1;
    QImage Img = Bitmap;
    // A picture without its own transparency is transparent where it has its top-left colour.
    if (!Img.hasAlphaChannel()) {
        Img = Img.convertToFormat(QImage::Format_ARGB32);
        // Every pixel matching this colour becomes 0, which is fully transparent; the caller's
        // image is left untouched because the copy is changed.
        const QRgb Trasparente = Img.pixel(0, 0);
        for (int yy = 0; yy < Img.height(); ++yy) {
            auto* Riga = reinterpret_cast<QRgb*>(Img.scanLine(yy));
            for (int xx = 0; xx < Img.width(); ++xx)
                if (Riga[xx] == Trasparente) Riga[xx] = 0;
        }
    }
    p->drawImage(Rect.x() + x, Rect.y() + y, Img);
    return 1;
}

// --- right strip and resizing ---

void TA_DBStringGrid::Posiziona_Striscia() {
    // With a border, the strip is W wide at the right edge; without one, it sits 4 pixels further
    // right and is 4 pixels narrower.
    const int W = LarghezzaStriscia_;
    if (border())
        pnlBordoDestro->setGeometry(width() - W, 0, W, height());
    else
        pnlBordoDestro->setGeometry(width() - W + 4, 0, W - 4, height());
}

// Switched off, the strip is hidden; a strip already shown is left alone, and a hidden one is
// placed, given the button colour and shown. Later moves come from resizeEvent.
void TA_DBStringGrid::Striscia_Dopo_Paint() {
    if (!Bordo_Destro_on) {
        pnlBordoDestro->hide();
        return;
    }
    if (!pnlBordoDestro->isHidden()) return;
    Posiziona_Striscia();
    QPalette Pal = pnlBordoDestro->palette();
    Pal.setColor(QPalette::Window, palette().color(QPalette::Button));
    pnlBordoDestro->setPalette(Pal);
    pnlBordoDestro->show();
}

void TA_DBStringGrid::resizeEvent(QResizeEvent* e) {
    TStringGrid::resizeEvent(e);
    if (Bordo_Destro_on) Posiziona_Striscia();
    // An index outside the columns returns here, before OnResize is called.
    if (Colonna_espansa < 0 || Colonna_espansa >= colCount()) return;
    int S = 0;
    for (int c = 0; c < colCount(); ++c)
        if (c != Colonna_espansa) S += colWidth(c);
    // Example: width 300, two other columns of 100 and 50, three columns with 1-pixel lines, no
    // strip: 300 − 150 − 3 − 1 = 146.
    const int R =
        width() - S - colCount() * gridLineWidth() - (Bordo_Destro_on ? LarghezzaStriscia_ : 1);
    // When the other columns already fill the width, the expanding column keeps its width.
    if (R >= 0) setColWidth(Colonna_espansa, R);
    if (OnResize) OnResize(this);
}
