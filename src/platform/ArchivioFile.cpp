// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ArchivioFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Owns a descriptor and closes it when it leaves scope. Copying is deleted so that it is closed
// only once.
class TDescrittore {
public:
    explicit TDescrittore(int D) : D_(D) {}
    TDescrittore(const TDescrittore&) = delete;
    TDescrittore& operator=(const TDescrittore&) = delete;
    ~TDescrittore() {
        if (D_ >= 0) ::close(D_);
    }
    int get() const { return D_; }
    // Reports what close returns, so a late write error is seen. D_ becomes -1 first, so the
    // destructor does not close a second time.
    bool Chiudi() {
        const int D = D_;
        D_ = -1;
        return ::close(D) == 0;
    }

private:
    int D_;
};

// Assente only when open fails with ENOENT, Illeggibile for any other failure or a file that is
// not regular, otherwise Letto.
struct TFileLetto {
    enum class TStato { Assente, Letto, Illeggibile } Stato = TStato::Assente;
    TLetturaImpostazioni Lettura;
};

TFileLetto LeggiFile(const std::string& Percorso) {
    TFileLetto File;
    // O_NONBLOCK: a FIFO put where the file should be must not hang the program.
    TDescrittore D(::open(Percorso.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (D.get() < 0) {
        File.Stato =
            errno == ENOENT ? TFileLetto::TStato::Assente : TFileLetto::TStato::Illeggibile;
        return File;
    }
    struct stat Info {};
    // Directories, FIFOs and devices count as unreadable, which makes Salva refuse to replace
    // them.
    if (::fstat(D.get(), &Info) != 0 || !S_ISREG(Info.st_mode)) {
        File.Stato = TFileLetto::TStato::Illeggibile;
        return File;
    }
    File.Stato = TFileLetto::TStato::Letto;
    std::string Testo;
    char Blocco[16384];
    for (;;) {
        const ssize_t Letti = ::read(D.get(), Blocco, sizeof Blocco);
        if (Letti < 0 && errno == EINTR) continue;
        if (Letti < 0) {
            File.Stato = TFileLetto::TStato::Illeggibile;
            return File;
        }
        if (Letti == 0) break;
        Testo.append(Blocco, static_cast<std::size_t>(Letti));
        // Stato stays Letto with empty content and Pulito_on false, so Salva sets the file aside
        // as .bak before replacing it.
        if (Testo.size() > LUNGHEZZA_MASSIMA_FILE) {
            // Far larger than anything this program writes: not a settings file of ours.
            File.Lettura.Pulito_on = false;
            return File;
        }
    }
    File.Lettura = Leggi_Testo_Impostazioni(Testo);
    return File;
}

// "/a/b" gives "/a", "/a" gives "/", and a name without a slash gives ".".
std::string Cartella(const std::string& Percorso) {
    const std::size_t Barra = Percorso.rfind('/');
    if (Barra == std::string::npos) return ".";
    return Barra == 0 ? "/" : Percorso.substr(0, Barra);
}

// Creates each prefix in turn with mode 0700: "/h/u/.config/V" makes "/h", "/h/u", "/h/u/.config"
// and then the whole path. EEXIST is accepted at every step, so the final stat checks that the
// path really is a directory.
bool CreaCartelle(const std::string& Cartella) {
    for (std::size_t Barra = Cartella.find('/', 1);; Barra = Cartella.find('/', Barra + 1)) {
        const std::string Parte = Cartella.substr(0, Barra);
        if (::mkdir(Parte.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (Barra == std::string::npos) break;
    }
    struct stat Info {};
    return ::stat(Cartella.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

// A settings file kept by a symbolic link (dotfiles in a repository) is written where it points.
std::string Destinazione(const std::string& Percorso) {
    struct stat Info {};
    // realpath follows the whole chain of links. When it fails, as for a dangling link, the link's
    // own path is kept, and the rename then replaces the link itself.
    if (::lstat(Percorso.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode)) return Percorso;
    char Reale[PATH_MAX];
    return ::realpath(Percorso.c_str(), Reale) != nullptr ? std::string(Reale) : Percorso;
}

// Keeps a file that is not all ours as <name>.bak (or .bak.1 ...) before it is replaced.
bool MettiDaParte(const std::string& Percorso) {
    // Tries .bak, then .bak.1 up to .bak.99. A hard link leaves the file at its name while the
    // copy appears. When all 100 names are taken it gives false, and Salva writes nothing.
    for (int n = 0; n < 100; ++n) {
        std::string Copia = Percorso + ".bak";
        if (n > 0) {
            Copia += '.';
            Copia += std::to_string(n);
        }
        if (::link(Percorso.c_str(), Copia.c_str()) == 0) return true;
        if (errno == EEXIST) continue;
        // A file system without hard links: move it instead, a moment without the file.
        struct stat Info {};
        if (::lstat(Copia.c_str(), &Info) == 0) continue;
        return ::rename(Percorso.c_str(), Copia.c_str()) == 0;
    }
    return false;
}

// mkostemp replaces the six X that Salva puts after this suffix, which is why TogliTemporanei
// matches names exactly six characters longer.
constexpr std::string_view SUFFISSO_TEMPORANEO = ".tmp.";

// The new files of saves killed before their rename. Only called under the lock: every save holds
// it from creating its new file to renaming it, so none of these is being written.
void TogliTemporanei(const std::string& Dir, const std::string& Bersaglio) {
    const std::size_t Barra = Bersaglio.rfind('/');
    const std::string Prefisso = Bersaglio.substr(Barra == std::string::npos ? 0 : Barra + 1) +
                                 std::string(SUFFISSO_TEMPORANEO);
    std::unique_ptr<DIR, int (*)(DIR*)> Elenco(::opendir(Dir.c_str()), ::closedir);
    if (!Elenco) return;
    while (const dirent* Voce = ::readdir(Elenco.get())) {
        const std::string_view Nome = Voce->d_name;
        // Only names of exactly that length and prefix are considered, and only regular files are
        // unlinked.
        if (Nome.size() != Prefisso.size() + 6 || !Nome.starts_with(Prefisso)) continue;
        const std::string Percorso = Dir + "/" + std::string(Nome);
        struct stat Info {};
        if (::lstat(Percorso.c_str(), &Info) == 0 && S_ISREG(Info.st_mode))
            ::unlink(Percorso.c_str());
    }
}

// Loops over partial writes. A write of 0 bytes counts as failure, so a target that takes nothing
// cannot spin forever.
bool ScriviTutto(const TArchivioFile::TScrittura& Scrittura, int D, std::string_view Dati) {
    while (!Dati.empty()) {
        const ssize_t Scritti = Scrittura ? Scrittura(D, Dati.data(), Dati.size())
                                          : ::write(D, Dati.data(), Dati.size());
        if (Scritti < 0 && errno == EINTR) continue;
        if (Scritti <= 0) return false;
        Dati.remove_prefix(static_cast<std::size_t>(Scritti));
    }
    return true;
}

} // namespace

// Tries XDG_CONFIG_HOME if absolute, then HOME if absolute, then the home folder from the password
// database.
std::string Percorso_Impostazioni_Predefinito() {
    std::string Base;
    if (const char* Xdg = std::getenv("XDG_CONFIG_HOME"); Xdg != nullptr && Xdg[0] == '/') {
        Base = Xdg;
    } else {
        const char* Casa = std::getenv("HOME");
        if (Casa == nullptr || Casa[0] != '/') {
            const passwd* Utente = ::getpwuid(::getuid());
            Casa = Utente != nullptr ? Utente->pw_dir : nullptr;
        }
        if (Casa == nullptr || Casa[0] != '/') return {};
        Base = std::string(Casa) + "/.config";
    }
    return Base + "/Verlumi/Abaquo.conf";
}

TArchivioFile::TArchivioFile(std::string Percorso, TScrittura Scrittura)
    : Percorso_(std::move(Percorso)), Scrittura_(std::move(Scrittura)) {}

// Pending writes of an open batch are searched newest first, so a read sees the latest value
// before it is saved. Otherwise the file is parsed again only when its fingerprint changes. A
// rename gives a new inode, so a file replaced from outside is noticed even with equal size and
// time. When stat fails there is no fingerprint, and every call reads the file again.
std::string TArchivioFile::Leggi_Registro(std::string_view Chiave, std::string_view Nome) {
    for (auto i = InAttesa_.rbegin(); i != InAttesa_.rend(); ++i)
        if (std::get<0>(*i) == Chiave && std::get<1>(*i) == Nome) return std::get<2>(*i);
    if (Percorso_.empty()) return {};

    struct stat Info {};
    std::optional<TImpronta> Impronta;
    if (::stat(Percorso_.c_str(), &Info) == 0) {
        Impronta = TImpronta{Info.st_dev, Info.st_ino, Info.st_size,
                             static_cast<std::int64_t>(Info.st_mtim.tv_sec) * 1000000000 +
                                 Info.st_mtim.tv_nsec};
    }
    if (!Impronta || Impronta != ImprontaLetta_) {
        TFileLetto File = LeggiFile(Percorso_);
        ContenutoLetto_ = std::move(File.Lettura.Contenuto);
        ImprontaLetta_ = Impronta;
    }
    const std::string* Valore = ContenutoLetto_.Cerca(Chiave, Nome);
    return Valore != nullptr ? *Valore : std::string{};
}

bool TArchivioFile::Scrivi_Registro(std::string_view Chiave, std::string_view Nome,
                                    std::string_view Testo) {
    // Validation comes before queueing, so a batch never holds an entry that would be refused
    // later.
    if (!Chiave_Valida(Chiave) || !Nome_Valido(Nome) || !Valore_Valido(Testo)) return false;
    if (Livello_ > 0) {
        InAttesa_.emplace_back(Chiave, Nome, Testo);
        return true;
    }
    return Salva({{std::string(Chiave), std::string(Nome), std::string(Testo)}});
}

void TArchivioFile::Inizia_Scrittura() {
    ++Livello_;
}

bool TArchivioFile::Termina_Scrittura() {
    // An unmatched Termina is ignored and gives true. Only closing the outermost level saves,
    // once, for the whole batch.
    if (Livello_ == 0 || --Livello_ > 0) return true;
    // A moved-from vector is in an unspecified state, hence the clear. The batch is dropped even
    // if the save fails.
    const auto Modifiche = std::move(InAttesa_);
    InAttesa_.clear();
    return Modifiche.empty() || Salva(Modifiche);
}

bool TArchivioFile::Salva(
    const std::vector<std::tuple<std::string, std::string, std::string>>& Modifiche) {
    if (Percorso_.empty()) return false;
    // Forgets the cached fingerprint, so the next read loads whatever this save leaves behind.
    ImprontaLetta_.reset();
    const std::string Bersaglio = Destinazione(Percorso_);
    const std::string Dir = Cartella(Bersaglio);
    if (!CreaCartelle(Dir)) return false;

    // Two copies of the program saving at once take turns, so neither loses the other's keys.
    TDescrittore Blocco(::open(Dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The lock is on the folder and holds until Blocco closes at return. If opening or locking
    // fails, the save goes ahead without taking turns and without removing leftovers.
    if (Blocco.get() >= 0 && ::flock(Blocco.get(), LOCK_EX) == 0) TogliTemporanei(Dir, Bersaglio);

    // Read again under the lock, so keys saved by another copy since the last read are merged
    // rather than overwritten.
    const TFileLetto Attuale = LeggiFile(Bersaglio);
    // A file that is there but cannot be read would be lost by replacing it.
    if (Attuale.Stato == TFileLetto::TStato::Illeggibile) return false;
    TContenutoImpostazioni Contenuto = Attuale.Lettura.Contenuto;
    for (const auto& [Chiave, Nome, Valore] : Modifiche)
        Contenuto.Imposta(Chiave, Nome, Valore);
    const std::string Testo = Scrivi_Testo_Impostazioni(Contenuto);
    // The same limit LeggiFile applies, so anything written here can be read back.
    if (Testo.size() > LUNGHEZZA_MASSIMA_FILE) return false;

    std::string Nuovo = Bersaglio + std::string(SUFFISSO_TEMPORANEO) + "XXXXXX";
    TDescrittore D(::mkostemp(Nuovo.data(), O_CLOEXEC));
    if (D.get() < 0) return false;
    // fsync before the rename puts the data on disk before it takes the name. Chiudi runs even
    // when writing failed, because it is evaluated first on the next line.
    const bool Scritto = ScriviTutto(Scrittura_, D.get(), Testo) && ::fsync(D.get()) == 0;
    if (!D.Chiudi() || !Scritto) {
        ::unlink(Nuovo.c_str());
        return false;
    }
    // Garbage is not carried into the new file; the old one is kept beside it instead.
    const bool NonMessoDaParte = Attuale.Stato == TFileLetto::TStato::Letto &&
                                 !Attuale.Lettura.Pulito_on && !MettiDaParte(Bersaglio);
    if (NonMessoDaParte || ::rename(Nuovo.c_str(), Bersaglio.c_str()) != 0) {
        ::unlink(Nuovo.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself durable.
    if (Blocco.get() >= 0) ::fsync(Blocco.get());
    return true;
}
