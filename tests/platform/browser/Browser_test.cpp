// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Browser.h"

#include "Cartella_Prova.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString INDIRIZZO = QStringLiteral("www.verlumi.example/abaquo");

TEST(ArgomentiExec, DesktopEntryQuotingAndFieldCodes) {
    struct TCaso {
        const char* Exec;
        QStringList Attesi; // empty: the line is not valid
    };
    const QString A = INDIRIZZO;
    const std::vector<TCaso> Casi = {
        {"navigatore %u", {"navigatore", A}},
        {"navigatore %U", {"navigatore", A}},
        {"navigatore %f", {"navigatore", A}},
        {"/opt/nav/nav --new-window %F", {"/opt/nav/nav", "--new-window", A}},
        {"navigatore", {"navigatore", A}},
        {"navigatore --private", {"navigatore", "--private", A}},
        {R"("/opt/Mio Nav/nav" %u)", {"/opt/Mio Nav/nav", A}},
        {"nav %i %c %k %u %d %D %n %N %v %m", {"nav", A}},
        {"nav --zoom=100%% %u", {"nav", "--zoom=100%", A}},
        {"nav --url=%u", {"nav", "--url=" + A}},
        {R"(nav "--a=x \"y\" \$z \\ \`w\`" %u)", {"nav", R"(--a=x "y" $z \ `w`)", A}},
        {R"(nav "a\nb" %u)", {"nav", R"(a\nb)", A}},
        {"nav '--b=c d' %u", {"nav", "--b=c d", A}},
        {R"(nav "" %u)", {"nav", "", A}},
        {"  nav \t %u  ", {"nav", A}},
        {"flatpak run --branch=stable --command=nav --file-forwarding org.example.Nav @@u %u @@",
         {"flatpak", "run", "--branch=stable", "--command=nav", "--file-forwarding",
          "org.example.Nav", "@@u", A, "@@"}},
        {"env ABAQUO_PROVA=1 /snap/bin/nav %U", {"env", "ABAQUO_PROVA=1", "/snap/bin/nav", A}},
        {"nav 50%", {"nav", "50%", A}},
        {R"(nav "unclosed %u)", {}},
        {"nav 'unclosed %u", {}},
        {"", {}},
        {"   ", {}},
        {"%i %u", {}},
        {"%u", {}},
        {"nav%u --x", {}},
        {"na%%v %u", {"na%v", A}},
    };
    // Valido_on starts true so that a rejected line has to set it false.
    for (const auto& Caso : Casi) {
        bool Valido_on = true;
        const QStringList Argomenti =
            Argomenti_Exec(QString::fromUtf8(Caso.Exec), INDIRIZZO, Valido_on);
        EXPECT_EQ(Argomenti, Caso.Attesi) << Caso.Exec;
        EXPECT_EQ(Valido_on, !Caso.Attesi.isEmpty()) << Caso.Exec;
    }
}

// %u, %%, quotes and $( ) inside the address are neither expanded nor split; Valido_on starts
// false so success must set it true.
TEST(ArgomentiExec, AddressIsOneArgumentAndNeverExpanded) {
    const QString Indirizzo = QStringLiteral("http://www.verlumi.example/a b\"c%u%%;$(x)");
    bool Valido_on = false;
    EXPECT_EQ(Argomenti_Exec(QStringLiteral("nav %u"), Indirizzo, Valido_on),
              QStringList({"nav", Indirizzo}));
    EXPECT_TRUE(Valido_on);
}

