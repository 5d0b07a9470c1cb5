// SPDX-License-Identifier: GPL-3.0-or-later
#include "../config/ConfigurazioneSpedita.h"
#include "config/Impostazioni.h"
#include "platform/ArchivioFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Section under which Leggi_Impostazioni and Salva_Impostazioni keep the main settings; conversion
// sections append a suffix to it, as the round trip shows.
const std::string CHIAVE = "Software\\Verlumi\\Abaquo\\Impostazioni";
// Italian separators, so saved numbers use a decimal comma, as in "Percentuale_IVA=4,5".
const TSeparatori ITALIANI{",", "."};

// Returns the file's bytes unchanged; a missing or unreadable file just leaves the stream failed
// and gives an empty string.
std::string Contenuto(const fs::path& P) {
    std::ifstream F(P, std::ios::binary);
    std::stringstream S;
    S << F.rdbuf();
    return S.str();
}

// Replaces P with exactly these bytes; binary mode avoids any newline translation.
void Scrivi(const fs::path& P, std::string_view Testo) {
    std::ofstream F(P, std::ios::binary);
    F.write(Testo.data(), static_cast<std::streamsize>(Testo.size()));
}

struct TStato {
    TImpostazioni I;
    TCambio Cambio;
};

// Loads with the shipped defaults, so any setting that is missing from the file or rejected comes
// out as its default.
TStato Leggi(IArchivioImpostazioni& A) {
    TStato S;
    Leggi_Impostazioni(A, CHIAVE, ConfigurazioneSpedita(), ITALIANI, S.I, S.Cambio);
    return S;
}

class ArchivioFile : public testing::Test {
protected:
    // mkdtemp replaces the XXXXXX in place, giving each test its own new directory; the settings
    // file sits in a subfolder one level down that tests may create, replace with a file, or make
    // read-only.
    void SetUp() override {
        std::string Modello = (fs::temp_directory_path() / "abaquo-archivio-XXXXXX").string();
        ASSERT_NE(::mkdtemp(Modello.data()), nullptr);
        Cartella = Modello;
        File = Cartella / "Verlumi" / "Abaquo.conf";
    }
    // Owner rights on the subfolder come back first, because a test may leave it read-only and
    // remove_all could not delete its entries then; errors go into E instead of throwing.
    void TearDown() override {
        std::error_code E;
        fs::permissions(Cartella / "Verlumi", fs::perms::owner_all, E);
        fs::remove_all(Cartella, E);
    }
    // Lists every entry beside the settings file except the file itself, to prove a save left no
    // temporary or backup behind; it throws if the folder is missing.
    std::vector<std::string> AltriFile() const {
        std::vector<std::string> Nomi;
        for (const auto& Voce : fs::directory_iterator(File.parent_path()))
            if (Voce.path() != File) Nomi.push_back(Voce.path().filename().string());
        return Nomi;
    }
    // A saved file with some settings that differ from the defaults.
    std::string FileSalvato() {
        // Starts from the defaults and changes only Cifre_decimali, to 3, so later checks can tell
        // the saved file from the defaults.
        TArchivioFile A(File.string());
        TStato S = Leggi(A);
        S.I.Cifre_decimali = 3;
        Salva_Impostazioni(A, CHIAVE, S.I, S.Cambio, ITALIANI);
        return Contenuto(File);
    }

    fs::path Cartella;
    fs::path File;
};

// Reading alone must not create the file; with none present every value is the default, two
// decimals and a first multiplier of 1936.27.
TEST_F(ArchivioFile, FirstStartWithoutAFileGivesDefaults) {
    TArchivioFile A(File.string());
    EXPECT_EQ(A.Leggi_Registro(CHIAVE, "Cifre_decimali"), "");
    const TStato S = Leggi(A);
    EXPECT_EQ(S.I.Cifre_decimali, 2);
    EXPECT_EQ(S.Cambio.Conversioni[0].Moltiplicatore, 1936.27);
    EXPECT_FALSE(fs::exists(File));
}

