// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IstanzaUnica.h"

#include <QByteArray>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <unistd.h>

namespace {

const QByteArray Richiesta = "mostra\n";
const QByteArray Risposta = "ok\n";
// Generous: a sanitizer build, or a busy machine, answers slowly.
constexpr int Attesa_ms = 5000;

} // namespace

TIstanzaUnica::TIstanzaUnica(QString Nome, QObject* parent)
    : QObject(parent), Nome_(std::move(Nome)) {
    Server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&Server_, &QLocalServer::newConnection, this, &TIstanzaUnica::Accogli);
}

int TIstanzaUnica::Avvia() {
    // Two starts at the same moment must not both find nobody and then both listen.
    QLockFile Blocco(Nome_ + ".lock");
    if (!Blocco.tryLock(Attesa_ms)) return -2;
    const int Consegnata = Consegna();
    if (Consegnata != -2) return Consegnata;
    // Nobody answered, so a socket file still there was left by a program that crashed.
    QLocalServer::removeServer(Nome_);
    return Server_.listen(Nome_) ? 1 : -2;
}

int TIstanzaUnica::Consegna() const {
    QLocalSocket Socket;
    Socket.connectToServer(Nome_);
    if (!Socket.waitForConnected(Attesa_ms)) return -2;
    Socket.write(Richiesta);
    if (!Socket.waitForBytesWritten(Attesa_ms)) return -1;
    while (Socket.bytesAvailable() < Risposta.size())
        if (!Socket.waitForReadyRead(Attesa_ms)) return -1;
    return Socket.readAll() == Risposta ? 0 : -1;
}

void TIstanzaUnica::Accogli() {
    while (QLocalSocket* Socket = Server_.nextPendingConnection()) {
        connect(Socket, &QLocalSocket::disconnected, Socket, &QObject::deleteLater);
        connect(Socket, &QLocalSocket::readyRead, this, [this, Socket] {
            if (!Socket->canReadLine()) return;
            if (Socket->readLine() == Richiesta) {
                Socket->write(Risposta);
                Socket->flush();
                emit Mostra_Richiesta();
            }
            Socket->disconnectFromServer();
        });
    }
}

QString Nome_Istanza_Predefinito() {
    QString Display = qEnvironmentVariable("DISPLAY");
    if (Display.isEmpty()) Display = qEnvironmentVariable("WAYLAND_DISPLAY");
    // ":0" and ":0.0" are the same display to the user.
    Display.remove(QRegularExpression(R"(\.\d+$)"));
    Display.replace(QRegularExpression("[^A-Za-z0-9_-]"), "_");
    const QString Cartella = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(Cartella).filePath(QString("abaquo-%1-%2").arg(::getuid()).arg(Display));
}
