// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM, SIGHUP and SIGINT, which a desktop session or systemd sends at logout, turned into a
// Qt signal on the event loop, so that the program leaves the way its close box does and keeps the
// user's settings. The handler itself only writes one byte to a pipe: nothing else is safe there.

#include <QObject>
#include <QSocketNotifier>

#include <memory>

class TSegnaliUscita : public QObject {
    Q_OBJECT
public:
    // One at a time: the handlers write to the pipe of the one that exists.
    explicit TSegnaliUscita(QObject* parent = nullptr);
    ~TSegnaliUscita() override;

    // False when the pipe or a handler could not be set up; the default handling then stays.
    bool Attivo() const { return Notificatore_ != nullptr; }

signals:
    void Uscita_Richiesta();

private:
    void Leggi();

    std::unique_ptr<QSocketNotifier> Notificatore_;
};
