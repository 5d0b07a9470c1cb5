// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Guida.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

IGuida::~IGuida() = default;

QString Pagina_Guida(int Contesto) {
    switch (Contesto) {
    case 1: return QStringLiteral("guida-it.html");
    case 2: return QStringLiteral("guida-en.html");
    default: return QStringLiteral("index.html");
    }
}

QStringList Cartelle_Guida(const QString& Cartella_Programma, const QString& Cartella_Sorgente) {
    QStringList Cartelle;
    if (!Cartella_Programma.isEmpty())
        Cartelle << QDir::cleanPath(Cartella_Programma + QStringLiteral("/../share/abaquo/help"));
    if (!Cartella_Sorgente.isEmpty()) Cartelle << QDir::cleanPath(Cartella_Sorgente);
    return Cartelle;
}

QString Trova_Pagina_Guida(int Contesto, const QStringList& Cartelle) {
    const QString Pagina = Pagina_Guida(Contesto);
    for (const QString& Cartella : Cartelle) {
        const QFileInfo Info(Cartella + u'/' + Pagina);
        // Only a regular file counts; a folder that has the page's name is passed over.
        if (Info.isFile()) return Info.absoluteFilePath();
    }
    return {};
}

TGuidaHtml::TGuidaHtml(IBrowser& Browser, QStringList Cartelle)
    : Browser_(Browser), Cartelle_(std::move(Cartelle)) {}

QStringList TGuidaHtml::Cartelle_Guida_Predefinite() {
#ifdef ABAQUO_CARTELLA_GUIDA_SORGENTE
    const QString Sorgente = QStringLiteral(ABAQUO_CARTELLA_GUIDA_SORGENTE);
#else
    const QString Sorgente;
#endif
    // applicationDirPath needs an application object. Without one, no program folder is added.
    const QString Programma =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return Cartelle_Guida(Programma, Sorgente);
}

int TGuidaHtml::ApriGuida(int Contesto) {
    const QString Pagina = Trova_Pagina_Guida(Contesto, Cartelle_);
    // -2 lies outside the browser's 1, 0, -1, so a caller can tell a missing page from a missing
    // browser.
    if (Pagina.isEmpty()) return -2;
    // FullyEncoded percent-encodes spaces and other special characters of the path, so the address
    // stays one clean argument.
    return Browser_.ApriPagina(QUrl::fromLocalFile(Pagina).toString(QUrl::FullyEncoded));
}

QString TGuidaHtml::Pagina_Attesa(int Contesto) const {
    const QString Pagina = Pagina_Guida(Contesto);
    // Names the page in the first folder even when it is missing there. With no folders, only the
    // bare page name is given.
    return Cartelle_.isEmpty() ? Pagina : Cartelle_.first() + u'/' + Pagina;
}
