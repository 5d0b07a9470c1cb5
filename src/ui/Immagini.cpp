#include "Immagini.h"

#include "ImmaginiAbaquo.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

QPixmap Immagine_Programma(const QString& Nome, QSize Dimensione) {
    static const bool Inizializzate = [] {
        Inizializza_Immagini();
        return true;
    }();
    (void)Inizializzate;
    const QString Percorso = QStringLiteral(":/abaquo/images/%1.svg").arg(Nome);
    if (!QFile::exists(Percorso)) return {};
    QSvgRenderer Disegno(Percorso);
    if (!Disegno.isValid()) return {};
    QPixmap Immagine(Dimensione);
    Immagine.fill(Qt::transparent);
    QPainter Pittore(&Immagine);
    Disegno.render(&Pittore);
    return Immagine;
}
