// SPDX-License-Identifier: GPL-3.0-or-later
// The lookup through a fake xdg-mime and fake desktop entries, and real detached starts of a
// script that writes down the arguments it received.

#include "platform/Browser.h"

#include "Cartella_Prova.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The address deliberately has no scheme.
const QString INDIRIZZO = QStringLiteral("www.verlumi.example/abaquo");

// A fake xdg-mime that logs its arguments and answers each scheme from a variable of its
// environment, so every test sets its own answers.
const QByteArray XDG_MIME_FINTO = R"(#!/bin/sh
printf '%s|' "$@" >> "$REGISTRO_XDG"
printf '\n' >> "$REGISTRO_XDG"
case "$3" in
x-scheme-handler/https) [ -n "$RISPOSTA_HTTPS" ] && echo "$RISPOSTA_HTTPS" ;;
x-scheme-handler/http) [ -n "$RISPOSTA_HTTP" ] && echo "$RISPOSTA_HTTP" ;;
esac
exit ${USCITA_XDG:-0}
)";

// HOME and both XDG data variables point inside the temporary folder, and the fake xdg-mime comes
// first on PATH, so no real desktop entry or handler is seen. The environment is passed to the
// functions under test rather than applied to this process.
class XdgMime : public ::testing::Test {
protected:
    XdgMime() {
        Dir.Scrivi("bin/xdg-mime", XDG_MIME_FINTO, true);
        Ambiente.insert("PATH", Dir.Percorso("bin") + ":/usr/bin:/bin");
        Ambiente.insert("HOME", Dir.Percorso("casa"));
        Ambiente.insert("XDG_DATA_HOME", Dir.Percorso("dati"));
        Ambiente.insert("XDG_DATA_DIRS", Dir.Percorso("sistema"));
        Ambiente.insert("REGISTRO_XDG", Dir.Percorso("registro"));
    }

    // Empty when xdg-mime never ran, because the script creates the log only when it is called.
    QString Registro() const {
        QFile File(Dir.Percorso("registro"));
        return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
    }

    TCartellaProva Dir;
    QProcessEnvironment Ambiente;
};

TEST_F(XdgMime, AsksForTheSchemeHandlerWithAnArgumentList) {
    Ambiente.insert("RISPOSTA_HTTPS", "org.example.Nav.desktop");
    EXPECT_EQ(Chiedi_Xdg_Mime("x-scheme-handler/https", Ambiente), "org.example.Nav.desktop");
    // The log shows query, default and the scheme as three separate arguments, so the command is
    // run without a shell splitting one string.
    EXPECT_EQ(Registro(), "query|default|x-scheme-handler/https|\n");
}

// An exit code of 4 discards the printed answer; a PATH without xdg-mime also gives an empty
// answer.
TEST_F(XdgMime, FailingOrMissingXdgMimeGivesNothing) {
    Ambiente.insert("RISPOSTA_HTTPS", "nav.desktop");
    Ambiente.insert("USCITA_XDG", "4");
    EXPECT_EQ(Chiedi_Xdg_Mime("x-scheme-handler/https", Ambiente), "");
    Ambiente.insert("PATH", Dir.Percorso("vuota"));
    EXPECT_EQ(Chiedi_Xdg_Mime("x-scheme-handler/https", Ambiente), "");
}

// The script would sleep for 30 s, so the lookup must give up well before that; 10 s is the test's
// upper bound.
TEST_F(XdgMime, SlowXdgMimeIsGivenUp) {
    Dir.Scrivi("bin/xdg-mime", "#!/bin/sh\nexec sleep 30\n", true);
    QElapsedTimer Tempo;
    Tempo.start();
    EXPECT_EQ(Chiedi_Xdg_Mime("x-scheme-handler/https", Ambiente), "");
    EXPECT_LT(Tempo.elapsed(), 10000);
}

