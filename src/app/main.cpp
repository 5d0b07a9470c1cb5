// SPDX-License-Identifier: GPL-3.0-or-later
// Abaquo: the application object, the command line, the platform services and the event loop.

#include "config/TabellaRisorse.h"
#include "platform/Appunti.h"
#include "platform/ArchivioFile.h"
#include "platform/Browser.h"
#include "platform/Dialoghi.h"
#include "platform/Guida.h"
#include "platform/IstanzaUnica.h"
#include "platform/LinguaSistema.h"
#include "platform/Posta.h"
#include "platform/Schermo.h"
#include "platform/SegnaliUscita.h"
#include "platform/Separatori.h"
#include "platform/Servizi.h"
#include "platform/Stampante.h"
#include "ui/FCalcolatrice.h"
#include "ui/Immagini.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSessionManager>
#include <QTimer>

int main(int argc, char** argv) {
    // Stay-on-top, placement and the minimized start need X11: on a Wayland session the window
    // goes through XWayland when it is there, and natively only when it is not, unless the user
    // chose a platform.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    QCoreApplication::setApplicationName("abaquo");
    QCoreApplication::setApplicationVersion(ABAQUO_VERSIONE);
    QCoreApplication::setOrganizationName("Verlumi");

    // The command line is read before the toolkit connects to the display, so that --help and
    // --version also answer in a terminal without one.
    bool Mostrata_on = false;
    {
        QCoreApplication Riga_Comando(argc, argv);
        QCommandLineParser Riga;
        Riga.setApplicationDescription(
            "A desk adding machine with its paper tape.\n\n"
            "Started alone it starts minimized, as an autostart entry wants;\n"
            "the menu entry starts it with --shown. A second start on the same\n"
            "display shows the window of the one already running.");
        Riga.addHelpOption();
        Riga.addVersionOption();
        const QCommandLineOption Mostrata(
            "shown", "Start with the window restored instead of minimized (for desktops without "
                     "a taskbar).");
        Riga.addOption(Mostrata);
        Riga.process(Riga_Comando);
        Mostrata_on = Riga.isSet(Mostrata);
    }

    QApplication Applicazione(argc, argv);
    QApplication::setApplicationDisplayName("Abaquo");
    QGuiApplication::setDesktopFileName("example.verlumi.Abaquo");

    TIstanzaUnica Istanza(Nome_Istanza_Predefinito());
    switch (Istanza.Avvia()) {
    case 0: return 0;
    case -1: qCritical("abaquo is already running on this display but does not answer."); return 1;
    default: break;
    }

    TDialoghiQt Dialoghi;
    TAppuntiQt Appunti;
    TSchermoQt Schermo;
    TArchivioFile Archivio(Percorso_Impostazioni_Predefinito());
    TBrowserXdg Browser;
    TGuidaHtml Guida(Browser);
    TStampanteQt Stampante;
    TPostaXdg Posta;
    TDialogoFileQt DialogoFile;
    TServizi Servizi{Dialoghi,
                     Appunti,
                     Schermo,
                     Archivio,
                     Browser,
                     Guida,
                     Separatori_Sistema(),
                     Lingua_Utente(),
                     Leggi_Righe(Risorsa_Configurazione),
                     Messaggi_Tabella_Incorporata(),
                     Stampante,
                     Posta,
                     DialogoFile};

    TfrmCalcolatrice Finestra(Servizi);
    if (Finestra.Esci_on()) return 0;
    // The end of the session, or a kill from a terminal, leaves the way the close box does:
    // settings saved, then the program ends, even with a box still open.
    const auto Chiudi = [&Finestra] {
        Finestra.close();
        QCoreApplication::quit();
    };
    TSegnaliUscita Segnali;
    QObject::connect(&Segnali, &TSegnaliUscita::Uscita_Richiesta, &Finestra, Chiudi);
    QObject::connect(&Applicazione, &QGuiApplication::commitDataRequest, &Finestra,
                     [&Chiudi](QSessionManager&) { Chiudi(); });
    // A later start asks to see the window: restored from the taskbar (the first-show steps run
    // then, as on any first restore), raised and given the keyboard; an open box stays in front.
    QObject::connect(&Istanza, &TIstanzaUnica::Mostra_Richiesta, &Finestra, [&Finestra] {
        Finestra.showNormal();
        QWidget* Davanti = QApplication::activeModalWidget();
        if (Davanti == nullptr) Davanti = &Finestra;
        Davanti->raise();
        Davanti->activateWindow();
    });
    // On Wayland the compositor, not the program, decides whether a window starts minimized: it
    // starts shown there, so that the first-show steps surely run.
    if (Mostrata_on || QGuiApplication::platformName().startsWith("wayland"))
        Finestra.show();
    else
        Finestra.showMinimized();
    // Drawn once the loop runs: the window maps without waiting for it.
    QTimer::singleShot(0, &Finestra, [] {
        QApplication::setWindowIcon(QIcon(Immagine_Programma("abaquo", {64, 64})));
    });
    return QApplication::exec();
}
