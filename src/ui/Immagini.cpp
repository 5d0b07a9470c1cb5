// SPDX-License-Identifier: GPL-3.0-or-later
#include "Immagini.h"

#include "ImmaginiAbaquo.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <map>
#include <tuple>
#include <utility>

namespace {

QString Percorso_Immagine(const QString& Nome) {
    // Inizializza_Immagini runs once per process, before the first path is returned, so every
    // lookup in this file comes after it. For example, "btnChiudi" becomes
    // ":/abaquo/images/btnChiudi.svg".
    static const bool Inizializzate = [] {
        Inizializza_Immagini();
        return true;
    }();
    (void)Inizializzate;
    return QStringLiteral(":/abaquo/images/%1.svg").arg(Nome);
}

class TMotoreIcona : public QIconEngine {
public:
    explicit TMotoreIcona(QString Nome) : Nome_(std::move(Nome)) {}

    // A clone copies only the name and starts with an empty cache.
    QIconEngine* clone() const override { return new TMotoreIcona(Nome_); }
    QString key() const override { return QStringLiteral("abaquo"); }
    // An SVG can be drawn at any size, so the requested size is returned unchanged.
    QSize actualSize(const QSize& Dimensione, QIcon::Mode, QIcon::State) override {
        return Dimensione;
    }
    QPixmap pixmap(const QSize& Dimensione, QIcon::Mode Modo, QIcon::State) override {
        // Buttons ask for their icon at every paint.
        const auto Chiave = std::tuple(Dimensione.width(), Dimensione.height(), Modo);
        if (const auto Trovata = Disegnate_.find(Chiave); Trovata != Disegnate_.end())
            return Trovata->second;
        QPixmap Immagine = Immagine_Programma(Nome_, Dimensione);
        // A missing picture is cached as a null pixmap too, so the file is not looked up again for
        // that key. Only a real picture gets the style's disabled look.
        if (Modo == QIcon::Disabled && !Immagine.isNull()) {
            QStyleOption Opzione;
            Immagine = QApplication::style()->generatedIconPixmap(Modo, Immagine, &Opzione);
        }
        Disegnate_[Chiave] = Immagine;
        return Immagine;
    }
    void paint(QPainter* Pittore, const QRect& Posto, QIcon::Mode Modo,
               QIcon::State Stato) override {
        // The pixmap is requested in device pixels and then tagged with the ratio. A 16x16 place
        // at ratio 1.5 draws a 24x24 pixmap that still covers 16x16 logical pixels.
        const qreal Rapporto = Pittore->device()->devicePixelRatio();
        QPixmap Immagine = pixmap(Posto.size() * Rapporto, Modo, Stato);
        Immagine.setDevicePixelRatio(Rapporto);
        Pittore->drawPixmap(Posto.topLeft(), Immagine);
    }

private:
    QString Nome_;
    std::map<std::tuple<int, int, QIcon::Mode>, QPixmap> Disegnate_;
};

// Draws the label's picture again whenever the ratio of the screen it shows on differs from the
// one the picture was drawn for.
class TRidisegno : public QObject {
public:
    // Parented to the label, so it is deleted with it. It draws once at once; afterwards only the
    // filter triggers a redraw.
    TRidisegno(QLabel* Etichetta, QString Nome, QSize Dimensione)
        : QObject(Etichetta), Etichetta_(Etichetta), Nome_(std::move(Nome)),
          Dimensione_(Dimensione) {
        Etichetta->installEventFilter(this);
        Disegna();
    }

    void Disegna() {
        Etichetta_->setPixmap(
            Immagine_Programma(Nome_, Dimensione_, Etichetta_->devicePixelRatioF()));
    }

protected:
    bool eventFilter(QObject* Oggetto, QEvent* Evento) override {
        // Redraws only when the shown pixmap's ratio differs from the label's, so repeated Show
        // events on the same screen draw nothing. Returning false lets the label handle the event
        // as usual.
        if (Oggetto == Etichetta_ &&
            (Evento->type() == QEvent::ScreenChangeInternal || Evento->type() == QEvent::Show) &&
            Etichetta_->pixmap().devicePixelRatio() != Etichetta_->devicePixelRatioF())
            Disegna();
        return false;
    }

private:
    QLabel* Etichetta_;
    QString Nome_;
    QSize Dimensione_;
};

} // namespace

bool Immagine_Valida(const QString& Nome) {
    const QString Percorso = Percorso_Immagine(Nome);
    // The existence check comes first, so a missing name never reaches the SVG parser.
    return QFile::exists(Percorso) && QSvgRenderer(Percorso).isValid();
}

QPixmap Immagine_Programma(const QString& Nome, QSize Dimensione, qreal Rapporto) {
    const QString Percorso = Percorso_Immagine(Nome);
    if (!QFile::exists(Percorso)) return {};
    QSvgRenderer Disegno(Percorso);
    if (!Disegno.isValid()) return {};
    // The pixmap is sized in device pixels: 15x15 at ratio 2 gives 30x30. It is cleared to
    // transparent because a new QPixmap's contents are undefined.
    QPixmap Immagine(Dimensione * Rapporto);
    Immagine.fill(Qt::transparent);
    {
        QPainter Pittore(&Immagine);
        // The painter is closed at the end of this block, before the ratio is set and the pixmap
        // is returned.
        Disegno.render(&Pittore);
    }
    Immagine.setDevicePixelRatio(Rapporto);
    return Immagine;
}

QIcon Icona_Programma(const QString& Nome) {
    return QIcon(new TMotoreIcona(Nome));
}

void Mostra_Immagine(QLabel* Etichetta, const QString& Nome, QSize Dimensione) {
    // Works on a copy of the child list because deleting children changes it. dynamic_cast gives
    // null for children that are not TRidisegno, and deleting null does nothing. Only the newest
    // name and size stay bound to the label.
    const QObjectList Figli = Etichetta->children();
    for (QObject* Figlio : Figli)
        delete dynamic_cast<TRidisegno*>(Figlio);
    new TRidisegno(Etichetta, Nome, Dimensione);
}
