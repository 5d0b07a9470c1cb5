// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Browser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <optional>

IBrowser::~IBrowser() = default;

namespace {

// Limits for xdg-mime: the first for it to start, the second for its answer. After a kill, the
// first one is used again to reap it.
constexpr int ATTESA_AVVIO_MS = 2000;
constexpr int ATTESA_RISPOSTA_MS = 3000;

// Only space, tab and newline separate arguments; other control characters stay inside them.
bool Spazio(QChar C) {
    return C == u' ' || C == u'\t' || C == u'\n';
}

// Splits a command line the way a desktop entry's Exec is quoted: blanks separate, "..." keeps
// blanks and takes \" \` \$ \\ as escapes. Outside the standard, but met in real entries and
// harmless: '...' without escapes, and a backslash outside quotes escaping the next character.
std::optional<QStringList> Dividi_Argomenti(const QString& Riga) {
    QStringList Parti;
    QString Attuale;
    bool In_parte_on = false;
    const auto N = Riga.size();
    for (qsizetype I = 0; I < N; ++I) {
        const QChar C = Riga[I];
        if (Spazio(C)) {
            if (In_parte_on) Parti << Attuale;
            Attuale.clear();
            In_parte_on = false;
            continue;
        }
        In_parte_on = true;
        if (C == u'"') {
            for (++I;; ++I) {
                if (I >= N) return std::nullopt;
                const QChar D = Riga[I];
                if (D == u'"') break;
                // Inside double quotes only these four characters are escaped; a backslash before
                // anything else is kept along with that character.
                if (D == u'\\' && I + 1 < N && QStringView(u"\"`$\\").contains(Riga[I + 1])) {
                    Attuale += Riga[++I];
                } else {
                    Attuale += D;
                }
            }
        } else if (C == u'\'') {
            const auto Fine = Riga.indexOf(u'\'', I + 1);
            if (Fine < 0) return std::nullopt;
            Attuale += Riga.mid(I + 1, Fine - I - 1);
            I = Fine;
        } else if (C == u'\\' && I + 1 < N) {
            Attuale += Riga[++I];
        } else {
            Attuale += C;
        }
    }
    if (In_parte_on) Parti << Attuale;
    return Parti;
}

// Undoes the desktop-file string escapes \s \n \t \r and \\. A lone trailing backslash is kept.
QString Togli_Escape_Stringa(const QString& Valore) {
    QString Risultato;
    const auto N = Valore.size();
    for (qsizetype I = 0; I < N; ++I) {
        const QChar C = Valore[I];
        if (C != u'\\' || I + 1 >= N) {
            Risultato += C;
            continue;
        }
        switch (Valore[I + 1].unicode()) {
        case u's': Risultato += u' '; break;
        case u'n': Risultato += u'\n'; break;
        case u't': Risultato += u'\t'; break;
        case u'r': Risultato += u'\r'; break;
        case u'\\': Risultato += u'\\'; break;
        default:
            // Left for the Exec quoting rule, which has escapes of its own (\" \` \$).
            Risultato += C;
            continue;
        }
        ++I;
    }
    return Risultato;
}

// The name is looked up directly, then with each dash taken as a folder boundary, recursing for
// further dashes: "kde-foo.desktop" is also looked for as kde/foo.desktop. The first match wins.
QString Cerca_Desktop_In(const QString& Cartella, const QString& Nome) {
    const QString Diretto = Cartella + u'/' + Nome;
    if (QFileInfo(Diretto).isFile()) return Diretto;
    // Trattino > 0 skips a leading dash, which would give an empty folder name.
    for (auto Trattino = Nome.indexOf(u'-'); Trattino > 0;
         Trattino = Nome.indexOf(u'-', Trattino + 1)) {
        const QString Parte = Nome.left(Trattino);
        // "." and ".." would lead out of the applications folders.
        if (Parte == u"." || Parte == u"..") continue;
        const QString Sotto = Cartella + u'/' + Parte;
        if (!QFileInfo(Sotto).isDir()) continue;
        const QString Trovato = Cerca_Desktop_In(Sotto, Nome.mid(Trattino + 1));
        if (!Trovato.isEmpty()) return Trovato;
    }
    return {};
}

// Gives nothing when the entry is not found, cannot be opened, or its Exec gives no usable
// command.
std::optional<TComandoBrowser> Comando_Da_Desktop(const QString& Id, const QString& Indirizzo,
                                                  const QProcessEnvironment& Ambiente) {
    const QString File_desktop = Trova_File_Desktop(Id, Cartelle_Applicazioni(Ambiente));
    if (File_desktop.isEmpty()) return std::nullopt;
    QFile File(File_desktop);
    if (!File.open(QIODevice::ReadOnly)) return std::nullopt;
    const QString Exec = Leggi_Exec_Desktop(QString::fromUtf8(File.readAll()));
    bool Valido_on = false;
    QStringList Argomenti = Argomenti_Exec(Exec, Indirizzo, Valido_on);
    if (!Valido_on) return std::nullopt;
    // An entry that names a program we cannot find still counts as the user's browser: starting
    // it fails, which the user must hear about rather than "no browser".
    const QString Programma = Argomenti.takeFirst();
    const QString Risolto = Risolvi_Eseguibile(Programma, Ambiente);
    return TComandoBrowser{Risolto.isEmpty() ? Programma : Risolto, Argomenti};
}

} // namespace