TEST(LeggiExecDesktop, ExecOfTheDesktopEntryGroup) {
    struct TCaso {
        const char* Testo;
        const char* Atteso;
    };
    const std::vector<TCaso> Casi = {
        {"[Desktop Entry]\nName=Nav\nExec=nav %u\n", "nav %u"},
        {"# comment\n[Desktop Entry]\nTryExec=nav\nExec = nav --x %u \n", "nav --x %u"},
        {"[Desktop Action nuova]\nExec=nav --new\n[Desktop Entry]\nExec=nav %u\n", "nav %u"},
        {"[Desktop Entry]\nExec=nav %u\n[Desktop Action nuova]\nExec=nav --new\n", "nav %u"},
        {"[Desktop Entry]\r\nExec=nav %U\r\n", "nav %U"},
        {"[Desktop Entry]\nExec=nav\\s--a\\t\\\\\\\"b\\\" %u\n", "nav --a\t\\\\\"b\\\" %u"},
        {"[Desktop Entry]\nName=Nav\n", ""},
        {"Exec=nav %u\n[Desktop Entry]\nName=Nav\n", ""},
        {"[Desktop Entry]\nExecutable=nav\nExec[it]=nav\n", ""},
        {"", ""},
    };
    for (const auto& Caso : Casi)
        EXPECT_EQ(Leggi_Exec_Desktop(QString::fromUtf8(Caso.Testo)), QString::fromUtf8(Caso.Atteso))
            << Caso.Testo;
}

// The file holds four backslashes: the desktop-file level turns them into two, and the
// quoted-argument level turns those into one.
TEST(LeggiExecDesktop, FourBackslashesInAQuotedArgumentGiveOne) {
    bool Valido_on = false;
    const QString Exec =
        Leggi_Exec_Desktop(QStringLiteral("[Desktop Entry]\nExec=nav \"a\\\\\\\\b\" %u\n"));
    EXPECT_EQ(Argomenti_Exec(Exec, INDIRIZZO, Valido_on), QStringList({"nav", "a\\b", INDIRIZZO}));
}

// The defaults are $HOME/.local/share and /usr/local/share:/usr/share, each with /applications
// added. An empty variable is treated as unset. A relative XDG_DATA_HOME falls back to the
// default, and empty parts of XDG_DATA_DIRS are skipped without bringing back the system defaults.
TEST(CartelleApplicazioni, XdgVariablesAndTheirDefaults) {
    struct TCaso {
        const char* Casa;
        const char* Sistema;
        QStringList Attese;
    };
    const std::vector<TCaso> Casi = {
        {nullptr,
         nullptr,
         {"/home/u/.local/share/applications", "/usr/local/share/applications",
          "/usr/share/applications"}},
        {"/dati/casa", "/a:/b", {"/dati/casa/applications", "/a/applications", "/b/applications"}},
        {"relativa", "::/a::", {"/home/u/.local/share/applications", "/a/applications"}},
        {"",
         "",
         {"/home/u/.local/share/applications", "/usr/local/share/applications",
          "/usr/share/applications"}},
    };
    for (const auto& Caso : Casi) {
        QProcessEnvironment Ambiente;
        Ambiente.insert("HOME", "/home/u");
        if (Caso.Casa) Ambiente.insert("XDG_DATA_HOME", Caso.Casa);
        if (Caso.Sistema) Ambiente.insert("XDG_DATA_DIRS", Caso.Sistema);
        EXPECT_EQ(Cartelle_Applicazioni(Ambiente), Caso.Attese);
    }
}

// Folders are searched in order, so doppio comes from Prima. A '-' in the id may stand for a
// subfolder, as in org-example-nav.desktop, but a plain file with dashes is found as it is. An
// empty id, a path with "../", and "org", which names a folder, give "".
TEST(TrovaFileDesktop, FirstFolderAndVendorSubfolders) {
    TCartellaProva Dir;
    const QString Prima = Dir.Cartella("prima");
    const QString Seconda = Dir.Cartella("seconda");
    Dir.Scrivi("seconda/nav.desktop", "x");
    Dir.Scrivi("prima/doppio.desktop", "x");
    Dir.Scrivi("seconda/doppio.desktop", "x");
    Dir.Scrivi("seconda/org/example-nav.desktop", "x");
    Dir.Scrivi("seconda/org-nav-extra.desktop", "x");
    const QStringList Cartelle{Prima, Seconda};

    EXPECT_EQ(Trova_File_Desktop("nav.desktop", Cartelle), Seconda + "/nav.desktop");
    EXPECT_EQ(Trova_File_Desktop("doppio.desktop", Cartelle), Prima + "/doppio.desktop");
    EXPECT_EQ(Trova_File_Desktop("org-example-nav.desktop", Cartelle),
              Seconda + "/org/example-nav.desktop");
    EXPECT_EQ(Trova_File_Desktop("org-nav-extra.desktop", Cartelle),
              Seconda + "/org-nav-extra.desktop");
    EXPECT_EQ(Trova_File_Desktop("assente.desktop", Cartelle), "");
    EXPECT_EQ(Trova_File_Desktop("", Cartelle), "");
    EXPECT_EQ(Trova_File_Desktop("../seconda/nav.desktop", {Prima}), "");
    EXPECT_EQ(Trova_File_Desktop("org", Cartelle), "");
}

