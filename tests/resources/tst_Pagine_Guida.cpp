// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages hold together: every local link, picture and style sheet they name exists, every
// "#anchor" names an id of its page, and each page names every key the program reacts to.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Each help page in the folder named by the build is read as UTF-8 text and scanned with regular
// expressions, not parsed as HTML. Only attributes written in double quotes and preceded by
// whitespace are seen. There is one data row per .html file for the reference check, which
// resolves each reference against its page's folder and looks anchors up through Ids. The key
// check uses two fixed rows, one per language page, each with the shared keys plus the local key
// names.
QString Leggi(const QString& Percorso) {
    QFile File(Percorso);
    // A file that cannot be opened reads as an empty string, and neither check can pass on one.
    return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
}

QSet<QString> Ids(const QString& Testo) {
    QSet<QString> Trovati;
    // Duplicate ids collapse into one entry, and an id attribute with no whitespace before it is
    // not found.
    static const QRegularExpression Id(QStringLiteral("\\sid=\"([^\"]+)\""));
    for (auto M = Id.globalMatch(Testo); M.hasNext();)
        Trovati << M.next().captured(1);
    return Trovati;
}

const QString CARTELLA = QStringLiteral(ABAQUO_GUIDA);

} // namespace

class tst_Pagine_Guida : public QObject {
    Q_OBJECT

private slots:
    void LocalReferencesResolve_data() {
        QTest::addColumn<QString>("Pagina");
        for (const QString& Nome : QDir(CARTELLA).entryList({QStringLiteral("*.html")}))
            QTest::newRow(qPrintable(Nome)) << CARTELLA + u'/' + Nome;
    }

    void LocalReferencesResolve() {
        QFETCH(QString, Pagina);
        const QString Testo = Leggi(Pagina);
        QVERIFY(!Testo.isEmpty());
        static const QRegularExpression Riferimento(QStringLiteral("\\s(?:src|href)=\"([^\"]+)\""));
        int Contati = 0;
        for (auto M = Riferimento.globalMatch(Testo); M.hasNext();) {
            const QString Valore = M.next().captured(1);
            // External addresses are not followed; they must only point under the one allowed
            // site.
            if (Valore.startsWith(u"https://")) {
                QVERIFY2(Valore.startsWith(u"https://www.verlumi.example/"), qPrintable(Valore));
                continue;
            }
            // A value such as 'guida-en.html#tasti' splits into file and anchor. A bare '#tasti'
            // leaves the file empty, so the page itself becomes the target.
            const QString File = Valore.section(u'#', 0, 0);
            const QString Ancora = Valore.section(u'#', 1);
            const QString Bersaglio =
                File.isEmpty() ? Pagina : QFileInfo(Pagina).dir().filePath(File);
            QVERIFY2(QFileInfo(Bersaglio).isFile(), qPrintable(Valore));
            if (!Ancora.isEmpty())
                QVERIFY2(Ids(Leggi(Bersaglio)).contains(Ancora), qPrintable(Valore));
            ++Contati;
        }
        // External addresses are not counted, so a page must hold at least one local reference; an
        // unread page cannot pass by having nothing to check.
        QVERIFY(Contati > 0);
    }

    void EveryKeyIsExplained_data() {
        QTest::addColumn<QString>("Pagina");
        QTest::addColumn<QStringList>("Tasti");
        // Keys are matched as written inside kbd tags, so the angle brackets appear in their
        // escaped HTML form.
        const QStringList Comuni = {"F1",        "F2",   "F3",   "F4", "F5", "F9", "F11", "Esc",
                                    "BackSpace", "&lt;", "&gt;", "%",  "T",  "M",  "Ctrl"};
        QTest::newRow("Italian") << CARTELLA + QStringLiteral("/guida-it.html")
                                 << Comuni + QStringList{"PagSu", "PagGiu", "Fine",
                                                         "Canc",  "Spazio", "Invio"};
        QTest::newRow("English") << CARTELLA + QStringLiteral("/guida-en.html")
                                 << Comuni + QStringList{"PgUp",   "PgDown",    "End",
                                                         "Delete", "Space bar", "Enter"};
    }

    void EveryKeyIsExplained() {
        QFETCH(QString, Pagina);
        QFETCH(QStringList, Tasti);
        const QString Testo = Leggi(Pagina);
        for (const QString& Tasto : Tasti)
            QVERIFY2(Testo.contains(QStringLiteral("<kbd>%1</kbd>").arg(Tasto)), qPrintable(Tasto));
    }
};

QTEST_GUILESS_MAIN(tst_Pagine_Guida)
#include "tst_Pagine_Guida.moc"
