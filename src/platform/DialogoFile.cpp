// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DialogoFile.h"

#include <QFileDialog>
#include <QRegularExpression>

IDialogoFile::~IDialogoFile() = default;

std::optional<TFileScelto> TDialogoFileQt::Scegli_File_Salvataggio(QWidget* Padre,
                                                                   const QString& Titolo,
                                                                   const QStringList& Filtri) {
    QFileDialog Dialogo(Padre, Titolo);
    Dialogo.setAcceptMode(QFileDialog::AcceptSave);
    Dialogo.setNameFilters(Filtri);
    // A name typed without an extension gets the chosen filter's, before the dialog asks about
    // replacing a file of that name.
    const auto Suffisso = [&Dialogo](const QString& Filtro) {
        // Takes the first "*.ext" of a filter, so "Text (*.txt)" gives "txt". A filter without
        // such a pattern gives an empty suffix, and then no extension is added.
        static const QRegularExpression Estensione(QStringLiteral("\\*\\.(\\w+)"));
        Dialogo.setDefaultSuffix(Estensione.match(Filtro).captured(1));
    };
    // The dialog is both sender and context, so the connection ends with the dialog.
    QObject::connect(&Dialogo, &QFileDialog::filterSelected, &Dialogo, Suffisso);
    // filterSelected fires only when the user changes filter, so the first filter's suffix is set
    // by hand. value(0) gives an empty string when Filtri is empty.
    Suffisso(Filtri.value(0));
    if (Dialogo.exec() != QDialog::Accepted || Dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    // A filter name not found in Filtri gives -1, which is clamped to 0.
    const qsizetype Filtro = Filtri.indexOf(Dialogo.selectedNameFilter());
    return TFileScelto{Dialogo.selectedFiles().constFirst(),
                       static_cast<int>(std::max<qsizetype>(Filtro, 0))};
}