// An id whose dash-separated parts include "." or ".." gives "", even when the resulting path
// would reach a real file.
TEST(TrovaFileDesktop, DotSegmentsStayInsideTheFolders) {
    TCartellaProva Dir;
    const QString Applicazioni = Dir.Cartella("share/applications");
    Dir.Cartella("share/applications/vendor");
    Dir.Scrivi("fuori.desktop", "x");
    Dir.Scrivi("share/fuori.desktop", "x");
    Dir.Scrivi("share/applications/vendor/nav.desktop", "x");

    for (const QString Id : {"vendor-..-..-..-fuori.desktop", "vendor-..-..-fuori.desktop",
                             "vendor-.-nav.desktop", "vendor-..-vendor-nav.desktop"})
        EXPECT_EQ(Trova_File_Desktop(Id, {Applicazioni}), "") << Id.toStdString();
    EXPECT_EQ(Trova_File_Desktop("vendor-nav.desktop", {Applicazioni}),
              Applicazioni + "/vendor/nav.desktop");
}

// BROWSER is a colon list in which the first program found executable on PATH wins; empty entries
// are skipped, and nonesegu lacks the exec bit. Every %s becomes the address, as in %s%s giving
// A+A, and without %s the address is appended. A non-executable absolute path, an empty value, and
// an unclosed quote give nothing.
TEST(ComandoDaVariabileBrowser, FirstExecutableEntryAndPercentS) {
    TCartellaProva Dir;
    const QString Bin = Dir.Cartella("bin");
    const QString Nav = Dir.Scrivi("bin/nav", "#!/bin/sh\n", true);
    const QString Altro = Dir.Scrivi("bin/altro", "#!/bin/sh\n", true);
    Dir.Scrivi("bin/nonesegu", "#!/bin/sh\n");
    QProcessEnvironment Ambiente;
    Ambiente.insert("PATH", Dir.Percorso("vuota") + ":" + Bin);

    struct TCaso {
        QString Valore;
        QString Programma;
        QStringList Argomenti;
    };
    const QString A = INDIRIZZO;
    const std::vector<TCaso> Casi = {
        {"nav", Nav, {A}},
        {"assente:nav --x %s", Nav, {"--x", A}},
        {"nonesegu:altro", Altro, {A}},
        {Nav + " --url=%s --y", Nav, {"--url=" + A, "--y"}},
        {"'" + Nav + "' %s", Nav, {A}},
        {"nav %s%s", Nav, {A + A}},
        {"::altro::nav", Altro, {A}},
        {"assente:" + Dir.Percorso("bin/nonesegu"), "", {}},
        {"", "", {}},
        {"\"nav", "", {}},
    };
    for (const auto& Caso : Casi) {
        const TComandoBrowser Comando = Comando_Da_Variabile_Browser(Caso.Valore, A, Ambiente);
        EXPECT_EQ(Comando.Programma, Caso.Programma) << Caso.Valore.toStdString();
        EXPECT_EQ(Comando.Argomenti, Caso.Argomenti) << Caso.Valore.toStdString();
    }
}

// Only the PATH of the given environment is searched, so "sh" is not found when that environment
// has no PATH.
TEST(ComandoDaVariabileBrowser, LooksOnlyAtTheGivenPath) {
    QProcessEnvironment Senza_path;
    EXPECT_EQ(Comando_Da_Variabile_Browser("sh", INDIRIZZO, Senza_path).Programma, "");
}

} // namespace