TEST_F(ArchivioFile, RoundTripOfEverySettingThroughARealFile) {
    {
        TArchivioFile A(File.string());
        TStato S = Leggi(A);
        S.I = {.Percentuale_IVA = 45000,
               .Cifre_decimali = 4,
               .Lingua_attuale = "English (UK)",
               .Tipo_colorazione = "Lazio",
               .Stay_on_top = 0,
               .Chiedi_conferma_esc = 0,
               .vis_banner = 0,
               .vis_tastiera = 0,
               .Posizione_salvata_on = false,
               .Ultima_pos_Left = 100,
               .Ultima_pos_Top = -3,
               .Ultima_pos_Width = 330,
               .Ultima_pos_Height = 140};
        S.Cambio.Conversione_si_no = 0;
        S.Cambio.Numero_conversione = 4;
        S.Cambio.Tipo_conversione = 2;
        // Blanks, quotes and a backslash must survive quoting and come back exactly; 1/3 checks
        // that the multiplier keeps almost full double precision, within 1e-15.
        S.Cambio.Conversioni[1] = {" Dollaro \"USA\" ", "Eur\\o", 1.0 / 3.0};
        Salva_Impostazioni(A, CHIAVE, S.I, S.Cambio, ITALIANI);
    }
    const std::string Testo = Contenuto(File);
    // The main section is written first, with the rate 45000 as "4,5" in the Italian decimal form.
    EXPECT_NE(Testo.find("[Software\\Verlumi\\Abaquo\\Impostazioni]\nPercentuale_IVA=4,5\n"),
              std::string::npos)
        << Testo;
    // The chosen conversion, 4, is stored in its own section with a three-digit suffix.
    EXPECT_NE(Testo.find("[Software\\Verlumi\\Abaquo\\ImpostazioniConversione_004]\n"),
              std::string::npos);
    EXPECT_NE(Testo.find("Moltiplicatore=1936,27\n"), std::string::npos);

    TArchivioFile B(File.string());
    const TStato R = Leggi(B);
    EXPECT_EQ(R.I.Percentuale_IVA, 45000);
    EXPECT_EQ(R.I.Cifre_decimali, 4);
    EXPECT_EQ(R.I.Lingua_attuale, "English (UK)");
    EXPECT_EQ(R.I.Tipo_colorazione, "Lazio");
    EXPECT_EQ(R.I.Stay_on_top, 0);
    EXPECT_EQ(R.I.Chiedi_conferma_esc, 0);
    EXPECT_EQ(R.I.vis_banner, 0);
    EXPECT_EQ(R.I.vis_tastiera, 0);
    EXPECT_TRUE(R.I.Posizione_salvata_on);
    EXPECT_EQ(R.I.Ultima_pos_Left, 100);
    EXPECT_EQ(R.I.Ultima_pos_Top, -3);
    EXPECT_EQ(R.I.Ultima_pos_Width, 330);
    EXPECT_EQ(R.I.Ultima_pos_Height, 140);
    EXPECT_EQ(R.Cambio.Conversione_si_no, 0);
    EXPECT_EQ(R.Cambio.Numero_conversione, 4);
    EXPECT_EQ(R.Cambio.Tipo_conversione, 2);
    EXPECT_EQ(R.Cambio.Conversioni[1].Valuta_Primaria, " Dollaro \"USA\" ");
    EXPECT_EQ(R.Cambio.Conversioni[1].Valuta_Secondaria, "Eur\\o");
    EXPECT_NEAR(R.Cambio.Conversioni[1].Moltiplicatore, 1.0 / 3.0, 1e-15);
    // Conversion 4 was not edited, so it comes back as its default.
    EXPECT_EQ(R.Cambio.Conversioni[4].Valuta_Secondaria, "Jpy");
    // No temporary file remains beside the saved one.
    EXPECT_TRUE(AltriFile().empty());
    struct stat Info {};
    ASSERT_EQ(::stat(File.c_str(), &Info), 0);
    // The saved file is readable and writable by its owner only.
    EXPECT_EQ(Info.st_mode & 0777, 0600u);
}

