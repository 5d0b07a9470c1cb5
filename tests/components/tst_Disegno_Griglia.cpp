// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of TA_DBStringGrid: cells are rendered into an image and compared with the text or the
// picture drawn where and in the colours the drawing rules put them.
#include "Griglie_Prova.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QtTest>

#include <memory>

// Lets TStatiCella be used as a QTest data column and read with QFETCH.
Q_DECLARE_METATYPE(TStatiCella)

namespace {

// Distinct colours, so each pixel's colour tells which rule painted it.
const QColor Rosso(200, 0, 0), Blu(0, 0, 200), Verde(0, 160, 0), Giallo(250, 240, 0);
const QColor Bianco(255, 255, 255), GrigioFisso(212, 208, 200);

// A single-cell grid, owner-drawn by the given handler.
struct Cella_Singola {
    TA_DBStringGrid g;
    // With no border, lines or scroll bars, the one cell covers (0, 0, W, H) in the grab. The
    // widget is 10 pixels larger on each axis, so pixels outside the cell are the widget's own.
    // Colonna_espansa -1 keeps the width as given.
    explicit Cella_Singola(int Larghezza, int Altezza = 20) {
        g.setBorder(false);
        g.setScrollBars(TBarreScorrimento::Nessuna);
        g.setGridLineWidth(0);
        g.setColCount(1);
        g.setRowCount(1);
        g.setFixedCols(0);
        g.setFixedRows(0);
        g.setColWidth(0, Larghezza);
        g.setDefaultRowHeight(Altezza);
        g.setDefaultDrawing(false);
        g.Colonna_espansa = -1;
        g.setColor(Bianco);
        g.setFixedColor(GrigioFisso);
        g.Colore_Testo_Sel = Rosso;
        g.Colore_Back_Sel = Giallo;
        g.resize(Larghezza + 10, Altezza + 10);
    }
    QImage Immagine() {
        g.show();
        // The grid is shown before grabbing so that it is laid out and painted. RGB32 drops alpha,
        // so pixels compare as plain colours.
        return g.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

int Larghezza_Testo(const QString& t) {
    // Measures with the 96-ppi standard font, the same font the expected image is drawn with.
    return QFontMetrics(TA_DBStringGrid::Font_Standard(96)).horizontalAdvance(t);
}

bool Stesse_Cella(const QImage& a, const QImage& b, const QRect& r) {
    // Both bounds are inclusive, so the bottom and right edges of r are checked too.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

} // namespace

class tst_Disegno_Griglia : public QObject {
    Q_OBJECT
private slots:
    void Disegna_Testo_Posizione_E_Colori_data();
    void Disegna_Testo_Posizione_E_Colori();
    void Disegna_Testo_Senza_Griglia();
    void Disegna_Check_data();
    void Disegna_Check();
    void Intestazione_Con_E_Senza_Tema();
    void Font_Standard_data();
    void Font_Standard();
    void Font_Ripristinato_Al_Paint();
    void Colonna_espansa_data();
    void Colonna_espansa();
    void Striscia_Destra();
    void Immagini_Condivise();
};

void tst_Disegno_Griglia::Disegna_Testo_Posizione_E_Colori_data() {
    QTest::addColumn<QString>("Testo");
    // Libero is the free space, so alignment can be traced. Right-aligned with margin 5 and 40
    // free puts the text at 35. Centred with 7 free gives 3.5 and then 4, ties to even. With 9
    // free, 4.5 becomes 4, and margin 2 gives 6. An unknown alignment 7 puts it at 2 whatever the
    // margin.
    QTest::addColumn<int>("Libero"); // cell width minus text width
    QTest::addColumn<TStatiCella>("Stato");
    QTest::addColumn<int>("Righe");
    QTest::addColumn<int>("Allineamento");
    QTest::addColumn<int>("Margine");
    QTest::addColumn<QColor>("Colore_Testo");
    QTest::addColumn<QColor>("Colore_Sfondo");
    QTest::addColumn<int>("Larghezza");
    QTest::addColumn<int>("x");
    QTest::addColumn<QColor>("Atteso_Testo"); // invalid: the window-text colour
    QTest::addColumn<QColor>("Atteso_Sfondo");

    const TStatiCella Nessuno;
    const TStatiCella Sel(TStatoCella::Selezionata);
    const TStatiCella Foc(TStatoCella::Focalizzata);
    const TStatiCella Fissa = TStatoCella::Fissa | TStatoCella::Selezionata;
    const QColor No;
    // clang-format off
    QTest::newRow("left, margin 3")        << "1.234,50" << 40 << Nessuno << 1 << 0 << 3 << No << No << -1 << 3 << No << Bianco;
    QTest::newRow("right, margin 5")       << "1.234,50" << 40 << Nessuno << 1 << 1 << 5 << No << No << -1 << 35 << No << Bianco;
    QTest::newRow("centred, free 7 -> 4")  << "Eur" << 7 << Nessuno << 1 << 2 << 0 << No << No << -1 << 4 << No << Bianco;
    QTest::newRow("centred, free 9 +2")    << "Eur" << 9 << Nessuno << 1 << 2 << 2 << No << No << -1 << 6 << No << Bianco;
    QTest::newRow("other alignment -> 2")  << "Eur" << 30 << Nessuno << 1 << 7 << 10 << No << No << -1 << 2 << No << Bianco;
    // Selected and focused cells take Colore_Testo_Sel and Colore_Back_Sel. A given text colour
    // wins over the selection's, but the selection background wins over a given one. With no data
    // rows the plain colours are used. A fixed cell takes the fixed background.
    QTest::newRow("selected")              << "12" << 30 << Sel << 1 << 0 << 0 << No << No << -1 << 0 << Rosso << Giallo;
    QTest::newRow("focused")               << "12" << 30 << Foc << 1 << 0 << 0 << No << No << -1 << 0 << Rosso << Giallo;
    QTest::newRow("text colour beats sel") << "12" << 30 << Sel << 1 << 0 << 0 << Blu << No << -1 << 0 << Blu << Giallo;
    QTest::newRow("back sel beats given")  << "12" << 30 << Sel << 1 << 0 << 0 << No << Verde << -1 << 0 << Rosso << Giallo;
    QTest::newRow("given background")      << "12" << 30 << Nessuno << 1 << 0 << 0 << Blu << Verde << -1 << 0 << Blu << Verde;
    QTest::newRow("no rows: plain colours")<< "12" << 30 << Sel << 0 << 0 << 0 << No << Verde << -1 << 0 << No << Bianco;
    QTest::newRow("fixed: fixed colour")   << "12" << 30 << Fissa << 1 << 0 << 0 << No << Verde << -1 << 0 << Rosso << GrigioFisso;
    QTest::newRow("width clips the text")  << "1.234.567,89" << 10 << Nessuno << 1 << 0 << 0 << No << Verde << 12 << 0 << No << Verde;
    // clang-format on
}

void tst_Disegno_Griglia::Disegna_Testo_Posizione_E_Colori() {
    QFETCH(QString, Testo);
    QFETCH(int, Libero);
    QFETCH(TStatiCella, Stato);
    QFETCH(int, Righe);
    QFETCH(int, Allineamento);
    QFETCH(int, Margine);
    QFETCH(QColor, Colore_Testo);
    QFETCH(QColor, Colore_Sfondo);
    QFETCH(int, Larghezza);
    QFETCH(int, x);
    QFETCH(QColor, Atteso_Testo);
    QFETCH(QColor, Atteso_Sfondo);

    const int W = Larghezza_Testo(Testo) + Libero, H = 20;
    Cella_Singola s(W, H);
    s.g.qt_righe_Nette = Righe;
    s.g.setCell(0, 0, Testo);
    int Risultato = 0;
    // Captures by reference, so Risultato holds what the last draw returned.
    s.g.OnDrawCell = [&](TStringGrid* Sender, int c, int r, const QRect& Rc, TStatiCella) {
        Risultato = TA_DBStringGrid::Disegna_Testo(Sender, c, r, Rc, Stato, Allineamento, Margine,
                                                   Colore_Testo, Colore_Sfondo, Larghezza);
    };
    const QImage Reso = s.Immagine();
    // 1 is the result of a cell that was actually drawn.
    QCOMPARE(Risultato, 1);

    // The same text drawn where and how the rules say, on a copy of the rendering.
    QImage Atteso = Reso.copy();
    {
        QPainter p(&Atteso);
        const QFont f = TA_DBStringGrid::Font_Standard(96);
        p.setFont(f);
        const QFontMetrics fm(f);
        const QRect Cella(0, 0, W, H);
        p.fillRect(Cella, Atteso_Sfondo);
        // A width of -1 means no clip; 12 cuts the long number after 12 pixels.
        if (Larghezza >= 0) p.setClipRect(QRect(0, 0, Larghezza, H));
        p.setPen(Atteso_Testo.isValid() ? Atteso_Testo : s.g.palette().color(QPalette::Text));
        // The text is centred vertically and rounded: with height 20, y = round((20 - font height)
        // / 2), and the baseline sits at y plus the ascent.
        const int y = qRound((H - fm.height()) / 2.0);
        p.drawText(QPoint(x, y + fm.ascent()), Testo);
    }
    QVERIFY(Stesse_Cella(Reso, Atteso, QRect(0, 0, W, H)));
}

void tst_Disegno_Griglia::Disegna_Testo_Senza_Griglia() {
    // With no grid, both drawing helpers return -1 without painting.
    QCOMPARE(TA_DBStringGrid::Disegna_Testo(nullptr, 0, 0, QRect(0, 0, 10, 10), {}, 0, 0, QColor(),
                                            QColor(), -1),
             -1);
    QCOMPARE(TA_DBStringGrid::Disegna_Check(true, true, QColor(), 0, 0, {}, QRect(0, 0, 20, 20),
                                            nullptr, true),
             -1);
}

void tst_Disegno_Griglia::Disegna_Check_data() {
    QTest::addColumn<int>("Larghezza");
    QTest::addColumn<int>("Allineamento");
    QTest::addColumn<int>("Margine");
    QTest::addColumn<TStatiCella>("Stato");
    QTest::addColumn<int>("Righe");
    QTest::addColumn<bool>("Spuntato");
    // Expected picture origins for a 15-pixel picture. Centred in 56 gives 20.5 and then 20.
    // Centred in 22 gives 3.5 and then 4. Right in 40 with margin 3 gives 40 - 15 - 3 = 22. Left
    // with margin 1 gives 1. Note that Disegna_Check takes the margin before the alignment.
    QTest::addColumn<int>("x"); // -1: no picture
    // Which shared picture should appear: the selected variant when the state is selected, and the
    // ticked or empty one as Spuntato says.
    QTest::addColumn<int>("Quale");
    const TStatiCella Sel(TStatoCella::Selezionata);
    const int CN = int(TImmagineGriglia::CHECK_NORM), CS = int(TImmagineGriglia::CHECK_SEL);
    const int UN = int(TImmagineGriglia::UNCHECK_NORM), US = int(TImmagineGriglia::UNCHECK_SEL);
    // clang-format off
    QTest::newRow("centred, ticked")        << 56 << 2 << 0 << TStatiCella() << 5 << true << 20 << CN;
    QTest::newRow("centred, odd free 7")    << 22 << 2 << 0 << TStatiCella() << 5 << false << 4 << UN;
    QTest::newRow("right, margin 3")        << 40 << 1 << 3 << TStatiCella() << 5 << true << 22 << CN;
    QTest::newRow("selected look")          << 56 << 0 << 1 << Sel << 5 << true << 1 << CS;
    QTest::newRow("selected empty")         << 56 << 0 << 1 << Sel << 5 << false << 1 << US;
    QTest::newRow("narrow 15: at 2")        << 15 << 1 << 5 << TStatiCella() << 5 << true << 2 << CN;
    QTest::newRow("no data rows: nothing")  << 56 << 2 << 0 << TStatiCella() << 0 << true << -1 << CN;
    // clang-format on
}

void tst_Disegno_Griglia::Disegna_Check() {
    QFETCH(int, Larghezza);
    QFETCH(int, Allineamento);
    QFETCH(int, Margine);
    QFETCH(TStatiCella, Stato);
    QFETCH(int, Righe);
    QFETCH(bool, Spuntato);
    QFETCH(int, x);
    QFETCH(int, Quale);
    Cella_Singola s(Larghezza, 19);
    s.g.qt_righe_Nette = Righe;
    s.g.OnDrawCell = [&](TStringGrid* Sender, int, int, const QRect& Rc, TStatiCella) {
        TA_DBStringGrid::Disegna_Check(true, Spuntato, Verde, Margine, Allineamento, Stato, Rc,
                                       Sender, true);
    };
    const QImage Reso = s.Immagine();
    const QImage* Img = TA_DBStringGrid::Immagine(static_cast<TImmagineGriglia>(Quale));
    QVERIFY(Img);
    // Background: the given one, or Colore_Back_Sel when selected, or plain without rows.
    const QColor Fondo = Righe <= 0 ? Bianco : (Stato ? Giallo : Verde);
    QCOMPARE(QColor(Reso.pixel(0, 0)), Fondo);
    if (x < 0) {
        for (int yy = 0; yy < 19; ++yy)
            for (int xx = 0; xx < Larghezza; ++xx)
                QCOMPARE(QColor(Reso.pixel(xx, yy)), Fondo);
        return;
    }
    // The 15-pixel picture in a 19-pixel row: (19 - 15) / 2 = 2.
    const int y = 2; // (19 - 15) / 2
    for (int yy = 0; yy < 15; ++yy)
        for (int xx = 0; xx < 15; ++xx) {
            const QRgb p = Img->pixel(xx, yy);
            const QColor Atteso = qAlpha(p) == 255 ? QColor(p) : Fondo;
            // Semi-transparent pixels are blends and are skipped. Transparent pixels that fall
            // past the cell's width show the widget, not the cell background, so they are skipped
            // too. Opaque pixels must equal the picture, and transparent ones inside must equal
            // the background.
            if ((qAlpha(p) != 0 && qAlpha(p) != 255) || (qAlpha(p) == 0 && x + xx >= Larghezza))
                continue;
            QCOMPARE(QColor(Reso.pixel(x + xx, y + yy)), Atteso);
        }
}

void tst_Disegno_Griglia::Intestazione_Con_E_Senza_Tema() {
    const QString Stile = QApplication::style()->name();
    for (const bool Tema : {true, false}) {
        // The grid is built after the style is set, so Tema_Attivo reflects it: true under fusion
        // and false under windows. The saved style is restored at the end so later tests are not
        // affected.
        QApplication::setStyle(Tema ? "fusion" : "windows");
        auto g = std::make_unique<TA_DBStringGrid>();
        QCOMPARE(g->Tema_Attivo, Tema);
        int Attivo = 0;
        Configura_Cambi(*g, &Attivo);
        Riempi_Cambi(*g);
        g->setFixedColor(GrigioFisso);
        g->setColor(Bianco);
        g->show();
        // Grabbing the viewport keeps pixel coordinates in the same frame as cellRect.
        const QImage Reso = g->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect Rc = g->cellRect(1, 0);
        const int Sotto = Rc.bottom() + 1, Destra = Rc.right() + 1;
        const TOpzioniGriglia Linee_Fisse =
            TOpzioneGriglia::FixedVertLine | TOpzioneGriglia::FixedHorzLine;
        if (Tema) {
            // Themed: the header's bottom and right lines are 0xC0 grey, the inside keeps the
            // fixed colour, and the fixed-line options are cleared.
            QCOMPARE(QColor(Reso.pixel(Rc.center().x(), Sotto)), QColor(0xC0, 0xC0, 0xC0));
            QCOMPARE(QColor(Reso.pixel(Destra, Rc.center().y())), QColor(0xC0, 0xC0, 0xC0));
            QCOMPARE(QColor(Reso.pixel(Rc.left(), Rc.center().y())), GrigioFisso);
            QVERIFY(!(g->options() & Linee_Fisse));
        } else {
            // Unthemed: the header has the palette's Light colour on its left and top, the fixed
            // colour at its right edge, and both fixed-line options on.
            const QColor Luce = g->palette().color(QPalette::Light);
            QVERIFY(Luce != GrigioFisso);
            QCOMPARE(QColor(Reso.pixel(Rc.left(), Rc.center().y())), Luce);
            QCOMPARE(QColor(Reso.pixel(Rc.center().x(), Rc.top())), Luce);
            QCOMPARE(QColor(Reso.pixel(Rc.right(), Rc.center().y())), GrigioFisso);
            QVERIFY((g->options() & Linee_Fisse) == Linee_Fisse);
        }
    }
    QApplication::setStyle(Stile);
}

void tst_Disegno_Griglia::Font_Standard_data() {
    QTest::addColumn<int>("Ppi");
    QTest::addColumn<int>("Punti");
    QTest::addColumn<int>("Punti_Editor");
    // Expected point sizes for each pixels-per-inch value. The editor font is one point smaller
    // except at 96, where both are 8.
    QTest::newRow("96") << 96 << 8 << 8;
    QTest::newRow("120") << 120 << 7 << 6;
    QTest::newRow("144") << 144 << 6 << 5;
    QTest::newRow("72") << 72 << 12 << 11;
    QTest::newRow("192: 4.5 to 4") << 192 << 4 << 3;
}

void tst_Disegno_Griglia::Font_Standard() {
    QFETCH(int, Ppi);
    QFETCH(int, Punti);
    QFETCH(int, Punti_Editor);
    QCOMPARE(TA_DBStringGrid::Font_Standard(Ppi).pointSize(), Punti);
    QCOMPARE(TA_DBStringGrid::Font_Standard(Ppi).family(), QString(TA_DBStringGrid::FAMIGLIA_FONT));
    QCOMPARE(TA_DBStringGrid::Font_Editor(Ppi).pointSize(), Punti_Editor);
}

void tst_Disegno_Griglia::Font_Ripristinato_Al_Paint() {
    Cella_Singola s(40);
    s.g.setFont(QFont("DejaVu Serif", 14));
    s.g.setFontColor(Rosso);
    // A font and colour set from outside do not survive a paint. Afterwards the family and size
    // follow the grid's 120 ppi, giving 7 points as in Font_Standard, and the colour is the
    // palette's Text colour.
    s.g.Imposta_Pixel_per_Pollice(120);
    s.Immagine();
    QCOMPARE(s.g.font().family(), QString(TA_DBStringGrid::FAMIGLIA_FONT));
    QCOMPARE(s.g.font().pointSize(), 7);
    QCOMPARE(s.g.fontColor(), s.g.palette().color(QPalette::Text));
}

void tst_Disegno_Griglia::Colonna_espansa_data() {
    QTest::addColumn<bool>("Bordo");
    QTest::addColumn<bool>("Striscia");
    QTest::addColumn<int>("Linee");
    QTest::addColumn<int>("Espansa");
    QTest::addColumn<int>("Larghezza_Griglia");
    QTest::addColumn<int>("Attesa"); // expected width of the last column; -1: the strip decides
    QTest::addColumn<int>("Notifiche");
    // clang-format off
    QTest::newRow("register: 279 - 229 - 1")      << false << false << 0 << 1 << 279 << 49 << 1;
    QTest::newRow("exchange: ends at the strip")  << true << true << 1 << 3 << 500 << -1 << 1;
    QTest::newRow("full already: keeps width")    << true << true << 1 << 3 << 150 << 242 << 1;
    QTest::newRow("outside the columns")          << true << true << 1 << 4 << 500 << 242 << 0;
    QTest::newRow("negative: none")               << true << true << 1 << -1 << 500 << 242 << 0;
    // clang-format on
}

void tst_Disegno_Griglia::Colonna_espansa() {
    QFETCH(bool, Bordo);
    QFETCH(bool, Striscia);
    QFETCH(int, Linee);
    QFETCH(int, Espansa);
    QFETCH(int, Larghezza_Griglia);
    QFETCH(int, Attesa);
    QFETCH(int, Notifiche);
    TA_DBStringGrid g;
    g.setBorder(Bordo);
    g.setScrollBars(TBarreScorrimento::Nessuna);
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setGridLineWidth(Linee);
    const std::vector<int> Larghezze =
        Espansa == 1 ? std::vector<int>{229, 10} : std::vector<int>{56, 59, 62, 242};
    g.setColCount(static_cast<int>(Larghezze.size()));
    for (int c = 0; c < g.colCount(); ++c)
        g.setColWidth(c, Larghezze[static_cast<size_t>(c)]);
    g.Bordo_Destro_on = Striscia;
    g.Colonna_espansa = Espansa;
    int Avvisi = 0;
    // Counts OnResize calls, which the data expects once per stretch and never when nothing is
    // stretched.
    g.OnResize = [&](TA_DBStringGrid*) { ++Avvisi; };
    g.resize(Larghezza_Griglia, 80);
    g.show();
    QCOMPARE(Avvisi, Notifiche);
    const int Ultima = g.colCount() - 1;
    if (Attesa >= 0) {
        QCOMPARE(g.colWidth(Ultima), Attesa);
    } else {
        const QRect Rc = g.cellRect(Ultima, 0);
        // In the strip case, the last column's right edge plus one grid line meets the strip's
        // left edge.
        QCOMPARE(Rc.x() + Rc.width() + Linee, g.pnlBordoDestro->x());
    }
    // Only the last column may change; the others keep their set widths.
    for (int c = 0; c < Ultima; ++c)
        QCOMPARE(g.colWidth(c), Larghezze[static_cast<size_t>(c)]);
}

void tst_Disegno_Griglia::Striscia_Destra() {
    for (const bool Bordo : {true, false}) {
        TA_DBStringGrid g;
        int Attivo = 0;
        Configura_Cambi(g, &Attivo);
        Riempi_Cambi(g);
        g.setBorder(Bordo);
        const int W = g.Larghezza_Striscia();
        // The strip is the scroll bar's width plus 4.
        QCOMPARE(W, g.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
        g.show();
        g.grab();
        QVERIFY(!g.pnlBordoDestro->isHidden());
        // With a border it takes the full W at the right edge. Without one it starts 4 further
        // right and is 4 narrower.
        const QRect Atteso = Bordo ? QRect(g.width() - W, 0, W, g.height())
                                   : QRect(g.width() - W + 4, 0, W - 4, g.height());
        QCOMPARE(g.pnlBordoDestro->geometry(), Atteso);
        // Clearing the flag takes effect at the next layout, which the grab triggers.
        g.Bordo_Destro_on = false;
        g.grab();
        QVERIFY(g.pnlBordoDestro->isHidden());
    }
}

void tst_Disegno_Griglia::Immagini_Condivise() {
    // The shared pictures exist only while some grid exists. This first check needs every grid
    // from earlier tests to be gone.
    QVERIFY(!TA_DBStringGrid::Immagine(TImmagineGriglia::CHECK_NORM));
    auto a = std::make_unique<TA_DBStringGrid>();
    const QImage* Img = TA_DBStringGrid::Immagine(TImmagineGriglia::CHECK_NORM);
    QVERIFY(Img);
    QCOMPARE(Img->size(), QSize(15, 15));
    QCOMPARE(qAlpha(Img->pixel(0, 0)), 0);
    auto b = std::make_unique<TA_DBStringGrid>();
    // The pictures stay after the first grid goes, as long as b lives. They are released with the
    // last grid.
    a.reset();
    QVERIFY(TA_DBStringGrid::Immagine(TImmagineGriglia::UNCHECK_SEL));
    b.reset();
    QVERIFY(!TA_DBStringGrid::Immagine(TImmagineGriglia::CHECK_NORM));
}

QTEST_MAIN(tst_Disegno_Griglia)
#include "tst_Disegno_Griglia.moc"
