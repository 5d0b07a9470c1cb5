// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IstanzaUnica.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What a crash leaves behind: the socket file, with nobody listening on it.
void Lascia_Socket_Orfano(const QString& Percorso) {
    // bind on an AF_UNIX socket creates the socket file; closing it without listen or unlink
    // leaves a file that nobody answers.
    const int Fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(Fd, 0);
    sockaddr_un Indirizzo = {};
    Indirizzo.sun_family = AF_UNIX;
    const QByteArray Nome = Percorso.toLocal8Bit();
    // The strict less-than keeps at least one zero byte after the copied name, because Indirizzo
    // was zero-initialised and memcpy copies no terminator.
    ASSERT_LT(static_cast<size_t>(Nome.size()), sizeof(Indirizzo.sun_path));
    std::memcpy(Indirizzo.sun_path, Nome.constData(), static_cast<size_t>(Nome.size()));
    ASSERT_EQ(::bind(Fd, reinterpret_cast<sockaddr*>(&Indirizzo), sizeof(Indirizzo)), 0);
    ::close(Fd);
}

// True only if a connection completes within 1000 ms; a stale socket file refuses the connection.
bool Qualcuno_Ascolta(const QString& Percorso) {
    QLocalSocket Socket;
    Socket.connectToServer(Percorso);
    return Socket.waitForConnected(1000);
}

// Avvia returning 1 means this start became the listening instance, which requires replacing the
// orphaned file.
TEST(IstanzaUnica, AStaleSocketLeftByACrashIsReplaced) {
    QTemporaryDir Cartella;
    const QString Nome = Cartella.filePath("abaquo-1000-_0");
    Lascia_Socket_Orfano(Nome);
    ASSERT_TRUE(QFileInfo(Nome).exists());
    ASSERT_FALSE(Qualcuno_Ascolta(Nome));

    TIstanzaUnica Istanza(Nome);
    EXPECT_EQ(Istanza.Avvia(), 1);
    EXPECT_TRUE(Qualcuno_Ascolta(Nome));
}

// Mostra_Richiesta is counted on the first instance to check that the second start's request
// arrives exactly once.
TEST(IstanzaUnica, ASecondStartHandsItsWishToTheFirstAndLeaves) {
    QTemporaryDir Cartella;
    const QString Nome = Cartella.filePath("abaquo-1000-_0");
    TIstanzaUnica Prima(Nome);
    ASSERT_EQ(Prima.Avvia(), 1);
    int Richieste = 0;
    QObject::connect(&Prima, &TIstanzaUnica::Mostra_Richiesta, [&] { ++Richieste; });

    // The second start blocks while it waits for the answer, so it runs beside this event loop.
    std::atomic<int> Esito = 99;
    // 99 marks "not finished yet": the main thread keeps pumping events so that Prima's server can
    // accept the connection and answer, otherwise the second Avvia would wait for a reply that
    // never comes.
    std::thread Seconda([&] {
        TIstanzaUnica Istanza(Nome);
        Esito = Istanza.Avvia();
    });
    while (Esito == 99)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    Seconda.join();
    EXPECT_EQ(Esito, 0);
    EXPECT_EQ(Richieste, 1);
    EXPECT_TRUE(Qualcuno_Ascolta(Nome)) << "the first start keeps listening";
}

// Muto accepts connections but never replies. Avvia must then give -1, leaving the listener and
// its socket file in place rather than treating it as stale.
TEST(IstanzaUnica, ARunningProgramThatDoesNotAnswerIsNotReplaced) {
    QTemporaryDir Cartella;
    const QString Nome = Cartella.filePath("abaquo-1000-_0");
    QLocalServer Muto;
    ASSERT_TRUE(Muto.listen(Nome));

    TIstanzaUnica Istanza(Nome);
    EXPECT_EQ(Istanza.Avvia(), -1);
    EXPECT_TRUE(Muto.isListening());
    EXPECT_TRUE(QFileInfo(Nome).exists());
}

TEST(IstanzaUnica, TheNameTellsUsersAndDisplaysApart) {
    // The original DISPLAY is saved and restored, or unset again, at the end so that later tests
    // see the environment unchanged.
    const bool Impostato_on = qEnvironmentVariableIsSet("DISPLAY");
    const QByteArray Prima = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":0.0");
    const QString Zero = Nome_Istanza_Predefinito();
    qputenv("DISPLAY", ":0");
    EXPECT_EQ(Nome_Istanza_Predefinito(), Zero) << "the screen number names the same display";
    qputenv("DISPLAY", ":1");
    EXPECT_NE(Nome_Istanza_Predefinito(), Zero);
    EXPECT_TRUE(Nome_Istanza_Predefinito().contains(QString::number(::getuid())));
    if (Impostato_on)
        qputenv("DISPLAY", Prima);
    else
        qunsetenv("DISPLAY");
}

} // namespace