// 4096 bytes from a fixed arithmetic pattern, not text the reader accepts, so every value loads as
// its default, including a VAT rate of 20.
TEST_F(ArchivioFile, GarbageReadsAsDefaultsAndIsSetAsideAtTheNextSave) {
    fs::create_directories(File.parent_path());
    std::string Spazzatura;
    for (int i = 0; i < 4096; ++i)
        Spazzatura += static_cast<char>((i * 7919 + 13) % 256);
    Scrivi(File, Spazzatura);

    TArchivioFile A(File.string());
    TStato S = Leggi(A);
    EXPECT_EQ(S.I.Cifre_decimali, 2);
    EXPECT_EQ(S.I.Percentuale_IVA, 20 * UNITA);
    S.I.Cifre_decimali = 1;
    Salva_Impostazioni(A, CHIAVE, S.I, S.Cambio, ITALIANI);

    // The first save moves the unreadable original aside to ".bak" byte for byte and writes a
    // clean file with six sections.
    EXPECT_EQ(Contenuto(File.string() + ".bak"), Spazzatura);
    const TLetturaImpostazioni L = Leggi_Testo_Impostazioni(Contenuto(File));
    EXPECT_TRUE(L.Pulito_on);
    EXPECT_EQ(L.Contenuto.Sezioni.size(), 6u);
    TArchivioFile B(File.string());
    EXPECT_EQ(Leggi(B).I.Cifre_decimali, 1);

    // The next save has nothing to set aside.
    Salva_Impostazioni(B, CHIAVE, S.I, S.Cambio, ITALIANI);
    // Saving over a clean file sets nothing aside, so the single earlier ".bak" is all that sits
    // beside it.
    EXPECT_EQ(AltriFile(), std::vector<std::string>{"Abaquo.conf.bak"});
}

// The good line still gives three decimals and "oops" is dropped, yet the save keeps a ".bak" copy
// of the hand-edited file and rewrites it without the bad line.
TEST_F(ArchivioFile, AHandEditWithOneBadLineKeepsTheGoodLines) {
    fs::create_directories(File.parent_path());
    Scrivi(File, "[Software\\Verlumi\\Abaquo\\Impostazioni]\nCifre_decimali = 3\noops\n"
                 "[Software\\Verlumi\\Abaquo\\Altro\\Impostazioni]\nCifre_decimali=1\n");
    TArchivioFile A(File.string());
    TStato S = Leggi(A);
    EXPECT_EQ(S.I.Cifre_decimali, 3);
    Salva_Impostazioni(A, CHIAVE, S.I, S.Cambio, ITALIANI);
    EXPECT_TRUE(fs::exists(File.string() + ".bak"));
    const std::string Testo = Contenuto(File);
    EXPECT_EQ(Testo.find("oops"), std::string::npos);
    // Another build's key in the same file is kept.
    EXPECT_EQ(A.Leggi_Registro("Software\\Verlumi\\Abaquo\\Altro\\Impostazioni", "Cifre_decimali"),
              "1");
}

// With a directory at the file's path, reading gives defaults, a single write returns false, and a
// full save leaves the directory in place and creates no temporary.
TEST_F(ArchivioFile, ADirectoryWhereTheFileShouldBe) {
    fs::create_directories(File);
    TArchivioFile A(File.string());
    EXPECT_EQ(Leggi(A).I.Cifre_decimali, 2);
    EXPECT_FALSE(A.Scrivi_Registro(CHIAVE, "Cifre_decimali", "3"));
    TStato S = Leggi(A);
    Salva_Impostazioni(A, CHIAVE, S.I, S.Cambio, ITALIANI);
    EXPECT_TRUE(fs::is_directory(File));
    EXPECT_TRUE(AltriFile().empty());
}

// A plain blocking open of a FIFO for reading would wait for a writer; the test finishes only if
// reading gives empty text and writing is refused without waiting, and the FIFO stays.
TEST_F(ArchivioFile, AFifoWhereTheFileShouldBeDoesNotHang) {
    fs::create_directories(File.parent_path());
    ASSERT_EQ(::mkfifo(File.c_str(), 0600), 0);
    TArchivioFile A(File.string());
    EXPECT_EQ(A.Leggi_Registro(CHIAVE, "Cifre_decimali"), "");
    EXPECT_FALSE(A.Scrivi_Registro(CHIAVE, "Cifre_decimali", "3"));
    EXPECT_TRUE(fs::is_fifo(File));
}

// The parent path is a regular file, so no folder can be made there: reading gives empty text,
// writing is refused, and the file keeps its content.
TEST_F(ArchivioFile, AFileWhereTheFolderShouldBe) {
    Scrivi(File.parent_path(), "not a folder");
    TArchivioFile A(File.string());
    EXPECT_EQ(A.Leggi_Registro(CHIAVE, "Cifre_decimali"), "");
    EXPECT_FALSE(A.Scrivi_Registro(CHIAVE, "Cifre_decimali", "3"));
    EXPECT_EQ(Contenuto(File.parent_path()), "not a folder");
}