// The entry lives under XDG_DATA_DIRS/applications; %U becomes the address, and --new is kept
// before it.
TEST_F(XdgMime, DesktopEntryOfTheHttpsHandler) {
    Dir.Scrivi("sistema/applications/org.example.Nav.desktop",
               "[Desktop Entry]\nType=Application\nName=Nav\nExec=/opt/nav/bin/nav --new %U\n");
    Ambiente.insert("RISPOSTA_HTTPS", "org.example.Nav.desktop");
    const TComandoBrowser Comando = Trova_Browser(INDIRIZZO, Ambiente);
    // A program that cannot be found stays as named, so that starting it fails.
    EXPECT_EQ(Comando.Programma, "/opt/nav/bin/nav");
    EXPECT_EQ(Comando.Argomenti, QStringList({"--new", INDIRIZZO}));
}

// The user entry under XDG_DATA_HOME shadows the system one ("sistema"), and the bare name "nav"
// is resolved on PATH to the script's full path.
TEST_F(XdgMime, ProgramNameResolvedOnPathAndUserEntryFirst) {
    const QString Nav = Dir.Scrivi("bin/nav", "#!/bin/sh\n", true);
    Dir.Scrivi("sistema/applications/nav.desktop", "[Desktop Entry]\nExec=sistema %u\n");
    Dir.Scrivi("dati/applications/nav.desktop", "[Desktop Entry]\nExec=nav %u\n");
    Ambiente.insert("RISPOSTA_HTTPS", "nav.desktop");
    const TComandoBrowser Comando = Trova_Browser(INDIRIZZO, Ambiente);
    EXPECT_EQ(Comando.Programma, Nav);
    EXPECT_EQ(Comando.Argomenti, QStringList({INDIRIZZO}));
}

// In order: no https answer, a missing https entry, and an unclosed quote in the https entry each
// fall back to http. A usable https entry is taken even when http is missing, and with no usable
// entry at all the result is empty. "web" is not on PATH, so it stays as named.
TEST_F(XdgMime, FallsBackToHttpWhenHttpsGivesNoUsableEntry) {
    Dir.Scrivi("dati/applications/web.desktop", "[Desktop Entry]\nExec=web %u\n");
    Dir.Scrivi("dati/applications/rotto.desktop", "[Desktop Entry]\nExec=\"web %u\n");
    struct TCaso {
        const char* Https;
        const char* Http;
        const char* Programma;
    };
    const TCaso Casi[] = {
        {"", "web.desktop", "web"},
        {"assente.desktop", "web.desktop", "web"},
        {"rotto.desktop", "web.desktop", "web"},
        {"web.desktop", "assente.desktop", "web"},
        {"", "", ""},
        {"assente.desktop", "rotto.desktop", ""},
    };
    for (const auto& Caso : Casi) {
        Ambiente.insert("RISPOSTA_HTTPS", Caso.Https);
        Ambiente.insert("RISPOSTA_HTTP", Caso.Http);
        EXPECT_EQ(Trova_Browser(INDIRIZZO, Ambiente).Programma, Caso.Programma)
            << Caso.Https << " / " << Caso.Http;
    }
}

// A BROWSER program found on PATH wins, and xdg-mime is never asked, which leaves the log empty. A
// BROWSER name that cannot be found falls through to the desktop entry.
TEST_F(XdgMime, BrowserVariableComesFirst) {
    const QString Mio = Dir.Scrivi("bin/mio", "#!/bin/sh\n", true);
    Dir.Scrivi("dati/applications/web.desktop", "[Desktop Entry]\nExec=web %u\n");
    Ambiente.insert("RISPOSTA_HTTPS", "web.desktop");

    Ambiente.insert("BROWSER", "mio");
    EXPECT_EQ(Trova_Browser(INDIRIZZO, Ambiente).Programma, Mio);
    EXPECT_EQ(Registro(), "");

    Ambiente.insert("BROWSER", "assente");
    EXPECT_EQ(Trova_Browser(INDIRIZZO, Ambiente).Programma, "web");
}

// A script standing in for the browser: writes each argument it gets, NUL-terminated.
QString Script_Che_Scrive(TCartellaProva& Dir, const QString& Uscita) {
    // The output is written to a .tmp file and then renamed with mv in the same folder, so the
    // poller never reads a half-written file.
    return Dir.Scrivi("bin/scrivi",
                      "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + Uscita.toUtf8() + ".tmp'\nmv '" +
                          Uscita.toUtf8() + ".tmp' '" + Uscita.toUtf8() + "'\n",
                      true);
}

