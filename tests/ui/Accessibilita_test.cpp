// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the windows and hears while the calculator is used.

#include "Finti.h"
#include "components/A_DBStringGrid.h"
#include "components/EtichettaAdattata.h"
#include "ui/FCalcolatrice.h"
#include "ui/FCalcolatriceNastro.h"
#include "ui/Immagine.h"

#include <QAccessible>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Registra is installed as the accessibility update handler and appends every event to the global
// Annunci list, keeping the text inserted by text updates and the child index. Tests clear the
// list after building a window, then filter it by object and event type. Each test builds the main
// window on fresh services through Avvia, drives it with key clicks, and reads names, values,
// roles and table cells through the interfaces the accessibility layer returns. cleanup destroys
// the window before the services it was built on.
struct TAnnuncio {
    QObject* Oggetto;
    QAccessible::Event Tipo;
    QString Testo; // what a text change inserted
    int Figlio;
};

// Global because the handler is a plain function with no way to reach a test object.
std::vector<TAnnuncio> Annunci;

void Registra(QAccessibleEvent* Evento) {
    QString Testo;
    // Only text updates carry inserted text; other events keep an empty Testo.
    if (Evento->type() == QAccessible::TextUpdated)
        Testo = static_cast<QAccessibleTextUpdateEvent*>(Evento)->textInserted();
    Annunci.push_back({Evento->object(), Evento->type(), Testo, Evento->child()});
}

QAccessibleInterface* Interfaccia(QObject* Oggetto) {
    QAccessibleInterface* I = QAccessible::queryAccessibleInterface(Oggetto);
    // Ends the whole run instead of returning null, so callers can use the result at once.
    if (I == nullptr) qFatal("no accessible interface");
    return I;
}

QString Letto(QObject* Oggetto) {
    return Interfaccia(Oggetto)->text(QAccessible::Value);
}

} // namespace

class TestAccessibilita : public QObject {
    Q_OBJECT

    std::unique_ptr<TServiziFinti> S;
    // Reset in cleanup before S, since it was built from S->Servizi.
    std::unique_ptr<TfrmCalcolatrice> W;

    TfrmCalcolatrice& Avvia(const char* Lingua = "it") {
        S->Servizi.Lingua_Utente = Lingua;
        W = std::make_unique<TfrmCalcolatrice>(S->Servizi);
        W->show();
        // Drops the events raised while the window was built and shown, so only what the test does
        // afterwards is counted.
        Annunci.clear();
        return *W;
    }

    template <class T> T* Figlio(const char* Nome) { return W->findChild<T*>(Nome); }

    // The texts the figure's changes announced, in order.
    QStringList Annunciati(QObject* Oggetto) {
        QStringList Testi;
        for (const TAnnuncio& A : Annunci)
            if (A.Oggetto == Oggetto && A.Tipo == QAccessible::TextUpdated) Testi << A.Testo;
        return Testi;
    }

private slots:
    void initTestCase() {
        // Installed once for the whole run; from then on, every event lands in Annunci.
        QAccessible::installUpdateHandler(Registra);
        // The bridge to the accessibility bus turns on once it has reached the bus.
        QTRY_VERIFY(QAccessible::isActive());
    }
    // Fresh services for each test, so the clipboard and settings do not carry over between tests.
    void init() { S = std::make_unique<TServiziFinti>(); }
    void cleanup() {
        W.reset();
        S.reset();
    }

