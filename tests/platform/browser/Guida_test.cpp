// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Guida.h"

#include "Cartella_Prova.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the help lookup in three layers. Pagina_Guida maps a context number to a page name.
// Cartelle_Guida lists the folders to search, and Trova_Pagina_Guida returns that page from the
// first folder that holds it. TGuidaHtml joins them with an IBrowser. Here the browser records
// each address it is asked to open and returns Risultato, so the tests can see the exact address
// passed on and that the browser's result comes back unchanged. When no folder holds the page,
// ApriGuida returns -2 and does not call the browser.
class TBrowserFinto final : public IBrowser {
public:
    int ApriPagina(const QString& Indirizzo) override {
        Aperti << Indirizzo;
        return Risultato;
    }
    QStringList Aperti;
    int Risultato = 1;
};

TEST(PaginaGuida, ContextNumbers) {
    EXPECT_EQ(Pagina_Guida(1), "guida-it.html");
    EXPECT_EQ(Pagina_Guida(2), "guida-en.html");
    // Contexts 0, 3 and -1 all fall back to the index page.
    for (const int Contesto : {0, 3, -1})
        EXPECT_EQ(Pagina_Guida(Contesto), "index.html") << Contesto;
}

TEST(CartelleGuida, InstalledFolderThenSourceFolder) {
    // The installed folder is built from the executable folder's parent plus a share subpath, so
    // /usr/bin gives a folder under /usr/share. The source folder loses its trailing slash and
    // comes second.
    EXPECT_EQ(Cartelle_Guida("/usr/bin", "/src/abaquo/resources/help/"),
              QStringList({"/usr/share/abaquo/help", "/src/abaquo/resources/help"}));
    // An empty source folder is left out of the list.
    EXPECT_EQ(Cartelle_Guida("/opt/abaquo/bin", ""),
              QStringList({"/opt/abaquo/share/abaquo/help"}));
    // With no executable folder, only the source folder remains.
    EXPECT_EQ(Cartelle_Guida("", "/s"), QStringList({"/s"}));
}

TEST(TrovaPaginaGuida, FirstFolderHoldingThePage) {
    TCartellaProva Dir;
    const QString Installata = Dir.Cartella("share/abaquo/help");
    const QString Sorgente = Dir.Cartella("sorgente");
    Dir.Scrivi("share/abaquo/help/guida-it.html", "it");
    Dir.Scrivi("sorgente/guida-it.html", "it");
    Dir.Scrivi("sorgente/guida-en.html", "en");
    const QStringList Cartelle = Cartelle_Guida(Dir.Percorso("bin"), Sorgente);

    // Both folders hold guida-it.html, so the installed one wins by coming first. guida-en.html
    // exists only in the source folder, and index.html is in neither, which gives an empty result.
    EXPECT_EQ(Trova_Pagina_Guida(1, Cartelle), Installata + "/guida-it.html");
    EXPECT_EQ(Trova_Pagina_Guida(2, Cartelle), Sorgente + "/guida-en.html");
    EXPECT_EQ(Trova_Pagina_Guida(0, Cartelle), "");
}

TEST(TrovaPaginaGuida, SourceTreeHasEveryPage) {
    // The folder given by the build macro must hold the page for each of contexts 0, 1 and 2.
    for (const int Contesto : {0, 1, 2})
        EXPECT_NE(Trova_Pagina_Guida(Contesto, {QStringLiteral(ABAQUO_GUIDA_SORGENTE)}), "")
            << Contesto;
}

TEST(GuidaHtml, OpensThePageAsAFileAddress) {
    TCartellaProva Dir;
    const QString Cartella = Dir.Cartella("con spazio");
    const QString Pagina = Dir.Scrivi("con spazio/guida-en.html", "en");
    TBrowserFinto Browser;
    TGuidaHtml Guida(Browser, {Cartella});

    EXPECT_EQ(Guida.ApriGuida(2), 1);
    ASSERT_EQ(Browser.Aperti.size(), 1);
    // The folder name holds a space, so the address must be a file URL with the space encoded, and
    // decoding it back must give the page's path.
    EXPECT_TRUE(Browser.Aperti[0].startsWith("file:///")) << Browser.Aperti[0].toStdString();
    EXPECT_FALSE(Browser.Aperti[0].contains(' '));
    EXPECT_EQ(QUrl(Browser.Aperti[0]).toLocalFile(), Pagina);
}

TEST(GuidaHtml, BrowserResultsPassThroughAndAMissingPageStartsNothing) {
    TCartellaProva Dir;
    Dir.Scrivi("index.html", "toc");
    TBrowserFinto Browser;
    TGuidaHtml Guida(Browser, {Dir.Percorso()});
    // Whatever the browser returns, including 0 and -1, is passed on by ApriGuida.
    for (const int Risultato : {0, -1}) {
        Browser.Risultato = Risultato;
        EXPECT_EQ(Guida.ApriGuida(0), Risultato);
    }
    Browser.Aperti.clear();
    // No folder holds guida-it.html, so ApriGuida returns -2 and the browser is never called.
    EXPECT_EQ(Guida.ApriGuida(1), -2);
    EXPECT_TRUE(Browser.Aperti.isEmpty());
}

} // namespace
