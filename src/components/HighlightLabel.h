// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text label whose text takes another colour while the pointer is over it, so that it can serve
// as a link. Clicks and the cursor are left to the owner.

#include <QColor>
#include <QLabel>

class THighlightLabel : public QLabel {
    Q_OBJECT
public:
    explicit THighlightLabel(QWidget* parent = nullptr);

    QColor HighlightColor = Qt::blue;

    QColor Colore_Testo() const;
    void Imposta_Colore_Testo(const QColor& c);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QColor Colore_Ricordato_;
};
