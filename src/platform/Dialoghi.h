// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes behind an interface, so that tests answer them without a screen.

#include <QPointer>
#include <QString>
#include <QWidget>

class IDialoghi {
public:
    virtual ~IDialoghi();
    // The window the boxes belong to: they show above it, centred on it, even while it stays on
    // top of everything else.
    virtual void Imposta_Proprietario(QWidget* Proprietario) = 0;
    // A modal box with a stop icon and an OK button.
    virtual void Errore(const QString& Titolo, const QString& Testo) = 0;
    // A modal question with the question icon and the buttons Yes and No; true on Yes.
    virtual bool Domanda(const QString& Titolo, const QString& Testo) = 0;
};

class TDialoghiQt final : public IDialoghi {
public:
    void Imposta_Proprietario(QWidget* Proprietario) override { Proprietario_ = Proprietario; }
    void Errore(const QString& Titolo, const QString& Testo) override;
    bool Domanda(const QString& Titolo, const QString& Testo) override;

private:
    // A secondary window open over the owner holds the box in turn.
    QWidget* Padre() const;

    QPointer<QWidget> Proprietario_;
};