QString Risolvi_Eseguibile(const QString& Nome, const QProcessEnvironment& Ambiente) {
    if (Nome.isEmpty()) return {};
    // A name with a slash is taken as a path, a relative one against the current folder, and is
    // not searched in PATH.
    if (Nome.contains(u'/')) {
        const QFileInfo Info(Nome);
        return Info.isFile() && Info.isExecutable() ? Info.absoluteFilePath() : QString();
    }
    const QStringList Percorsi =
        Ambiente.value(QStringLiteral("PATH")).split(u':', Qt::SkipEmptyParts);
    // findExecutable with no folders would search this process's PATH instead.
    if (Percorsi.isEmpty()) return {};
    return QStandardPaths::findExecutable(Nome, Percorsi);
}

// %u %U %f %F become the address, %% becomes a percent sign, and other codes are dropped; a % at
// the end of a part is kept. Without any address code, the address is appended last. "web --new %U
// %i" gives web, --new, and the address.
QStringList Argomenti_Exec(const QString& Exec, const QString& Indirizzo, bool& Valido_on) {
    Valido_on = false;
    const auto Parti = Dividi_Argomenti(Exec);
    if (!Parti || Parti->isEmpty()) return {};
    // The program itself may hold no field code: the address must never become the program.
    if (QString(Parti->first()).remove(QStringLiteral("%%")).contains(u'%')) return {};
    QStringList Argomenti;
    bool Indirizzo_messo_on = false;
    for (const QString& Parte : *Parti) {
        QString Espansa;
        const auto N = Parte.size();
        for (qsizetype I = 0; I < N; ++I) {
            if (Parte[I] != u'%' || I + 1 >= N) {
                Espansa += Parte[I];
                continue;
            }
            const QChar Codice = Parte[++I];
            if (Codice == u'%') {
                Espansa += u'%';
            } else if (QStringView(u"uUfF").contains(Codice)) {
                Espansa += Indirizzo;
                Indirizzo_messo_on = true;
            }
        }
        // A part made only of dropped field codes (a lone %i) leaves no argument behind.
        if (Espansa.isEmpty() && !Parte.isEmpty()) continue;
        Argomenti << Espansa;
    }
    // An empty program name, as from an Exec starting with `""`, is refused.
    if (Argomenti.isEmpty() || Argomenti.first().isEmpty()) return {};
    if (!Indirizzo_messo_on) Argomenti << Indirizzo;
    Valido_on = true;
    return Argomenti;
}

// Gives the first Exec key in the [Desktop Entry] group; keys in other groups are skipped. The key
// is compared whole, so "Exec[xx]" does not match. Gives an empty text when there is none, which
// Argomenti_Exec then refuses.
QString Leggi_Exec_Desktop(const QString& Testo) {
    bool In_gruppo_on = false;
    const QStringList Righe = Testo.split(u'\n');
    for (QString Riga : Righe) {
        if (Riga.endsWith(u'\r')) Riga.chop(1);
        const QString Pulita = Riga.trimmed();
        if (Pulita.isEmpty() || Pulita.startsWith(u'#')) continue;
        if (Pulita.startsWith(u'[')) {
            In_gruppo_on = Pulita == u"[Desktop Entry]";
            continue;
        }
        if (!In_gruppo_on) continue;
        const auto Uguale = Pulita.indexOf(u'=');
        if (Uguale < 0 || Pulita.left(Uguale).trimmed() != u"Exec") continue;
        return Togli_Escape_Stringa(Pulita.mid(Uguale + 1).trimmed());
    }
    return {};
}

// The user's data folder comes first, then XDG_DATA_DIRS, or /usr/local/share and /usr/share when
// that is unset. This order is the lookup priority.
QStringList Cartelle_Applicazioni(const QProcessEnvironment& Ambiente) {
    QString Casa = Ambiente.value(QStringLiteral("XDG_DATA_HOME"));
    if (!QDir::isAbsolutePath(Casa))
        Casa = Ambiente.value(QStringLiteral("HOME")) + QStringLiteral("/.local/share");
    QStringList Sistema =
        Ambiente.value(QStringLiteral("XDG_DATA_DIRS")).split(u':', Qt::SkipEmptyParts);
    if (Sistema.isEmpty())
        Sistema = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    QStringList Cartelle{Casa + QStringLiteral("/applications")};
    for (const QString& Cartella : Sistema)
        Cartelle << Cartella + QStringLiteral("/applications");
    return Cartelle;
}

