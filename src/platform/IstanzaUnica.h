// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running program per user and display. The first start listens on a local socket in the
// runtime folder; a later start connects, hands over its wish to see the window and leaves. It
// knows nothing of windows: the owner decides what showing means.

#include <QLocalServer>
#include <QObject>
#include <QString>

class TIstanzaUnica : public QObject {
    Q_OBJECT
public:
    explicit TIstanzaUnica(QString Nome, QObject* parent = nullptr);

    // 1: this is the first start and now listens; 0: a running one took the wish, so this start
    // should leave; -1: a running one did not answer; -2: neither listening nor handing over was
    // possible, the program then runs alone as before.
    int Avvia();

signals:
    void Mostra_Richiesta();

private:
    int Consegna() const;
    void Accogli();

    QString Nome_;
    QLocalServer Server_;
};

// A path in $XDG_RUNTIME_DIR (a private folder of the user) that names the user and the display.
QString Nome_Istanza_Predefinito();
