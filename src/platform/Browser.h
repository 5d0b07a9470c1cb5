// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding and starting the user's default web browser on one address. The lookup follows the
// desktop's own rules ($BROWSER, else the desktop entry that xdg-mime names for web addresses) and
// gives a program with its arguments; the start never goes through a shell, and the address is
// always exactly one argument. Reporting a failure to the user is the caller's job.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What a window asks of the browser. ApriPagina gives 1 when the browser was started, 0 when no
// browser was found, -1 when one was found but could not be started; it never waits for it.
class IBrowser {
public:
    virtual ~IBrowser();
    virtual int ApriPagina(const QString& Indirizzo) = 0;
};

// A program and its arguments; an empty Programma means that no browser was found.
struct TComandoBrowser {
    QString Programma;
    QStringList Argomenti;
};

// An Exec value of a desktop entry (already read as a string value) split into arguments by the
// Desktop Entry quoting rules, with %u %U %f %F replaced by the address as one whole argument, %%
// as '%', and every other field code dropped. The address is appended when the line has no place
// for it. Valido_on is false, and the result empty, for an unclosed quote or an empty line.
QStringList Argomenti_Exec(const QString& Exec, const QString& Indirizzo, bool& Valido_on);

// The Exec key of the [Desktop Entry] group of a desktop file's text, with the string escapes
// (\s \n \t \r \\) resolved; empty when there is none.
QString Leggi_Exec_Desktop(const QString& Testo);

// The folders where desktop entries live: $XDG_DATA_HOME (default ~/.local/share) first, then each
// of $XDG_DATA_DIRS (default /usr/local/share:/usr/share), each followed by "/applications".
QStringList Cartelle_Applicazioni(const QProcessEnvironment& Ambiente);

// The file of a desktop entry id in the first folder that holds it; a '-' in the id may stand for
// a subfolder ("vendor-app.desktop" is also found as vendor/app.desktop). Empty when none does.
QString Trova_File_Desktop(const QString& Id, const QStringList& Cartelle);

// A program name looked up on the environment's PATH (a name with a '/' is taken as a path): its
// absolute path when it is an executable file, else empty.
QString Risolvi_Eseguibile(const QString& Nome, const QProcessEnvironment& Ambiente);

// The $BROWSER rule: a ':'-separated list of commands, the first whose program is an executable
// (a path, or a name on the environment's PATH) is taken; "%s" in it stands for the address, which
// is appended when there is no "%s". Empty Programma when the list names no executable.
TComandoBrowser Comando_Da_Variabile_Browser(const QString& Valore, const QString& Indirizzo,
                                             const QProcessEnvironment& Ambiente);

// The desktop entry id that "xdg-mime query default <Tipo>" names, xdg-mime taken from the
// environment's PATH and run with that environment; empty when it is missing, fails or is slow.
QString Chiedi_Xdg_Mime(const QString& Tipo, const QProcessEnvironment& Ambiente);

// The whole lookup: $BROWSER, else the default handler of https, then of http.
TComandoBrowser Trova_Browser(const QString& Indirizzo, const QProcessEnvironment& Ambiente);

// The Linux browser: Trova_Browser on the given environment and a detached start.
class TBrowserXdg final : public IBrowser {
public:
    explicit TBrowserXdg(QProcessEnvironment Ambiente = QProcessEnvironment::systemEnvironment());
    int ApriPagina(const QString& Indirizzo) override;

private:
    QProcessEnvironment Ambiente_;
};
