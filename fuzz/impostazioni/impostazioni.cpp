// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: its text form and the store on disk. A text read and written back reads as
// the same settings; a value set, written and read back is the one set; a save that fails part
// way leaves the old file byte for byte.
//
// Input: one byte for where a failing save stops writing, then the file text, a key, a name and a
// value, separated by zero bytes.

#include "platform/ArchivioFile.h"
#include "platform/FormatoImpostazioni.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Returns quietly when the check holds; otherwise it prints what failed and aborts, so the fuzzer
// records the input as a crash.
void Verifica(bool Condizione, const char* Cosa) {
    if (Condizione) return;
    std::fprintf(stderr, "settings file: %s\n", Cosa);
    std::abort();
}

// Set once by LLVMFuzzerInitialize, emptied and recreated for every input, and removed by the exit
// handler.
fs::path Cartella;

// Reads in binary mode so line ends come back unchanged, which the byte-for-byte comparison after
// a failed save depends on.
std::string Contenuto(const fs::path& P) {
    std::ifstream F(P, std::ios::binary);
    return {std::istreambuf_iterator<char>(F), std::istreambuf_iterator<char>()};
}

// Truncates first, so the file holds exactly the given text even when a longer file was there
// before.
void Scrivi(const fs::path& P, std::string_view Testo) {
    std::ofstream F(P, std::ios::binary | std::ios::trunc);
    F.write(Testo.data(), static_cast<std::streamsize>(Testo.size()));
}

// Cuts at the first three zero bytes only, so later zero bytes stay inside the value; missing
// parts become empty views. Example: "a\0b" gives "a", then "b" once no zero is left, and
// resize(4) adds two empty parts.
std::vector<std::string_view> Parti(std::string_view Testo) {
    std::vector<std::string_view> Risultato;
    for (std::size_t Zero; Risultato.size() < 3 && (Zero = Testo.find('\0')) != Testo.npos;) {
        Risultato.push_back(Testo.substr(0, Zero));
        Testo.remove_prefix(Zero + 1);
    }
    Risultato.push_back(Testo);
    Risultato.resize(4);
    return Risultato;
}

// Every name of every key of Prima reads the same in Dopo, but Chiave/Nome when given.
void StessiValori(const TContenutoImpostazioni& Prima, const TContenutoImpostazioni& Dopo,
                  std::string_view Chiave = {}, std::string_view Nome = {}) {
    // Both sides are looked up with Cerca instead of using V, so a name repeated in a section is
    // expected to read as the lookup resolves it. With the defaults, only an empty name under an
    // empty key is skipped.
    for (const TSezioneImpostazioni& S : Prima.Sezioni)
        for (const auto& [N, V] : S.Valori) {
            if (S.Chiave == Chiave && N == Nome) continue;
            const std::string* Letto = Dopo.Cerca(S.Chiave, N);
            const std::string* Atteso = Prima.Cerca(S.Chiave, N);
            Verifica(Letto != nullptr && *Letto == *Atteso, "a value changed on its way");
        }
}

} // namespace

