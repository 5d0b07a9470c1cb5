// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture of the window is in the resource library under its component's name, is a valid
// SVG of the size its place in the window has, draws something, and stays inside that size.

#include "ImmaginiAbaquo.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>

namespace {

struct TImmagine {
    const char* Nome;
    int Larghezza;
    int Altezza;
};

const TImmagine IMMAGINI[] = {
    {"btnPiu", 16, 16},         {"btnMeno", 16, 16},
    {"btnPer", 16, 16},         {"btnDiviso", 16, 16},
    {"btnPerc", 16, 16},        {"btnCe", 16, 16},
    {"btnBack", 16, 16},        {"btnCambioSegno", 16, 16},
    {"btnProp", 16, 16},        {"btnHelp", 16, 16},
    {"imgCopy_PiuIva", 20, 16}, {"imgCopy_MenoIva", 20, 16},
    {"imgCopy_PiuTax", 20, 16}, {"imgCopy_MenoTax", 20, 16},
    {"imgNastro", 16, 16},      {"imgCopia", 16, 16},
    {"imgIncolla", 16, 16},     {"imgMail", 16, 16},
    {"imgCambioConv", 16, 16},  {"imgChiuso", 16, 16},
    {"imgAperto", 16, 16},      {"imgSenzaBanner", 16, 16},
    {"imgTopMost", 13, 16},     {"imgNormal", 13, 16},
    {"imgMinimize", 13, 16},    {"LOGO", 80, 60},
    {"BANNER", 468, 60},        {"abaquo", 64, 64},
    {"Nastro_Pulisci", 16, 16}, {"Nastro_Copia", 16, 16},
    {"Nastro_Stampa", 16, 16},  {"Nastro_Chiudi", 16, 16},
    {"btnChiudi", 16, 16},
};

QString Risorsa(const char* Nome) {
    return QStringLiteral(":/abaquo/images/%1.svg").arg(QLatin1String(Nome));
}

} // namespace

class tst_Immagini : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Inizializza_Immagini(); }

    void ResourcesAreExactlyTheTable() {
        QSet<QString> Attese;
        for (const auto& Immagine : IMMAGINI)
            Attese << QStringLiteral("%1.svg").arg(QLatin1String(Immagine.Nome));
        const QStringList Presenti = QDir(QStringLiteral(":/abaquo/images")).entryList();
        QCOMPARE(QSet<QString>(Presenti.begin(), Presenti.end()), Attese);
    }

    void ValidSizedAndInside_data() {
        QTest::addColumn<QString>("Percorso");
        QTest::addColumn<QSize>("Dimensione");
        for (const auto& Immagine : IMMAGINI)
            QTest::newRow(Immagine.Nome)
                << Risorsa(Immagine.Nome) << QSize(Immagine.Larghezza, Immagine.Altezza);
    }

    void ValidSizedAndInside() {
        QFETCH(QString, Percorso);
        QFETCH(QSize, Dimensione);
        QSvgRenderer Renderer(Percorso);
        QVERIFY(Renderer.isValid());
        QCOMPARE(Renderer.defaultSize(), Dimensione);

        // Drawn at four times its size with a margin all round: ink in the margin means a
        // shape sticks out of the picture and would be cut off in the window.
        constexpr int SCALA = 4;
        constexpr int MARGINE = 8;
        QImage Tela(Dimensione * SCALA + QSize(2 * MARGINE, 2 * MARGINE),
                    QImage::Format_ARGB32_Premultiplied);
        Tela.fill(Qt::transparent);
        {
            QPainter Pittore(&Tela);
            Renderer.render(&Pittore, QRectF(QPointF(MARGINE, MARGINE), Dimensione * SCALA));
        }
        const QRect Dentro(QPoint(MARGINE, MARGINE), Dimensione * SCALA);
        int Inchiostro_dentro = 0;
        int Inchiostro_fuori = 0;
        for (int Y = 0; Y < Tela.height(); ++Y)
            for (int X = 0; X < Tela.width(); ++X) {
                if (qAlpha(Tela.pixel(X, Y)) < 64) continue;
                ++(Dentro.contains(X, Y) ? Inchiostro_dentro : Inchiostro_fuori);
            }
        QVERIFY(Inchiostro_dentro > Dentro.width() * Dentro.height() / 50);
        QCOMPARE(Inchiostro_fuori, 0);
    }

    void LoadsAsAPixmap() {
        // What the window does: the image plugin, not only the SVG renderer, must read them.
        const QPixmap Logo(Risorsa("LOGO"));
        QCOMPARE(Logo.size(), QSize(80, 60));
        QVERIFY(!QPixmap(Risorsa("imgCopy_PiuTax")).isNull());
    }
};

QTEST_MAIN(tst_Immagini)
#include "tst_Immagini.moc"
