// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label that never hides any of its text: when the text is wider than the label, it is drawn in
// a smaller size of the same font, down to the size that fits. A figure cut or elided at its left
// would be read as another number.

#include <QFont>
#include <QLabel>

class TEtichettaAdattata : public QLabel {
    Q_OBJECT
public:
    explicit TEtichettaAdattata(QWidget* parent = nullptr);

    // The font the text is drawn in whenever it fits.
    void Imposta_Carattere(const QFont& Carattere);
    void Imposta_Testo(const QString& Testo);

    // What a screen reader reads for the label in place of its bare text (a figure with its
    // currency, say); a change is announced. Empty reads the text itself.
    void Imposta_Testo_Letto(const QString& Testo);
    QString Testo_Letto() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Adatta();

    QFont Carattere_;
    QString Testo_Letto_;
};
