// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and measures, on the X display of $DISPLAY with no window manager, the time
// from its start until its first top-level window is mapped, then its resident memory once it has
// settled. Prints "<milliseconds> <KiB>". Usage: abaquo-attesa-mappatura PROGRAM [ARG...]

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace {

using Orologio = std::chrono::steady_clock;
// Pause after the first map so that the resident memory is read once start-up work has settled,
// not at the instant the window appears.
constexpr auto ASSESTAMENTO = std::chrono::milliseconds(300);
// Counted from the fork. It is only checked between polls, so the real cut-off can run past it by
// about one 50 ms poll.
constexpr auto LIMITE_ATTESA = std::chrono::seconds(30);

// Returns the window's _NET_WM_PID only when it is a single 32-bit CARDINAL, and nothing
// otherwise. Xlib hands back format-32 data as an array of long, so the long read is the
// property's value.
std::optional<long> Pid_Finestra(Display* Schermo, Window Finestra) {
    const Atom Proprieta = XInternAtom(Schermo, "_NET_WM_PID", False);
    Atom Tipo = None;
    int Formato = 0;
    unsigned long Elementi = 0, Restanti = 0;
    unsigned char* Dati = nullptr;
    std::optional<long> Pid;
    // Asks for at most one 32-bit unit and leaves the property in place.
    if (XGetWindowProperty(Schermo, Finestra, Proprieta, 0, 1, False, XA_CARDINAL, &Tipo, &Formato,
                           &Elementi, &Restanti, &Dati) == Success &&
        Dati != nullptr && Formato == 32 && Elementi == 1)
        Pid = *reinterpret_cast<long*>(Dati);
    // Xlib may allocate Dati even when the checks above fail, so it is freed in every case.
    if (Dati != nullptr) XFree(Dati);
    return Pid;
}

// Returns -1 when the file cannot be read or has no VmRSS line. std::stol skips the leading blanks
// and stops at " kB", so "VmRSS:    12345 kB" gives 12345.
long VmRSS_KiB(pid_t Pid) {
    std::ifstream Stato("/proc/" + std::to_string(Pid) + "/status");
    std::string Riga;
    while (std::getline(Stato, Riga))
        if (Riga.starts_with("VmRSS:")) return std::stol(Riga.substr(6));
    return -1;
}

// Polls every 10 ms for up to 5 s after SIGTERM. The SIGKILL and blocking waitpid then make sure
// the child is reaped in every case.
void Termina(pid_t Pid) {
    kill(Pid, SIGTERM);
    const auto Limite = Orologio::now() + std::chrono::seconds(5);
    while (Orologio::now() < Limite) {
        if (waitpid(Pid, nullptr, WNOHANG) == Pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }
    Display* Schermo = XOpenDisplay(nullptr);
    if (Schermo == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    // With no window manager, top-level windows are children of the root, so watching its
    // substructure delivers their MapNotify. XSync makes the selection take effect before the
    // fork, so an early map cannot be missed.
    XSelectInput(Schermo, DefaultRootWindow(Schermo), SubstructureNotifyMask);
    XSync(Schermo, False);

    // The pipe closes on a successful exec and carries errno when exec fails.
    int Tubo[2];
    // O_CLOEXEC closes the child's write end on a successful exec. The parent's read then sees end
    // of file instead of an errno.
    if (pipe2(Tubo, O_CLOEXEC) != 0) return 1;
    // Taken before the fork, so the measured time includes fork and exec.
    const auto Inizio = Orologio::now();
    const pid_t Figlio = fork();
    if (Figlio < 0) return 1;
    if (Figlio == 0) {
        // Keeps the started program from inheriting this process's X connection.
        close(ConnectionNumber(Schermo));
        execv(argv[1], argv + 1);
        const int Errore = errno;
        (void)!write(Tubo[1], &Errore, sizeof Errore);
        // _exit skips atexit handlers and stdio buffers that were copied from the parent.
        _exit(127);
    }
    // The parent must drop its own write end first, or the read below would never see end of file.
    close(Tubo[1]);
    int Errore = 0;
    // A full int arrives only when exec failed. A read of zero means the exec went through.
    if (read(Tubo[0], &Errore, sizeof Errore) == sizeof Errore) {
        std::fprintf(stderr, "cannot start %s: %s\n", argv[1], std::strerror(Errore));
        waitpid(Figlio, nullptr, 0);
        return 1;
    }
    close(Tubo[0]);

    std::optional<Orologio::time_point> Mappata;
    while (!Mappata) {
        // Drains the queued events without blocking and stops at the first map that counts.
        while (!Mappata && XPending(Schermo) > 0) {
            XEvent Evento;
            XNextEvent(Schermo, &Evento);
            // Override-redirect windows, such as menus and tooltips, are not top-level windows of
            // the program.
            if (Evento.type != MapNotify || Evento.xmap.override_redirect) continue;
            const std::optional<long> Pid = Pid_Finestra(Schermo, Evento.xmap.window);
            // A window whose owner cannot be read is taken as the child's. One that names another
            // pid is ignored.
            if (!Pid || *Pid == Figlio) Mappata = Orologio::now();
        }
        if (Mappata) break;
        if (waitpid(Figlio, nullptr, WNOHANG) == Figlio) {
            std::fprintf(stderr, "%s exited before mapping a window\n", argv[1]);
            return 1;
        }
        if (Orologio::now() - Inizio > LIMITE_ATTESA) {
            std::fprintf(stderr, "%s mapped no window in time\n", argv[1]);
            Termina(Figlio);
            return 1;
        }
        // The poll result is ignored: the loop simply rechecks XPending, the child and the time
        // limit. For example, 50 ms with no X data just loops again.
        pollfd Attesa{ConnectionNumber(Schermo), POLLIN, 0};
        poll(&Attesa, 1, 50);
    }

    std::this_thread::sleep_for(ASSESTAMENTO);
    const long Memoria = VmRSS_KiB(Figlio);
    Termina(Figlio);
    XCloseDisplay(Schermo);
    // For example, 0.2345 s from start to map prints as 234.5.
    const double Millisecondi =
        std::chrono::duration<double, std::milli>(*Mappata - Inizio).count();
    std::printf("%.1f %ld\n", Millisecondi, Memoria);
    // The line is printed even when VmRSS could not be read, but then the exit status is 1.
    return Memoria < 0 ? 1 : 0;
}
