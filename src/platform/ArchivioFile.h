// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings store on Linux: one text file (FormatoImpostazioni.h) holding every key path the
// program uses, rewritten whole through a new file renamed over the old one, so that a crash or a
// full disk leaves the previous file intact; the next save removes the new files of saves that were
// killed before their rename. Never reports anything: reads that fail give empty texts, writes
// that fail are dropped.

#include "config/ArchivioImpostazioni.h"
#include "platform/FormatoImpostazioni.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <tuple>
#include <vector>

// $XDG_CONFIG_HOME/Verlumi/Abaquo.conf, with ~/.config when the variable is unset or not absolute;
// empty when no home folder can be found.
std::string Percorso_Impostazioni_Predefinito();

class TArchivioFile final : public IArchivioImpostazioni {
public:
    // Writes the bytes of the new file; the default is write(2). Tests put failures in here.
    using TScrittura = std::function<ssize_t(int Descrittore, const char* Dati, std::size_t N)>;

    explicit TArchivioFile(std::string Percorso, TScrittura Scrittura = {});

    std::string Leggi_Registro(std::string_view Chiave, std::string_view Nome) override;
    bool Scrivi_Registro(std::string_view Chiave, std::string_view Nome,
                         std::string_view Testo) override;
    void Inizia_Scrittura() override;
    bool Termina_Scrittura() override;

    const std::string& Percorso() const { return Percorso_; }

private:
    bool Salva(const std::vector<std::tuple<std::string, std::string, std::string>>& Modifiche);

    std::string Percorso_;
    TScrittura Scrittura_;
    int Livello_ = 0;
    std::vector<std::tuple<std::string, std::string, std::string>> InAttesa_;

    // The last file read, kept while the file on disk is unchanged.
    struct TImpronta {
        dev_t Dispositivo = 0;
        ino_t Inode = 0;
        off_t Dimensione = -1;
        std::int64_t Modifica_ns = 0;
        bool operator==(const TImpronta&) const = default;
    };
    std::optional<TImpronta> ImprontaLetta_;
    TContenutoImpostazioni ContenutoLetto_;
};