// mkdtemp replaces the XXXXXX in place, which is why the pattern lives in a writable std::string.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string Modello = (fs::temp_directory_path() / "abaquo-fuzz-XXXXXX").string();
    Verifica(::mkdtemp(Modello.data()) != nullptr, "temporary folder");
    Cartella = Modello;
    std::atexit([] { fs::remove_all(Cartella); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Dati, std::size_t N) {
    // The first byte is needed for the write limit, so an empty input has nothing to test.
    if (N < 1) return 0;
    // The total bytes, 0 to 255, that the failing writer lets through across all its calls.
    const std::size_t Limite = Dati[0];
    // The four parts are views into Dati and stay valid only for this call.
    const auto [Testo, Chiave, Nome, Valore] = [&] {
        const auto P = Parti(std::string_view(reinterpret_cast<const char*>(Dati + 1), N - 1));
        return std::tuple{P[0], P[1], P[2], P[3]};
    }();

    // Read, write, read again: the written text must read clean, writing it again must give the
    // same text, and every value of the first read must survive.
    const TLetturaImpostazioni Letto = Leggi_Testo_Impostazioni(Testo);
    const std::string Riscritto = Scrivi_Testo_Impostazioni(Letto.Contenuto);
    const TLetturaImpostazioni Riletto = Leggi_Testo_Impostazioni(Riscritto);
    Verifica(Riletto.Pulito_on, "what the writer writes reads clean");
    Verifica(Scrivi_Testo_Impostazioni(Riletto.Contenuto) == Riscritto, "the writer is stable");
    StessiValori(Letto.Contenuto, Riletto.Contenuto);

    // When any part is not valid, the in-memory set and the good save are skipped, but the failing
    // save below still runs with the same parts.
    const bool Scrivibile = Chiave_Valida(Chiave) && Nome_Valido(Nome) && Valore_Valido(Valore);
    if (Scrivibile) {
        // Works on a copy so Letto stays the baseline the other values are compared against.
        TContenutoImpostazioni Modificato = Letto.Contenuto;
        Modificato.Imposta(Chiave, Nome, Valore);
        const TLetturaImpostazioni Dopo =
            Leggi_Testo_Impostazioni(Scrivi_Testo_Impostazioni(Modificato));
        const std::string* Trovato = Dopo.Contenuto.Cerca(Chiave, Nome);
        Verifica(Trovato != nullptr && *Trovato == Valore, "the value set is the value read");
        StessiValori(Letto.Contenuto, Dopo.Contenuto, Chiave, Nome);
    }

    // The same on disk, through the store.
    fs::remove_all(Cartella);
    // A fresh folder each time, so files from earlier inputs are not counted as left behind.
    fs::create_directories(Cartella);
    const fs::path File = Cartella / "Abaquo.conf";
    Scrivi(File, Testo);
    {
        std::size_t Scritti = 0;
        // Write hook: each call writes at most what is left of Limite, and once the total reaches
        // it every call fails with ENOSPC. Example: Limite 10 and two 8-byte writes: the first
        // passes, the second writes only 2, and a third call fails.
        TArchivioFile Guasto(File.string(), [&](int D, const char* Byte, std::size_t K) -> ssize_t {
            if (Scritti >= Limite) {
                errno = ENOSPC;
                return -1;
            }
            const ssize_t Fatti = ::write(D, Byte, std::min(K, Limite - Scritti));
            // Failed writes return -1 and add nothing to the total.
            Scritti += static_cast<std::size_t>(std::max<ssize_t>(Fatti, 0));
            return Fatti;
        });
        // Checked only when the save reports failure: the file must be the text written above, and
        // only the file itself or names starting with its backup name may remain.
        if (!Guasto.Scrivi_Registro(Chiave, Nome, Valore)) {
            Verifica(Contenuto(File) == Testo, "a failed save changed the file");
            for (const auto& Voce : fs::directory_iterator(Cartella)) {
                const std::string Altro = Voce.path().filename().string();
                Verifica(Altro == "Abaquo.conf" || Altro.starts_with("Abaquo.conf.bak"),
                         "a failed save left a file behind");
            }
        }
    }
    // A second store is built after the save, so the value it reads has to come back through the
    // file.
    if (Scrivibile) {
        TArchivioFile A(File.string());
        Verifica(A.Scrivi_Registro(Chiave, Nome, Valore), "a save on a writable folder");
        TArchivioFile B(File.string());
        Verifica(B.Leggi_Registro(Chiave, Nome) == Valore, "the value saved is the value read");
        // The saved file must also parse clean and keep every other value of the original text.
        const TLetturaImpostazioni Salvato = Leggi_Testo_Impostazioni(Contenuto(File));
        Verifica(Salvato.Pulito_on, "the saved file reads clean");
        StessiValori(Letto.Contenuto, Salvato.Contenuto, Chiave, Nome);
    }
    return 0;
}
