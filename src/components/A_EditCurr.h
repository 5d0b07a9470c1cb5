// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line box for an amount: beside its text it keeps the amount the text stands for, and lets
// its owner accept or refuse every change the user makes, text by text. A refused change is undone
// at once. The box refuses no character itself; the owner's filter judges whole texts.

#include "core/Importo.h"

#include <QLineEdit>

#include <functional>

class TA_EditCurr : public QLineEdit {
    Q_OBJECT
public:
    // Every mode but Normale and Svuotamento marks the next text change as made by the box itself.
    enum class TStatoEdit {
        Normale,
        Ripristino,
        Uscita,
        Svuotamento,
        Azzeramento,
        Visualizzazione
    };

    using TCustomFilter = std::function<void(const QString& Text_New, const QString& Text_old,
                                             bool& Accettabile_on, Importo& Valore_out)>;

    explicit TA_EditCurr(QWidget* parent = nullptr);

    TCustomFilter OnChangeFiltroUtente;
    std::function<void(TA_EditCurr* Sender)> OnChange;
    std::function<void(TA_EditCurr* Sender)> OnEnter;
    std::function<void(TA_EditCurr* Sender)> OnExit;
    std::function<void(TA_EditCurr* Sender, QChar& Key)> OnKeyPress;

    bool Null_se_vale_zero = false;
    Importo Valore_Attuale = 0;
    QString Testo_Accettato;
    TStatoEdit Stato_Edit = TStatoEdit::Normale;
    // The separators of the displayed form; the system's unless the owner sets others.
    TSeparatori Separatori;

    void Azzera_Valore();
    void Mostra_Valore();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString Forma_Visualizzata(Importo V) const;
    void Metti_Testo(TStatoEdit Stato, const QString& Testo);
    void Testo_Cambiato();
    void Esci();
};
