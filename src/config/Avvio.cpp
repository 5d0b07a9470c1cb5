// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/Avvio.h"

TAvvio Prepara_Avvio(const TRigheConfigurazione& Righe, std::string_view LinguaUtente,
                     ICaricaImmagini* Immagini, IArchivioImpostazioni& Archivio,
                     const TSeparatori& Sep, TCambio& Cambio,
                     const std::vector<std::string>& Messaggi_Tabella) {
    TAvvio Avvio;
    TEsitoConfigurazione Esito = Leggi_Configurazione(Righe, LinguaUtente, Immagini);
    Avvio.Configurazione = std::move(Esito.Configurazione);
    // The messages keep their order: the table's first, then the configuration's, then the
    // resource error.
    Avvio.Messaggi = Messaggi_Tabella;
    Avvio.Messaggi.insert(Avvio.Messaggi.end(), Esito.Messaggi.begin(), Esito.Messaggi.end());
    // Configuration messages alone do not set Esci_on. Table messages, the configuration's own
    // flag or a Risultato below 1 do.
    Avvio.Esci_on = Esito.Esci_on || !Messaggi_Tabella.empty();
    if (Esito.Risultato < 1) {
        Avvio.Messaggi.emplace_back(TESTO_ERRORE_RISORSE);
        Avvio.Esci_on = true;
    }
    // Creation goes on after a configuration error, as the window's would.
    Avvio.Chiave_Impostazioni = Chiave_Impostazioni(Avvio.Configurazione.NOME_PROGRAMMA);
    Avvio.Titolo = Avvio.Configurazione.NOME_PROGRAMMA;
    // The settings are read even when Esci_on is set.
    Leggi_Impostazioni(Archivio, Avvio.Chiave_Impostazioni, Avvio.Configurazione, Sep,
                       Avvio.Impostazioni, Cambio);
    return Avvio;
}
