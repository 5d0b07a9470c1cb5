// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's help: one HTML page per help context, installed beside the program, opened in the
// user's browser. Which page and which folder are decided by pure functions; the opener only
// turns the page into a file:// address for an IBrowser.

#include "platform/Browser.h"

#include <QString>
#include <QStringList>

// The page of a help context: 1 Italian, 2 English; 0 and any other number the table of contents.
QString Pagina_Guida(int Contesto);

// The folders searched for the help pages, first match wins: <program folder>/../share/abaquo/help
// (an installed program), then the help folder of the source tree when one is given (a program
// run from its build folder).
QStringList Cartelle_Guida(const QString& Cartella_Programma, const QString& Cartella_Sorgente);

// The full path of a context's page in the first folder that has it; empty when none has.
QString Trova_Pagina_Guida(int Contesto, const QStringList& Cartelle);

// What a window asks of the help. ApriGuida gives the browser's result (1, 0, -1), or -2 when no
// help page is installed, in which case nothing was started.
class IGuida {
public:
    virtual ~IGuida();
    virtual int ApriGuida(int Contesto) = 0;
    // Where the context's page should be, to name it when it is missing.
    virtual QString Pagina_Attesa(int Contesto) const = 0;
};

class TGuidaHtml final : public IGuida {
public:
    // Cartelle defaults to Cartelle_Guida of the running program and of this source tree.
    explicit TGuidaHtml(IBrowser& Browser, QStringList Cartelle = Cartelle_Guida_Predefinite());
    int ApriGuida(int Contesto) override;
    QString Pagina_Attesa(int Contesto) const override;

    static QStringList Cartelle_Guida_Predefinite();

private:
    IBrowser& Browser_;
    QStringList Cartelle_;
};
