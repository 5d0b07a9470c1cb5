// SPDX-License-Identifier: GPL-3.0-or-later
// The browser lookup: Exec lines, $BROWSER values and desktop entry ids from outside. Whatever the
// address holds, it stays inside the arguments it was put in and never changes how many there are
// or which program runs; an id never leads out of the applications folders.
//
// Input: an Exec line, an address, a desktop entry id and a $BROWSER value, separated by zero
// bytes.

#include "platform/Browser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void Verifica(bool Condizione, const char* Cosa) {
    if (Condizione) return;
    std::fprintf(stderr, "browser lookup: %s\n", Cosa);
    std::abort();
}

std::unique_ptr<QTemporaryDir> Radice;
QString Applicazioni;
QProcessEnvironment Ambiente;

void Scrivi(const QString& Relativo, const QByteArray& Testo, bool Eseguibile = false) {
    const QString Pieno = Radice->filePath(Relativo);
    QDir().mkpath(QFileInfo(Pieno).path());
    QFile File(Pieno);
    Verifica(File.open(QIODevice::WriteOnly), "fixture file");
    File.write(Testo);
    File.close();
    if (Eseguibile) File.setPermissions(File.permissions() | QFileDevice::ExeOwner);
}

bool Contiene(const QStringList& Lista, const QString& Parte) {
    for (const QString& Voce : Lista)
        if (Voce.contains(Parte)) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication Applicazione(*argc, *argv);
    Radice = std::make_unique<QTemporaryDir>();
    Verifica(Radice->isValid(), "temporary folder");
    // Desktop entries inside the applications folder, in vendor subfolders, and around it.
    const QByteArray Voce = "[Desktop Entry]\nExec=nav %u\n";
    for (const char* File : {"share/applications/nav.desktop", "share/applications/org/nav.desktop",
                             "share/applications/org/example/nav-x.desktop", "share/fuori.desktop",
                             "fuori.desktop", "share/applications-fuori.desktop"})
        Scrivi(QString::fromLatin1(File), Voce);
    Scrivi("bin/nav", "#!/bin/sh\n", true);
    Applicazioni = QFileInfo(Radice->filePath("share/applications")).canonicalFilePath();
    Ambiente.insert("PATH", Radice->filePath("bin"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Dati, std::size_t N) {
    QList<QByteArray> Parti =
        QByteArray(reinterpret_cast<const char*>(Dati), static_cast<qsizetype>(N)).split('\0');
    while (Parti.size() < 4)
        Parti << QByteArray();
    const QString Exec = QString::fromUtf8(Parti[0]);
    // The program always has an address to open.
    const QString Indirizzo = QStringLiteral("https://") + QString::fromUtf8(Parti[1]);
    const QString Id = QString::fromUtf8(Parti[2]);
    const QString Variabile = QString::fromUtf8(Parti[3]);
    const QString Altro = QStringLiteral("x");

    bool Valido = false, ValidoAltro = false;
    const QStringList Argomenti = Argomenti_Exec(Exec, Indirizzo, Valido);
    const QStringList ConAltro = Argomenti_Exec(Exec, Altro, ValidoAltro);
    Verifica(Valido == ValidoAltro, "the address decides whether a line is valid");
    if (Valido) {
        Verifica(Argomenti.size() == ConAltro.size(), "the address changed the arguments");
        Verifica(Argomenti.first() == ConAltro.first(), "the address changed the program");
        Verifica(Contiene(Argomenti, Indirizzo), "the address got lost");
    }
    (void)Leggi_Exec_Desktop(Exec);

    const TComandoBrowser Comando = Comando_Da_Variabile_Browser(Variabile, Indirizzo, Ambiente);
    const TComandoBrowser ComandoAltro = Comando_Da_Variabile_Browser(Variabile, Altro, Ambiente);
    Verifica(Comando.Programma == ComandoAltro.Programma, "the address chose the program");
    Verifica(Comando.Argomenti.size() == ComandoAltro.Argomenti.size(),
             "the address changed the arguments of $BROWSER");
    if (!Comando.Programma.isEmpty())
        Verifica(Contiene(Comando.Argomenti, Indirizzo), "the address got lost from $BROWSER");

    const QString File = Trova_File_Desktop(Id, {Applicazioni});
    if (!File.isEmpty())
        Verifica(QFileInfo(File).canonicalFilePath().startsWith(Applicazioni + u'/'),
                 "a desktop entry outside the applications folder");
    return 0;
}
