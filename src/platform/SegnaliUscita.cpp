// SPDX-License-Identifier: GPL-3.0-or-later
#include "SegnaliUscita.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int SEGNALI[] = {SIGTERM, SIGHUP, SIGINT};
// Shared with the handler, so there is one per process: index 0 is written by the handler, index 1
// is read by the notifier, and -1 means not set up.
int Coppia[2] = {-1, -1};

// Restores errno so the interrupted code never sees the value left by write. A write that fails on
// a full socket is dropped.
extern "C" void Gestore(int) {
    const int Errno = errno;
    const char Byte = 1;
    [[maybe_unused]] const ssize_t Scritti = ::write(Coppia[0], &Byte, 1);
    errno = Errno;
}

} // namespace

TSegnaliUscita::TSegnaliUscita(QObject* parent) : QObject(parent) {
    // A second object made while one is set up returns here without installing anything, so its
    // Attivo() is false.
    if (Coppia[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, Coppia) != 0)
        return;
    // A full pipe must never block the handler: a request is already waiting then.
    ::fcntl(Coppia[0], F_SETFL, ::fcntl(Coppia[0], F_GETFL) | O_NONBLOCK);
    struct sigaction Azione = {};
    Azione.sa_handler = Gestore;
    sigemptyset(&Azione.sa_mask);
    // With SA_RESTART, system calls interrupted by these signals resume instead of failing with
    // EINTR.
    Azione.sa_flags = SA_RESTART;
    for (const int Segnale : SEGNALI)
        ::sigaction(Segnale, &Azione, nullptr);
    Notificatore_ = std::make_unique<QSocketNotifier>(Coppia[1], QSocketNotifier::Read);
    connect(Notificatore_.get(), &QSocketNotifier::activated, this, &TSegnaliUscita::Leggi);
}

// Only the object that set up the pipe undoes it. The handlers go back to default before the
// sockets close, so no handler writes to a closed or reused descriptor.
TSegnaliUscita::~TSegnaliUscita() {
    if (!Notificatore_) return;
    Notificatore_.reset();
    struct sigaction Predefinita = {};
    Predefinita.sa_handler = SIG_DFL;
    sigemptyset(&Predefinita.sa_mask);
    for (const int Segnale : SEGNALI)
        ::sigaction(Segnale, &Predefinita, nullptr);
    ::close(Coppia[0]);
    ::close(Coppia[1]);
    Coppia[0] = Coppia[1] = -1;
}

void TSegnaliUscita::Leggi() {
    char Byte[16];
    // Drains up to 16 bytes per wake-up, so several quick signals can still produce more than one
    // emission.
    [[maybe_unused]] const ssize_t Letti = ::read(Coppia[1], Byte, sizeof Byte);
    emit Uscita_Richiesta();
}
