#include "Global.h"

#include "platform/Dialoghi.h"

#include <QGuiApplication>

void Messaggio_Errore(IDialoghi& Dialoghi, const QString& Testo) {
    Dialoghi.Errore(QGuiApplication::applicationDisplayName(), QStringLiteral("Errore: ") + Testo);
}

bool ChiediConferma(IDialoghi& Dialoghi, const QString& Testo) {
    return Dialoghi.Domanda(QGuiApplication::applicationDisplayName(), Testo);
}

TVersione Versione_Programma() {
    return {ABAQUO_VERSIONE_MAGGIORE, ABAQUO_VERSIONE_MINORE, ABAQUO_VERSIONE_RILASCIO,
            ABAQUO_VERSIONE_BUILD};
}
