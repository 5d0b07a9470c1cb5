// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sizes, top-most mode, placement, link, banner and help.

#include "FCalcolatrice.h"
#include "Global.h"
#include "Immagine.h"

#include "components/HighlightLabel.h"
#include "platform/Servizi.h"

#include <QFrame>

#include <cmath>
#include <cstdint>

namespace {

// The figures of the layout are outer sizes on a frame 8 pixels across and 24 down.
constexpr int CORNICE_LARGHEZZA = 8;
constexpr int CORNICE_ALTEZZA = 24;
// hglLink keeps its share of pnlGen's width, as in the 469 pixels it was placed in.
constexpr int LINK_CENTRO = 80 + 286 / 2;
// Example: LINK_CENTRO is 80 + 143 = 223. With pnlGen 469 wide the link's centre stays at 223;
// with pnlGen 300 wide it goes to 223 × 300 / 469 ≈ 142.6, rounded to 143.
constexpr int LARGHEZZA_GEN_ORIGINALE = 469;

enum class TDimensione { Max, Med, Min, BannerSenzaTastiera };

TDimensione Dimensione(const TImpostazioni& I) {
    // Only the value 1 counts as shown; any other value counts as hidden.
    if (I.vis_banner == 1)
        return I.vis_tastiera == 1 ? TDimensione::Max : TDimensione::BannerSenzaTastiera;
    return I.vis_tastiera == 1 ? TDimensione::Med : TDimensione::Min;
}

int Arrotonda_Pari(double X) {
    // std::nearbyint rounds in the current rounding mode, which by default is to nearest with ties
    // to even: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(X));
}

} // namespace

void TfrmCalcolatrice::Imposta_Layout() {
    const bool Banner = Impostazioni.vis_banner == 1;
    // The frame's 24 pixels are added here and taken off again for the client height, so the
    // client is pnlGen's height plus the banner's when it is shown.
    const int Altezza = pnlGen->height() + (Banner ? imgBanner->height() : 0) + CORNICE_ALTEZZA;
    bvlBanner->setVisible(Banner);
    imgBanner->setVisible(Banner);

    int Larghezza = 0;
    if (Impostazioni.vis_tastiera == 1) {
        // Example at up to 96 dpi: a result panel 200 wide and a keyboard 250 wide give an outer
        // width of 462, with pnlGen and the client both 454 wide.
        Larghezza = pnlRisultato->width() + pnlTastiera->width() +
                    (Servizi_.Schermo.Punti_per_pollice() <= 96 ? 12 : 14);
        pnlGen->resize(Larghezza - CORNICE_LARGHEZZA, pnlGen->height());
        pnlTastiera->show();
    } else {
        // Without the keyboard, pnlGen is exactly as wide as the result panel, and the client is 1
        // pixel wider than it (9 less the frame's 8).
        Larghezza = pnlRisultato->width() + 9;
        pnlGen->resize(pnlRisultato->width(), pnlGen->height());
        pnlTastiera->hide();
    }
    // Read after the resize, so every icon placed from the right edge below follows the new width.
    const int Gen = pnlGen->width();

    if (!Configurazione.RIDIMENSIONAMENTO_ON) {
        imgSenzaBanner->hide();
        imgAperto->hide();
        imgChiuso->hide();
    } else {
        TImmagine* Mostrata = nullptr;
        // The resize icon sits 52 pixels from pnlGen's right edge, or 53 in the smallest size.
        // With the banner but no keyboard nothing is picked, and the icons keep their visibility
        // and place.
        int Sinistra = Gen - 52;
        switch (Dimensione(Impostazioni)) {
        case TDimensione::Max: Mostrata = imgSenzaBanner; break;
        case TDimensione::Med: Mostrata = imgChiuso; break;
        case TDimensione::Min:
            Mostrata = Configurazione.BANNER_PRESENTE_ON ? imgAperto : imgSenzaBanner;
            Sinistra = Gen - 53;
            break;
        case TDimensione::BannerSenzaTastiera: break;
        }
        if (Mostrata != nullptr) {
            for (TImmagine* Icona : {imgSenzaBanner, imgAperto, imgChiuso})
                Icona->setVisible(Icona == Mostrata);
            Mostrata->move(Sinistra, Mostrata->y());
        }
    }

    // The top-most and normal icons share one spot 30 pixels from the right edge, and only the one
    // for the current mode is visible; the minimise icon is 13 pixels from the edge.
    imgTopMost->setVisible(Impostazioni.Stay_on_top == 1);
    imgNormal->setVisible(Impostazioni.Stay_on_top != 1);
    imgTopMost->move(Gen - 30, imgTopMost->y());
    imgNormal->move(Gen - 30, imgNormal->y());
    imgMinimize->move(Gen - 13, imgMinimize->y());

    const int Client_L = Larghezza - CORNICE_LARGHEZZA;
    const int Client_A = Altezza - CORNICE_ALTEZZA;
    setFixedSize(Client_L, Client_A);
    // The bevel is a 2-pixel line along pnlGen's bottom; the banner fills the client's width at
    // its bottom.
    bvlBanner->setGeometry(0, pnlGen->height() - 2, Gen, 2);
    imgBanner->setGeometry(0, Client_A - imgBanner->height(), Client_L, imgBanner->height());
    hglLink->move(Arrotonda_Pari(double(LINK_CENTRO) * Gen / LARGHEZZA_GEN_ORIGINALE) -
                      hglLink->width() / 2,
                  hglLink->y());

    Aggiorna_Link();
}

