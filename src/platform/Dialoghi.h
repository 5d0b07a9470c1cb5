#pragma once
// Message boxes behind an interface, so that tests answer them without a screen.

#include <QString>

class QWidget;

class IDialoghi {
public:
    virtual ~IDialoghi();
    // A modal box with a stop icon and an OK button.
    virtual void Errore(const QString& Titolo, const QString& Testo) = 0;
    // A modal question with the question icon and the buttons Yes and No; true on Yes.
    virtual bool Domanda(const QString& Titolo, const QString& Testo) = 0;
};

class TDialoghiQt final : public IDialoghi {
public:
    void Errore(const QString& Titolo, const QString& Testo) override;
    bool Domanda(const QString& Titolo, const QString& Testo) override;
};