QString Trova_File_Desktop(const QString& Id, const QStringList& Cartelle) {
    // Ids with a slash or a leading dot are refused, which keeps the lookup inside the given
    // folders.
    if (Id.isEmpty() || Id.contains(u'/') || Id.startsWith(u'.')) return {};
    for (const QString& Cartella : Cartelle) {
        const QString Trovato = Cerca_Desktop_In(Cartella, Id);
        if (!Trovato.isEmpty()) return Trovato;
    }
    return {};
}

// $BROWSER is a colon-separated list, and the first entry whose program resolves is used. "%s" is
// replaced in every argument that holds it; otherwise the address is appended. Gives an empty
// Programma when no entry resolves.
TComandoBrowser Comando_Da_Variabile_Browser(const QString& Valore, const QString& Indirizzo,
                                             const QProcessEnvironment& Ambiente) {
    const QStringList Voci = Valore.split(u':', Qt::SkipEmptyParts);
    for (const QString& Voce : Voci) {
        auto Parti = Dividi_Argomenti(Voce);
        if (!Parti || Parti->isEmpty()) continue;
        const QString Programma = Risolvi_Eseguibile(Parti->takeFirst(), Ambiente);
        if (Programma.isEmpty()) continue;
        bool Indirizzo_messo_on = false;
        for (QString& Parte : *Parti) {
            if (!Parte.contains(QStringLiteral("%s"))) continue;
            Parte.replace(QStringLiteral("%s"), Indirizzo);
            Indirizzo_messo_on = true;
        }
        if (!Indirizzo_messo_on) *Parti << Indirizzo;
        return {Programma, *Parti};
    }
    return {};
}

// Runs "xdg-mime query default" with the type, under the given environment. Its input comes from
// the null device so it cannot wait for typing, and its errors are discarded. Gives an empty text
// on any failure.
QString Chiedi_Xdg_Mime(const QString& Tipo, const QProcessEnvironment& Ambiente) {
    const QString Programma = Risolvi_Eseguibile(QStringLiteral("xdg-mime"), Ambiente);
    if (Programma.isEmpty()) return {};
    QProcess Processo;
    Processo.setProcessEnvironment(Ambiente);
    Processo.setStandardErrorFile(QProcess::nullDevice());
    Processo.setStandardInputFile(QProcess::nullDevice());
    Processo.start(Programma, {QStringLiteral("query"), QStringLiteral("default"), Tipo});
    if (!Processo.waitForStarted(ATTESA_AVVIO_MS)) return {};
    if (!Processo.waitForFinished(ATTESA_RISPOSTA_MS)) {
        Processo.kill();
        Processo.waitForFinished(ATTESA_AVVIO_MS);
        return {};
    }
    if (Processo.exitStatus() != QProcess::NormalExit || Processo.exitCode() != 0) return {};
    const QString Uscita = QString::fromUtf8(Processo.readAllStandardOutput());
    // Keeps the first line and its first ";"-separated item: "a.desktop;b.desktop\n" gives
    // "a.desktop".
    return Uscita.section(u'\n', 0, 0).section(u';', 0, 0).trimmed();
}

// $BROWSER is tried first, then the https handler, then the http handler; the first one that
// yields a command wins.
TComandoBrowser Trova_Browser(const QString& Indirizzo, const QProcessEnvironment& Ambiente) {
    const QString Variabile = Ambiente.value(QStringLiteral("BROWSER"));
    if (!Variabile.isEmpty()) {
        TComandoBrowser Comando = Comando_Da_Variabile_Browser(Variabile, Indirizzo, Ambiente);
        if (!Comando.Programma.isEmpty()) return Comando;
    }
    for (const auto* Tipo : {u"x-scheme-handler/https", u"x-scheme-handler/http"}) {
        const QString Id = Chiedi_Xdg_Mime(QString::fromUtf16(Tipo), Ambiente);
        if (Id.isEmpty()) continue;
        if (auto Comando = Comando_Da_Desktop(Id, Indirizzo, Ambiente)) return *Comando;
    }
    return {};
}

TBrowserXdg::TBrowserXdg(QProcessEnvironment Ambiente) : Ambiente_(std::move(Ambiente)) {}

// Gives 0 when no browser is found, -1 when it fails to start, and 1 once it has started detached
// from this process.
int TBrowserXdg::ApriPagina(const QString& Indirizzo) {
    const TComandoBrowser Comando = Trova_Browser(Indirizzo, Ambiente_);
    if (Comando.Programma.isEmpty()) return 0;
    return QProcess::startDetached(Comando.Programma, Comando.Argomenti) ? 1 : -1;
}
