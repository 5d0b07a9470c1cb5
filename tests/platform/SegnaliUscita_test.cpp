// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SegnaliUscita.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// A fresh TSegnaliUscita is used for each signal. std::raise runs the handler before it returns,
// so a count of zero right after it shows the signal is not emitted from the handler. The loop
// then pumps events for up to 5000 ms until the queued request is delivered.
TEST(SegnaliUscita, EachEndingSignalBecomesOneRequestOnTheEventLoop) {
    for (const int Segnale : {SIGTERM, SIGHUP, SIGINT}) {
        TSegnaliUscita Segnali;
        ASSERT_TRUE(Segnali.Attivo());
        int Richieste = 0;
        QObject::connect(&Segnali, &TSegnaliUscita::Uscita_Richiesta, [&] { ++Richieste; });
        ASSERT_EQ(std::raise(Segnale), 0);
        EXPECT_EQ(Richieste, 0) << "the handler must only write to the pipe";
        const QDeadlineTimer Scadenza(5000);
        while (Richieste == 0 && !Scadenza.hasExpired())
            QCoreApplication::processEvents();
        EXPECT_EQ(Richieste, 1) << Segnale;
    }
}

// The inner braces destroy the object immediately; sigaction with a null new action only reads the
// current SIGTERM handling.
TEST(SegnaliUscita, TheDefaultHandlingComesBackAfterwards) {
    { TSegnaliUscita Segnali; }
    struct sigaction Attuale = {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &Attuale), 0);
    EXPECT_EQ(Attuale.sa_handler, SIG_DFL);
}

} // namespace

// QCoreApplication is created before the tests run so that processEvents and the Qt local socket
// classes used by these tests have an application object.
int main(int argc, char** argv) {
    QCoreApplication Applicazione(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
