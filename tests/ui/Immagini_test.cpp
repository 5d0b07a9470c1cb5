// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture a window shows is drawn for the pixel ratio of its screen (the ctest runs set
// QT_SCALE_FACTOR), not a small bitmap enlarged.

#include "Finti.h"
#include "ui/FCalcolatrice.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <map>
#include <utility>

namespace {

// The size each picture is laid out at, by window and name.
const std::map<std::pair<QString, QString>, QSize> DIMENSIONI = {
    {{"frmCalcolatrice", "imgNastro"}, {16, 16}},
    {{"frmCalcolatrice", "imgCopia"}, {16, 16}},
    {{"frmCalcolatrice", "imgIncolla"}, {16, 16}},
    {{"frmCalcolatrice", "imgMail"}, {16, 16}},
    {{"frmCalcolatrice", "imgCambioConv"}, {16, 16}},
    {{"frmCalcolatrice", "imgChiuso"}, {16, 16}},
    {{"frmCalcolatrice", "imgAperto"}, {16, 16}},
    {{"frmCalcolatrice", "imgSenzaBanner"}, {16, 16}},
    {{"frmCalcolatrice", "imgTopMost"}, {13, 16}},
    {{"frmCalcolatrice", "imgNormal"}, {13, 16}},
    {{"frmCalcolatrice", "imgMinimize"}, {13, 16}},
    {{"frmCalcolatrice", "imgSplash"}, {80, 60}},
    {{"frmCalcolatrice", "imgBanner"}, {468, 60}},
    {{"frmCalcolatriceEmail", "imgSplash"}, {135, 101}},
    {{"frmCalcolatriceEmail", "imgChiuso"}, {18, 18}},
};

// The window's ratio must equal QT_SCALE_FACTOR, or 1 when it is unset. Each visible label with a
// pixmap must be listed in DIMENSIONI under its window and name, with a pixmap of that size times
// the ratio: imgTopMost (13x16) at ratio 2 must be 26x32. Tool buttons are measured against their
// own iconSize instead of the table.
void Verifica_Immagini(QWidget* Finestra) {
    const qreal Rapporto = Finestra->devicePixelRatioF();
    QCOMPARE(Rapporto, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    int Viste = 0;
    for (const QLabel* Etichetta : Finestra->findChildren<QLabel*>()) {
        const QPixmap Immagine = Etichetta->pixmap();
        // Hidden labels are skipped, because some window sizes hide pictures that still hold a
        // pixmap.
        if (Immagine.isNull() || !Etichetta->isVisible()) continue;
        const auto Attesa = DIMENSIONI.find({Finestra->objectName(), Etichetta->objectName()});
        // An unlisted label fails with its own name in the message.
        QVERIFY2(Attesa != DIMENSIONI.end(), qPrintable(Etichetta->objectName()));
        QCOMPARE(Immagine.devicePixelRatio(), Rapporto);
        QCOMPARE(Immagine.size(), Attesa->second * Rapporto);
        ++Viste;
    }
    for (const QToolButton* Bottone : Finestra->findChildren<QToolButton*>()) {
        if (Bottone->icon().isNull() || !Bottone->isVisible()) continue;
        // The icon is asked for at the button's icon size and the screen's ratio. An icon that
        // could only enlarge a small bitmap would come back with the wrong ratio or size.
        const QPixmap Immagine = Bottone->icon().pixmap(Bottone->iconSize(), Rapporto);
        QCOMPARE(Immagine.devicePixelRatio(), Rapporto);
        QCOMPARE(Immagine.size(), Bottone->iconSize() * Rapporto);
        ++Viste;
    }
    // Requires at least one picture to have been checked, so a window that shows none cannot pass
    // with nothing compared.
    QVERIFY(Viste > 0);
}

} // namespace

class TestImmagini : public QObject {
    Q_OBJECT

    // Runs the check on the window that Apri opens modally, then closes it.
    static void Nella_Finestra(const std::function<void()>& Apri) {
        bool Vista = false;
        // The timer fires only once an event loop runs, which is the modal loop that Apri starts.
        // The lambda checks the active modal dialog and rejects it, so Apri returns; Vista shows
        // the check actually ran.
        QTimer::singleShot(0, [&] {
            auto* Finestra = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(Finestra != nullptr);
            Verifica_Immagini(Finestra);
            Vista = true;
            Finestra->reject();
        });
        Apri();
        QVERIFY(Vista);
    }

private slots:
    void everyPictureIsDrawnForTheScreensRatio() {
        TServiziFinti S;
        TfrmCalcolatrice W(S.Servizi);
        W.show();
        // The splash pixmap is not there right after show, so the test polls until it appears
        // before checking anything.
        QTRY_VERIFY(!W.findChild<QLabel*>("imgSplash")->pixmap().isNull());
        // Each size of the window shows other icons and the banner or not.
        for (int Dimensione = 0; Dimensione < 3; ++Dimensione) {
            Verifica_Immagini(&W);
            QTest::keyClick(&W, Qt::Key_F11);
        }
        // Each of these opens a modal dialog, which Nella_Finestra checks and closes.
        Nella_Finestra([&] { W.imgNastroClick(); });
        Nella_Finestra([&] { W.btnPropClick(); });
        Nella_Finestra([&] { W.imgMailClick(); });
    }
};

QTEST_MAIN(TestImmagini)
#include "Immagini_test.moc"
