// Abaquo: the application object, the command line, the platform services and the event loop.

#include "config/TabellaRisorse.h"
#include "platform/Appunti.h"
#include "platform/ArchivioFile.h"
#include "platform/Browser.h"
#include "platform/Dialoghi.h"
#include "platform/Guida.h"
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
    // goes through XWayland when it is there, unless the user chose a platform.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QCoreApplication::setApplicationName("abaquo");
    QCoreApplication::setApplicationVersion(ABAQUO_VERSIONE);
    QCoreApplication::setOrganizationName("Verlumi");

    // The command line is read before the toolkit connects to the display, so that --help and
    // --version also answer in a terminal without one.
    bool Mostrata_on = false;
    {
        QCoreApplication Riga_Comando(argc, argv);
        QCommandLineParser Riga;
        Riga.setApplicationDescription("A desk adding machine with its paper tape.");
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
    if (Mostrata_on)
        Finestra.show();
    else
        Finestra.showMinimized();
    // Drawn once the loop runs: the window maps without waiting for it.
    QTimer::singleShot(0, &Finestra, [] {
        QApplication::setWindowIcon(QIcon(Immagine_Programma("abaquo", {64, 64})));
    });
    return QApplication::exec();
}
