// SPDX-License-Identifier: GPL-3.0-or-later
#include "Appunti.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

IAppunti::~IAppunti() = default;

// Text that is present but empty gives an empty string; only missing data or a payload without
// text gives nothing.
std::optional<QString> TAppuntiQt::Testo() const {
    const QMimeData* Dati = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (Dati == nullptr || !Dati->hasText()) return std::nullopt;
    return Dati->text();
}

void TAppuntiQt::Imposta_Testo(const QString& Testo) {
    QGuiApplication::clipboard()->setText(Testo, QClipboard::Clipboard);
}
