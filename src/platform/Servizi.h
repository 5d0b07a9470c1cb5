// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform services the windows use, built once by main() and handed down; tests hand in
// fakes. No singletons: every window reaches the system through this.

#include "config/ArchivioImpostazioni.h"
#include "config/Configurazione.h"
#include "core/Importo.h"
#include "platform/Appunti.h"
#include "platform/Browser.h"
#include "platform/Dialoghi.h"
#include "platform/DialogoFile.h"
#include "platform/Guida.h"
#include "platform/Posta.h"
#include "platform/Schermo.h"
#include "platform/Stampante.h"

#include <string>
#include <vector>

struct TServizi {
    IDialoghi& Dialoghi;
    IAppunti& Appunti;
    ISchermo& Schermo;
    IArchivioImpostazioni& Archivio;
    IBrowser& Browser;
    IGuida& Guida;
    TSeparatori Separatori;
    std::string Lingua_Utente;                        // as the system names it ("it", "en_GB"...)
    TRigheConfigurazione Righe_Configurazione;        // the build configuration lines
    std::vector<std::string> Messaggi_Configurazione; // lines the table reader left out
    IStampante& Stampante;
    IPosta& Posta;
    IDialogoFile& DialogoFile;
};