// Root is skipped because it ignores mode bits; with the folder read and execute only, no new file
// can be created, so the write fails, the old file stays byte for byte, and its 3 still reads.
TEST_F(ArchivioFile, AFolderWithoutWritePermission) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const std::string Prima = FileSalvato();
    fs::permissions(File.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    TArchivioFile A(File.string());
    EXPECT_FALSE(A.Scrivi_Registro(CHIAVE, "Cifre_decimali", "1"));
    EXPECT_EQ(Contenuto(File), Prima);
    EXPECT_EQ(A.Leggi_Registro(CHIAVE, "Cifre_decimali"), "3");
}

// With no permissions, reading gives empty text and the write is refused instead of replacing
// content it could not read; rights come back before comparing, since Contenuto would otherwise
// read nothing.
TEST_F(ArchivioFile, AnUnreadableFileIsNotReplaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const std::string Prima = FileSalvato();
    fs::permissions(File, fs::perms::none);
    TArchivioFile A(File.string());
    EXPECT_EQ(A.Leggi_Registro(CHIAVE, "Cifre_decimali"), "");
    EXPECT_FALSE(A.Scrivi_Registro(CHIAVE, "Cifre_decimali", "1"));
    fs::permissions(File, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Contenuto(File), Prima);
}

// A 10 MiB value is refused at write time and the file stays unchanged. A file already holding
// such a value reads as defaults, and the next save writes a small file (under 4096 bytes) and
// moves the large one to ".bak".
TEST_F(ArchivioFile, TenMegabyteValue) {
    const std::string Prima = FileSalvato();
    const std::string Enorme(10 * 1024 * 1024, 'x');
    TArchivioFile A(File.string());
    EXPECT_FALSE(A.Scrivi_Registro(CHIAVE, "Valuta", Enorme));
    EXPECT_EQ(Contenuto(File), Prima);

    // A file that holds one is not ours: defaults, and set aside at the next save.
    Scrivi(File, Prima + "[" + CHIAVE + "]\nValuta=" + Enorme + "\n");
    TArchivioFile B(File.string());
    TStato S = Leggi(B);
    EXPECT_EQ(S.I.Cifre_decimali, 2);
    Salva_Impostazioni(B, CHIAVE, S.I, S.Cambio, ITALIANI);
    EXPECT_LT(fs::file_size(File), 4096u);
    EXPECT_GT(fs::file_size(File.string() + ".bak"), Enorme.size());
}

// The injected function stands in for write: its first call writes half the buffer and every later
// call fails with ENOSPC, so the save must stop, keep the previous file whole, and remove its
// temporary.
TEST_F(ArchivioFile, ASaveThatFailsHalfWayLeavesThePreviousFileWhole) {
    const std::string Prima = FileSalvato();
    bool Fallita = false;
    TArchivioFile A(File.string(), [&](int D, const char* Dati, std::size_t N) -> ssize_t {
        if (Fallita) {
            errno = ENOSPC;
            return -1;
        }
        Fallita = true;
        return ::write(D, Dati, N / 2);
    });
    TStato S = Leggi(A);
    S.I.Cifre_decimali = 0;
    Salva_Impostazioni(A, CHIAVE, S.I, S.Cambio, ITALIANI);
    EXPECT_TRUE(Fallita);
    EXPECT_EQ(Contenuto(File), Prima);
    EXPECT_TRUE(AltriFile().empty());
}

// The child saves through a write that puts out one byte per call with a 1 ms pause; after the
// first byte it signals over the pipe, so the parent's kill lands in the middle of the save.
TEST_F(ArchivioFile, AProgramKilledWhileSavingLeavesThePreviousFileWhole) {
    const std::string Prima = FileSalvato();
    int Tubo[2];
    ASSERT_EQ(::pipe(Tubo), 0);
    const pid_t Figlio = ::fork();
    ASSERT_GE(Figlio, 0);
    // Only the child runs this branch; it ends with _exit so it never returns into the test
    // runner.
    if (Figlio == 0) {
        ::close(Tubo[0]);
        // Writes a little, tells the parent, then keeps writing slowly until killed.
        TArchivioFile A(File.string(), [&](int D, const char* Dati, std::size_t) -> ssize_t {
            const ssize_t Scritti = ::write(D, Dati, 1);
            if (Tubo[1] >= 0) {
                (void)!::write(Tubo[1], "x", 1);
                ::close(Tubo[1]);
                // Marking the end closed means only the first call signals the parent.
                Tubo[1] = -1;
            }
            ::usleep(1000);
            return Scritti;
        });
        TStato S = Leggi(A);
        S.I.Cifre_decimali = 0;
        Salva_Impostazioni(A, CHIAVE, S.I, S.Cambio, ITALIANI);
        ::_exit(0);
    }
    ::close(Tubo[1]);
    char C = 0;
    // Blocks until the child has started writing the new file.
    ASSERT_EQ(::read(Tubo[0], &C, 1), 1);
    ::close(Tubo[0]);
    ::kill(Figlio, SIGKILL);
    int Stato = 0;
    ::waitpid(Figlio, &Stato, 0);
    // Confirms the child died from the signal and did not finish its save.
    ASSERT_TRUE(WIFSIGNALED(Stato));

    EXPECT_EQ(Contenuto(File), Prima);
    TArchivioFile B(File.string());
    EXPECT_EQ(Leggi(B).I.Cifre_decimali, 3);
}