    void theFigureIsReadWithItsCurrencyAndEveryChangeAnnounced() {
        Avvia();
        auto* Figura = Figlio<TEtichettaAdattata>("lblRisultato");
        QAccessibleInterface* I = Interfaccia(Figura);
        QCOMPARE(I->role(), QAccessible::StaticText);
        QCOMPARE(I->text(QAccessible::Name), QString("Risultato"));
        QCOMPARE(Letto(Figura), QString("0,00 Eur"));
        QCOMPARE(I->textInterface()->text(0, I->textInterface()->characterCount()),
                 QString("0,00 Eur"));

        QTest::keyClicks(W.get(), "12+4=");
        // The list is exact. The typed 1 and 12 are each announced with the currency, then 4 after
        // the operator, then the total with two decimals. '+' adds no entry of its own.
        QCOMPARE(Annunciati(Figura), QStringList({"1 Eur", "12 Eur", "4 Eur", "16,00 Eur"}));
        QCOMPARE(Letto(Figura), QString("16,00 Eur"));

        // An error is read as the display shows it.
        QTest::keyClicks(W.get(), "1/0=");
        QCOMPARE(Annunciati(Figura).last(), QString("< Err: divisione per zero > Eur"));
    }

    void theConversionLineIsItsOwnElement() {
        Avvia("en_GB");
        auto* Conversione = Figlio<TEtichettaAdattata>("lblRisultatoConv");
        QCOMPARE(Interfaccia(Conversione)->text(QAccessible::Name), QString("Conversion"));
        QTest::keyClicks(W.get(), "2=");
        // The value read is the line's text, a space, then the secondary currency label.
        QCOMPARE(Letto(Conversione),
                 Conversione->text() + ' ' + Figlio<QLabel>("lblValSec")->text());
        QVERIFY(!Annunciati(Conversione).isEmpty());
        // The last announcement equals what is read now, so a listener is not left with an older
        // conversion.
        QCOMPARE(Annunciati(Conversione).last(), Letto(Conversione));
    }

    // Every button and icon says what it does, never its object name.
    void everyControlHasANameByWhatItDoes_data() {
        QTest::addColumn<QString>("Lingua");
        QTest::addColumn<QString>("Diviso");
        QTest::addColumn<QString>("AggIVA");
        QTest::addColumn<QString>("Copia");
        QTest::newRow("Italian") << "it"
                                 << "Diviso"
                                 << "Aggiungi IVA 20%"
                                 << "Copia negli appunti";
        QTest::newRow("English") << "en_GB"
                                 << "Divide"
                                 << "Add TAX 20%"
                                 << "Copy";
    }
    void everyControlHasANameByWhatItDoes() {
        QFETCH(QString, Lingua);
        QFETCH(QString, Diviso);
        QFETCH(QString, AggIVA);
        QFETCH(QString, Copia);
        Avvia(qPrintable(Lingua));
        QCOMPARE(Interfaccia(Figlio<QToolButton>("btnDiviso"))->text(QAccessible::Name), Diviso);
        QCOMPARE(Interfaccia(Figlio<QToolButton>("btnAggIVA"))->text(QAccessible::Name), AggIVA);
        QCOMPARE(Interfaccia(Figlio<TImmagine>("imgCopia"))->text(QAccessible::Name), Copia);
        // The data rows pin three names exactly; every other button, icon, the result panel and
        // the register is only checked for a name that is non-empty and differs from the object
        // name.
        QList<QWidget*> Comandi;
        for (auto* B : W->findChildren<QToolButton*>())
            Comandi << B;
        for (auto* I : W->findChildren<TImmagine*>())
            Comandi << I;
        Comandi << Figlio<QWidget>("pnlRisultato") << Figlio<QWidget>("dbsgRegInt");
        for (QWidget* Comando : Comandi) {
            const QString Nome = Interfaccia(Comando)->text(QAccessible::Name);
            QVERIFY2(!Nome.isEmpty() && Nome != Comando->objectName(),
                     qPrintable(Comando->objectName() + ": '" + Nome + "'"));
        }
    }

