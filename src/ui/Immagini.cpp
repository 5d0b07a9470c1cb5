#include "Immagini.h"

#include "ImmaginiAbaquo.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QString Percorso_Immagine(const QString& Nome) {
    static const bool Inizializzate = [] {
        Inizializza_Immagini();
        return true;
    }();
    (void)Inizializzate;
    return QStringLiteral(":/abaquo/images/%1.svg").arg(Nome);
}

} // namespace

bool Immagine_Valida(const QString& Nome) {
    const QString Percorso = Percorso_Immagine(Nome);
    return QFile::exists(Percorso) && QSvgRenderer(Percorso).isValid();
}

QPixmap Immagine_Programma(const QString& Nome, QSize Dimensione) {
    const QString Percorso = Percorso_Immagine(Nome);
    if (!QFile::exists(Percorso)) return {};
    QSvgRenderer Disegno(Percorso);
    if (!Disegno.isValid()) return {};
    QPixmap Immagine(Dimensione);
    Immagine.fill(Qt::transparent);
    QPainter Pittore(&Immagine);
    Disegno.render(&Pittore);
    return Immagine;
}