void TfrmCalcolatrice::Imposta_Dimensione(int Banner, int Tastiera) {
    Impostazioni.vis_banner = Banner;
    Impostazioni.vis_tastiera = Tastiera;
    Imposta_Layout();
}

void TfrmCalcolatrice::Cambia_Dimensione() {
    if (Configurazione.RIDIMENSIONAMENTO_ON) {
        // The sizes go round Max → Med → Min → Max, or Min → Med when there is no banner. With the
        // banner but no keyboard, or with resizing off, the size stays as it is.
        switch (Dimensione(Impostazioni)) {
        case TDimensione::Max: Imposta_Dimensione(0, 1); break;
        case TDimensione::Med: Imposta_Dimensione(0, 0); break;
        case TDimensione::Min:
            if (Configurazione.BANNER_PRESENTE_ON)
                Imposta_Dimensione(1, 1);
            else
                Imposta_Dimensione(0, 1);
            break;
        case TDimensione::BannerSenzaTastiera: break;
        }
    }
    Aggiorna_Link();
}

void TfrmCalcolatrice::Imposta_Primo_Piano() {
    const bool Sopra = Impostazioni.Stay_on_top == 1;
    // Nothing to do when the flag already matches; changing it would hide and show the window for
    // no reason.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == Sopra) return;
    const bool Visibile = isVisible();
    const bool Ridotta = isMinimized();
    setWindowFlag(Qt::WindowStaysOnTopHint, Sopra);
    // Changing the flag hides a visible window; show it again as it was.
    if (Visibile) {
        if (Ridotta)
            showMinimized();
        else
            show();
    }
}

void TfrmCalcolatrice::Cambia_Primo_Piano(int Stay_on_top) {
    Impostazioni.Stay_on_top = Stay_on_top;
    // The layout comes first, for the icon of the new mode, then the flag itself.
    Imposta_Layout();
    Imposta_Primo_Piano();
}

void TfrmCalcolatrice::Minimizza() {
    showMinimized();
}

// The frame the window manager really draws, once it has drawn one; until then the usual one.
QSize TfrmCalcolatrice::Cornice() const {
    const QSize Reale = frameGeometry().size() - size();
    // A zero difference means no frame has been drawn yet, and the fixed 8×24 is used instead.
    if (isVisible() && (Reale.width() > 0 || Reale.height() > 0)) return Reale;
    return {CORNICE_LARGHEZZA, CORNICE_ALTEZZA};
}

void TfrmCalcolatrice::Posiziona_Finestra() {
    const QRect Schermo = Servizi_.Schermo.Area();
    const QSize Esterno = size() + Cornice();
    int Sinistra = 0;
    int Alto = 0;
    if (Impostazioni.Posizione_salvata_on) {
        // A saved position can be anything up to the 32-bit limit: the sums need 64 bits.
        const auto Posto = [](std::int64_t Salvato, std::int64_t Cliente, std::int64_t Fuori,
                              std::int64_t Schermo_) {
            // Negative coordinates go to 0. A window whose client would pass the screen's far edge
            // goes to the screen size less the outer size less 1. Example: screen 1920, client
            // 300, outer 308, saved 1800: 2100 > 1920, so 1611.
            if (Salvato < 0) return std::int64_t{0};
            if (Salvato + Cliente > Schermo_) return Schermo_ - Fuori - 1;
            return Salvato;
        };
        Sinistra = static_cast<int>(
            Posto(Impostazioni.Ultima_pos_Left, width(), Esterno.width(), Schermo.width()));
        Alto = static_cast<int>(
            Posto(Impostazioni.Ultima_pos_Top, height(), Esterno.height(), Schermo.height()));
    } else {
        // Centred when there is no saved position: (1920 − 308 − 1) / 2 = 805.5, which rounds to
        // the even 806.
        Sinistra = Arrotonda_Pari((Schermo.width() - Esterno.width() - 1) / 2.0);
        Alto = Arrotonda_Pari((Schermo.height() - Esterno.height() - 1) / 2.0);
    }
    move(Schermo.left() + Sinistra, Schermo.top() + Alto);
}

// The window was placed before the window manager framed it; with a frame of another size the
// edge rule is applied again.
void TfrmCalcolatrice::Posiziona_Con_Cornice_Reale() {
    // Only a real frame that differs from 8×24 changes the outcome of Posiziona_Finestra, so the
    // placement runs again just then.
    if (Cornice() != QSize(CORNICE_LARGHEZZA, CORNICE_ALTEZZA)) Posiziona_Finestra();
}

void TfrmCalcolatrice::Aggiorna_Link() {
    // Here any non-zero value counts as shown, unlike the == 1 tests of the layout.
    const bool Grande = Impostazioni.vis_banner != 0 || Impostazioni.vis_tastiera != 0;
    hglLink->setText(QString::fromStdString(Grande ? Configurazione.SCRITTE_LINK_GRANDE
                                                   : Configurazione.SCRITTE_LINK_PICCOLO));
    // Link_attuale is what a left click on hglLink opens.
    Link_attuale = QString::fromStdString(Grande ? Configurazione.INDIRIZZO_LINK_GRANDE
                                                 : Configurazione.INDIRIZZO_LINK_PICCOLO);
}

void TfrmCalcolatrice::Apri_Pagina_Web(const QString& Indirizzo) {
    ::Apri_Pagina_Web(Servizi_.Browser, Servizi_.Dialoghi, Indirizzo);
}

void TfrmCalcolatrice::Apri_Guida() {
    ::Apri_Guida(Servizi_.Guida, Servizi_.Dialoghi, Contesto_Guida);
}