// Forty rounds, each killing a child that saves in a loop, cycling Cifre_decimali through 0 to 4
// and writing at most 64 bytes per call after a 50 µs pause, at a random moment within 3 ms. After
// each kill the file must read one of those values, and the stored text must match it. Seeding
// with the pid varies the moments between runs.
TEST_F(ArchivioFile, KillsAtRandomMomentsOfASaveLeaveNoTemporaryBehind) {
    FileSalvato();
    std::srand(static_cast<unsigned>(::getpid()));
    for (int Volta = 0; Volta < 40; ++Volta) {
        const pid_t Figlio = ::fork();
        ASSERT_GE(Figlio, 0);
        if (Figlio == 0) {
            // Saves over and over, slowly enough that a kill often lands inside a save.
            TArchivioFile A(File.string(), [](int D, const char* Dati, std::size_t N) -> ssize_t {
                ::usleep(50);
                return ::write(D, Dati, std::min<std::size_t>(N, 64));
            });
            TStato S = Leggi(A);
            for (int Cifre = 0;; Cifre = (Cifre + 1) % 5) {
                S.I.Cifre_decimali = Cifre;
                Salva_Impostazioni(A, CHIAVE, S.I, S.Cambio, ITALIANI);
            }
        }
        ::usleep(static_cast<useconds_t>(std::rand() % 3000));
        ::kill(Figlio, SIGKILL);
        int Stato = 0;
        ::waitpid(Figlio, &Stato, 0);
        ASSERT_TRUE(WIFSIGNALED(Stato));
        TArchivioFile B(File.string());
        const int Letto = Leggi(B).I.Cifre_decimali;
        EXPECT_TRUE(Letto >= 0 && Letto <= 4) << Letto;
        EXPECT_EQ(B.Leggi_Registro(CHIAVE, "Cifre_decimali"), std::to_string(Letto));
    }
    // A last normal save must clear any temporary a killed child left, so the folder ends holding
    // only the file.
    TArchivioFile C(File.string());
    TStato S = Leggi(C);
    S.I.Cifre_decimali = 2;
    Salva_Impostazioni(C, CHIAVE, S.I, S.Cambio, ITALIANI);
    EXPECT_EQ(Leggi(C).I.Cifre_decimali, 2);
    EXPECT_EQ(AltriFile(), std::vector<std::string>{});
}

// A name given twice, in one section or in a repeated section, reads as the last value, 4; after a
// save exactly one Cifre_decimali line remains, which find equal to rfind confirms.
TEST_F(ArchivioFile, ANameWrittenTwiceByHandTakesTheChange) {
    fs::create_directories(File.parent_path());
    const std::string Sezione = "[" + CHIAVE + "]\n";
    for (const std::string& Testo :
         {Sezione + "Cifre_decimali=2\nCifre_decimali=4\n",
          Sezione + "Cifre_decimali=2\n" + Sezione + "Cifre_decimali=4\n"}) {
        Scrivi(File, Testo);
        TArchivioFile A(File.string());
        TStato S = Leggi(A);
        EXPECT_EQ(S.I.Cifre_decimali, 4);
        S.I.Cifre_decimali = 0;
        Salva_Impostazioni(A, CHIAVE, S.I, S.Cambio, ITALIANI);
        TArchivioFile B(File.string());
        EXPECT_EQ(Leggi(B).I.Cifre_decimali, 0) << Contenuto(File);
        const std::string Salvato = Contenuto(File);
        EXPECT_EQ(Salvato.find("Cifre_decimali="), Salvato.rfind("Cifre_decimali=")) << Salvato;
    }
}