    void theIconsCanBePressed() {
        Avvia();
        // Past the start-up logo, which covers the icons.
        W->Tick_trascorsi = W->Configurazione.Tick_Logo;
        // Setting the tick counter to the logo's length and running one timer step stands in for
        // waiting.
        W->TimerTimer();
        // The typed 7 is what the icon's press must copy.
        QTest::keyClicks(W.get(), "7");
        QAccessibleInterface* I = Interfaccia(Figlio<TImmagine>("imgCopia"));
        QCOMPARE(I->role(), QAccessible::Button);
        QVERIFY(I->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        I->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The accessibility press action alone puts the figure on the clipboard.
        QCOMPARE(S->Appunti.Contenuto, std::optional<QString>("7"));
    }

    void theRegisterIsATableOfItsRows() {
        Avvia();
        QTest::keyClicks(W.get(), "2+3=");
        auto* Registro = Figlio<TA_DBStringGrid>("dbsgRegInt");
        QAccessibleInterface* I = Interfaccia(Registro);
        QCOMPARE(I->role(), QAccessible::Table);
        QCOMPARE(I->text(QAccessible::Name), QString("Registro"));
        QAccessibleTableInterface* T = I->tableInterface();
        QCOMPARE(T->rowCount(), Registro->rowCount());
        // Children are the cells numbered row by row: cell (R, C) is child R * columns + C, so
        // with 2 columns, row 1 column 1 is child 3.
        QCOMPARE(I->childCount(), T->rowCount() * T->columnCount());
        for (int R = 0; R < T->rowCount(); ++R)
            for (int C = 0; C < 2; ++C) {
                QAccessibleInterface* Cella = T->cellAt(R, C);
                QCOMPARE(Cella->text(QAccessible::Name), Registro->cell(C, R));
                QCOMPARE(Cella->tableCellInterface()->rowIndex(), R);
                QCOMPARE(I->indexOfChild(Cella), R * T->columnCount() + C);
                QCOMPARE(Cella->parent(), I);
            }
        // The last row's first column holds the total of 2+3.
        QCOMPARE(T->cellAt(T->rowCount() - 1, 0)->text(QAccessible::Name), QString("5,00"));
        // One row past the end gives null rather than a cell.
        QCOMPARE(T->cellAt(T->rowCount(), 0), nullptr);
    }

    // Moving through the tape, a screen reader is told which row is current.
    void theTapesCurrentRowIsAnnounced() {
        Avvia();
        QTest::keyClicks(W.get(), "2+3=4+");
        std::string Lingua{LINGUA_ITALIANO};
        // Built on the main window's calculator and filled from it, so it lists the operations
        // just typed.
        TfrmCalcolatriceNastro Nastro(S->Servizi, W->Calcolatrice, Lingua, W.get());
        QVERIFY(Nastro.Imposta_Lingua());
        Nastro.Riempi_Nastro(false);
        Nastro.show();
        auto* Griglia = Nastro.findChild<TA_DBStringGrid*>("dbsgOper");
        // Starting on the last row gives the Up key a row to move to.
        Griglia->setRow(Griglia->rowCount() - 1);
        const int Prima = Griglia->row();
        Annunci.clear();
        QTest::keyClick(Griglia, Qt::Key_Up);
        QCOMPARE(Griglia->row(), Prima - 1);
        // Child index of the current cell, with the same row-by-row numbering as the register.
        const int Corrente = Griglia->row() * Griglia->colCount() + Griglia->col();
        const auto Scelta = std::find_if(Annunci.begin(), Annunci.end(), [&](const TAnnuncio& A) {
            return A.Oggetto == Griglia && A.Tipo == QAccessible::Selection;
        });
        QVERIFY(Scelta != Annunci.end());
        // The first selection event for the grid must name that cell.
        QCOMPARE(Scelta->Figlio, Corrente);
        QCOMPARE(Interfaccia(Griglia)->child(Corrente)->text(QAccessible::Name),
                 Griglia->cell(Griglia->col(), Griglia->row()));
        QVERIFY(!Griglia->cell(Griglia->col(), Griglia->row()).isEmpty());
    }
};

QTEST_MAIN(TestAccessibilita)
#include "Accessibilita_test.moc"
