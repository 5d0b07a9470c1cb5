// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever the display shows fits inside its label, in every size, language and scale factor (the
// ctest runs set QT_SCALE_FACTOR): a figure drawn cut at its left is read as another number.

#include "Finti.h"
#include "components/EtichettaAdattata.h"
#include "ui/FCalcolatrice.h"

#include <QFontMetricsF>
#include <QTest>

#include <memory>

// For each language, three rounds are run with F9 pressed at the start and F11 at the end of each.
// Each round pastes the longest amount, forces a division by zero and writes each error text
// straight into the label. Verifica_Che_Entri measures the label's current text in its current
// font. It fails when that text is wider than the label's contents area, and the message gives the
// case, both widths and the scale factor.
class TestDisplayLeggibile : public QObject {
    Q_OBJECT

    static void Verifica_Che_Entri(const QLabel* Label, const QString& Caso) {
        const qreal Larghezza = QFontMetricsF(Label->font()).horizontalAdvance(Label->text());
        QVERIFY2(Larghezza <= Label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1: '%2' is %3 wide in a label of %4 (scale %5)")
                                .arg(Caso, Label->text())
                                .arg(Larghezza)
                                .arg(Label->contentsRect().width())
                                .arg(qEnvironmentVariable("QT_SCALE_FACTOR", "1"))));
    }

private slots:
    void everyTextFitsInEverySize_data() {
        QTest::addColumn<QString>("Lingua");
        QTest::newRow("Italian") << "it";
        QTest::newRow("English") << "en_GB";
    }
    void everyTextFitsInEverySize() {
        QFETCH(QString, Lingua);
        TServiziFinti S;
        S.Servizi.Lingua_Utente = Lingua.toStdString();
        // English uses a point for decimals and a comma for thousands, so the pasted amount must
        // use a point too.
        if (Lingua == "en_GB") S.Servizi.Separatori = TSeparatori{".", ","};
        TfrmCalcolatrice W(S.Servizi);
        W.show();
        auto* Figura = W.findChild<TEtichettaAdattata*>("lblRisultato");
        auto* Convertita = W.findChild<TEtichettaAdattata*>("lblRisultatoConv");
        const QFont Intero = Figura->font();
        for (int Dimensione = 0; Dimensione < 3; ++Dimensione) {
            QTest::keyClick(&W, Qt::Key_F9);
            // The amounts end at 2^63 ten-thousandths: 15 integer digits.
            S.Appunti.Contenuto =
                Lingua == "it" ? "-922337203685477,5807" : "-922337203685477.5807";
            QTest::keyClick(&W, Qt::Key_V, Qt::ControlModifier);
            // 25 characters: the minus, 15 digits with four thousands separators, the decimal
            // separator and four decimals.
            QCOMPARE(Figura->text().size(), 25);
            Verifica_Che_Entri(Figura, "the longest amount");
            Verifica_Che_Entri(Convertita, "its conversion");
            // The division by zero replaces the amount with the error text, which must fit as
            // well.
            QTest::keyClicks(&W, "1/0=");
            QCOMPARE(Figura->text(), QString("< Err: divisione per zero >"));
            Verifica_Che_Entri(Figura, "division by zero");
            for (const char* Errore : {"< Argomento non valido >", "< Errore >", "< Overflow >",
                                       "< Err: divisione per zero >", "< errore >"}) {
                // Set directly, so each error text's length is tried whether or not a key sequence
                // can produce it.
                Figura->Imposta_Testo(Errore);
                Verifica_Che_Entri(Figura, Errore);
            }
            Figura->Imposta_Testo("0,00");
            // Intero was taken before the first round, so after a short text the font must be back
            // to its starting one.
            QCOMPARE(Figura->font(), Intero);
            QTest::keyClick(&W, Qt::Key_F11);
        }
    }
};

QTEST_MAIN(TestDisplayLeggibile)
#include "DisplayLeggibile_test.moc"
