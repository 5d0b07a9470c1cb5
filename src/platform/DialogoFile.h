// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog in which the user names a file to save, behind an interface so that tests choose the
// file without a screen.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

struct TFileScelto {
    QString Percorso;
    int Filtro = 0; // the index of the chosen filter
};

class IDialogoFile {
public:
    virtual ~IDialogoFile();
    // Filters as "Text (*.txt)"; none when the user cancels.
    virtual std::optional<TFileScelto>
    Scegli_File_Salvataggio(QWidget* Padre, const QString& Titolo, const QStringList& Filtri) = 0;
};

class TDialogoFileQt final : public IDialogoFile {
public:
    std::optional<TFileScelto> Scegli_File_Salvataggio(QWidget* Padre, const QString& Titolo,
                                                       const QStringList& Filtri) override;
};