// Two archives share one file: Secondo reads the 1 that Primo saved, Primo then reads Secondo's 4,
// and the key that Primo wrote into another section survives Secondo's save, so a save merges into
// the file as it is now on disk.
TEST_F(ArchivioFile, TheProgramThatSavesLastIsReadNext) {
    TArchivioFile Primo(File.string());
    TArchivioFile Secondo(File.string());
    TStato S1 = Leggi(Primo);
    TStato S2 = Leggi(Secondo);
    Primo.Scrivi_Registro("Software\\Verlumi\\Abaquo\\Altro\\Impostazioni", "Cifre_decimali", "0");
    S1.I.Cifre_decimali = 1;
    S2.I.Cifre_decimali = 4;
    Salva_Impostazioni(Primo, CHIAVE, S1.I, S1.Cambio, ITALIANI);
    EXPECT_EQ(Leggi(Secondo).I.Cifre_decimali, 1);
    Salva_Impostazioni(Secondo, CHIAVE, S2.I, S2.Cambio, ITALIANI);
    EXPECT_EQ(Leggi(Primo).I.Cifre_decimali, 4);
    TArchivioFile Terzo(File.string());
    EXPECT_EQ(Leggi(Terzo).I.Cifre_decimali, 4);
    EXPECT_EQ(
        Terzo.Leggi_Registro("Software\\Verlumi\\Abaquo\\Altro\\Impostazioni", "Cifre_decimali"),
        "0");
}

// Writing through a symbolic link changes the target's content and leaves the link in place
// instead of swapping in a regular file.
TEST_F(ArchivioFile, ASymbolicLinkKeepsPointingAtTheFile) {
    fs::create_directories(File.parent_path());
    const fs::path Vero = Cartella / "dotfiles.conf";
    Scrivi(Vero, "[" + CHIAVE + "]\nCifre_decimali=3\n");
    fs::create_symlink(Vero, File);
    TArchivioFile A(File.string());
    EXPECT_EQ(A.Leggi_Registro(CHIAVE, "Cifre_decimali"), "3");
    EXPECT_TRUE(A.Scrivi_Registro(CHIAVE, "Cifre_decimali", "1"));
    EXPECT_TRUE(fs::is_symlink(File));
    EXPECT_NE(Contenuto(Vero).find("Cifre_decimali=1"), std::string::npos);
}

// A name containing '=', an empty key, or a key with a line break and a bracket cannot be written
// as a line of the file, so each is refused before the file is even created.
TEST_F(ArchivioFile, NamesAndKeysTheFileCannotHoldAreRefused) {
    TArchivioFile A(File.string());
    EXPECT_FALSE(A.Scrivi_Registro(CHIAVE, "a=b", "1"));
    EXPECT_FALSE(A.Scrivi_Registro("", "Nome", "1"));
    EXPECT_FALSE(A.Scrivi_Registro("K\n[L]", "Nome", "1"));
    EXPECT_FALSE(fs::exists(File));
}

// An absolute XDG_CONFIG_HOME is used as the base; a relative or unset one falls back to
// HOME/.config, checked only when HOME is absolute.
TEST(PercorsoImpostazioni, FollowsXdgConfigHome) {
    const char* Xdg = std::getenv("XDG_CONFIG_HOME");
    // Copied now, because a later setenv may overwrite the string that getenv returned; the copy
    // restores the variable at the end.
    const std::string Vecchio = Xdg != nullptr ? Xdg : "";
    const char* Casa = std::getenv("HOME");

    ::setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(Percorso_Impostazioni_Predefinito(), "/tmp/xdg/Verlumi/Abaquo.conf");
    if (Casa != nullptr && Casa[0] == '/') {
        ::setenv("XDG_CONFIG_HOME", "relative", 1);
        EXPECT_EQ(Percorso_Impostazioni_Predefinito(),
                  std::string(Casa) + "/.config/Verlumi/Abaquo.conf");
        ::unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(Percorso_Impostazioni_Predefinito(),
                  std::string(Casa) + "/.config/Verlumi/Abaquo.conf");
    }
    // Puts XDG_CONFIG_HOME back as it was, so later tests in the process see the original
    // environment.
    if (Xdg != nullptr)
        ::setenv("XDG_CONFIG_HOME", Vecchio.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
