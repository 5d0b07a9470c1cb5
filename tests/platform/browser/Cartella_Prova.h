// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A temporary folder with helpers to write plain files and executable scripts into it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Readable failures for Qt strings and lists.
inline void PrintTo(const QString& Testo, std::ostream* Uscita) {
    *Uscita << '"' << Testo.toStdString() << '"';
}
// Google Test uses these overloads in failure messages: each string is quoted, and list items are
// separated by spaces.
inline void PrintTo(const QStringList& Lista, std::ostream* Uscita) {
    *Uscita << '[';
    for (const QString& Testo : Lista) {
        PrintTo(Testo, Uscita);
        *Uscita << ' ';
    }
    *Uscita << ']';
}

// The temporary folder lives as long as the object; failures are reported with EXPECT so the test
// that uses it keeps running.
class TCartellaProva {
public:
    TCartellaProva() { EXPECT_TRUE(Dir_.isValid()); }

    // An empty Relativo gives the folder itself.
    QString Percorso(const QString& Relativo = {}) const {
        return Relativo.isEmpty() ? Dir_.path() : Dir_.filePath(Relativo);
    }

    // Missing parent folders are created and an existing file is truncated, so writing the same
    // path again replaces its contents. The exec bits are added after closing, and the full path
    // is returned.
    QString Scrivi(const QString& Relativo, const QByteArray& Testo, bool Eseguibile_on = false) {
        const QString Pieno = Percorso(Relativo);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(Pieno).path()));
        QFile File(Pieno);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(Testo);
        File.close();
        if (Eseguibile_on)
            File.setPermissions(File.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        return Pieno;
    }

    // Creates the folder with any missing parents and returns its full path.
    QString Cartella(const QString& Relativo) {
        const QString Pieno = Percorso(Relativo);
        EXPECT_TRUE(QDir().mkpath(Pieno));
        return Pieno;
    }

private:
    QTemporaryDir Dir_;
};