// Polls every 20 ms for up to 10 s because the browser starts detached. Each argument ends in NUL,
// so the split leaves a trailing empty piece that is dropped. A missing file yields a marker
// string that cannot match any expected list.
QStringList Argomenti_Ricevuti(const QString& Uscita) {
    const QDeadlineTimer Scadenza(10000);
    while (!QFileInfo::exists(Uscita) && !Scadenza.hasExpired())
        QThread::msleep(20);
    QFile File(Uscita);
    if (!File.open(QIODevice::ReadOnly)) return {QStringLiteral("<nothing written>")};
    QStringList Argomenti = QString::fromUtf8(File.readAll()).split(QChar(0));
    if (!Argomenti.isEmpty() && Argomenti.last().isEmpty()) Argomenti.removeLast();
    return Argomenti;
}

// The address holds spaces, quotes, ';', '$( )', backticks, '&', '|', '>', %u and %s. A shell
// reading it would create Trappola, and the expansion of a field code would alter it; checking
// Trappola at the end catches the first.
TEST_F(XdgMime, RealStartPassesTheAddressAsOneArgumentWithoutAShell) {
    const QString Uscita = Dir.Percorso("argomenti");
    const QString Trappola = Dir.Percorso("trappola");
    const QString Scrivi = Script_Che_Scrive(Dir, Uscita);
    const QString Indirizzo = "http://www.verlumi.example/a b \"c\" 'd'; $(touch " + Trappola +
                              ") `touch " + Trappola + "` & | > %u %s";
    struct TCaso {
        const char* Nome;
        QString Browser;
        QString Exec;
        QStringList Attesi;
    };
    // Three start routes: BROWSER with a full path, BROWSER with %s, and a desktop entry. In the
    // last case BROWSER is empty, while in the first two the desktop file is empty.
    const TCaso Casi[] = {
        {"BROWSER", Scrivi, "", {Indirizzo}},
        {"BROWSER with %s", "scrivi --a %s", "", {"--a", Indirizzo}},
        {"desktop entry", "", "[Desktop Entry]\nExec=scrivi --nuova %u\n", {"--nuova", Indirizzo}},
    };
    for (const auto& Caso : Casi) {
        // Removing the output first keeps a previous case's file from satisfying this case.
        QFile::remove(Uscita);
        Ambiente.insert("BROWSER", Caso.Browser);
        Dir.Scrivi("dati/applications/scrivi.desktop", Caso.Exec.toUtf8());
        Ambiente.insert("RISPOSTA_HTTPS", "scrivi.desktop");
        TBrowserXdg Browser(Ambiente);
        EXPECT_EQ(Browser.ApriPagina(Indirizzo), 1) << Caso.Nome;
        EXPECT_EQ(Argomenti_Ricevuti(Uscita), Caso.Attesi) << Caso.Nome;
    }
    EXPECT_FALSE(QFileInfo::exists(Trappola));
}

// ApriPagina gives 0 when no browser is found at all and -1 when one is named but cannot start,
// whether by absolute path or by a name missing from PATH.
TEST_F(XdgMime, NoBrowserGivesZeroAndAFailedStartMinusOne) {
    TBrowserXdg Nessuno(Ambiente);
    EXPECT_EQ(Nessuno.ApriPagina(INDIRIZZO), 0);

    Dir.Scrivi("dati/applications/mancante.desktop",
               "[Desktop Entry]\nExec=" + Dir.Percorso("bin/non-esiste").toUtf8() + " %u\n");
    Ambiente.insert("RISPOSTA_HTTPS", "mancante.desktop");
    TBrowserXdg Mancante(Ambiente);
    EXPECT_EQ(Mancante.ApriPagina(INDIRIZZO), -1);

    Dir.Scrivi("dati/applications/mancante.desktop", "[Desktop Entry]\nExec=non-esiste %u\n");
    TBrowserXdg Fuori_path(Ambiente);
    EXPECT_EQ(Fuori_path.ApriPagina(INDIRIZZO), -1);
}

} // namespace
