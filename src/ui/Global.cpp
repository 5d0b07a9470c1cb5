#include "Global.h"

#include "platform/Dialoghi.h"

#include <QGuiApplication>

void Messaggio_Errore(IDialoghi& Dialoghi, const QString& Testo) {
    Dialoghi.Errore(QGuiApplication::applicationDisplayName(), QStringLiteral("Errore: ") + Testo);
}

bool ChiediConferma(IDialoghi& Dialoghi, const QString& Testo) {
    return Dialoghi.Domanda(QGuiApplication::applicationDisplayName(), Testo);
}
