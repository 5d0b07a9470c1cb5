// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture that reacts to the mouse like the window's small icons: a press of any button, a
// click and a double click. A screen reader sees it as a button it can press.

#include <QLabel>

class TImmagine : public QLabel {
    Q_OBJECT
public:
    explicit TImmagine(QWidget* parent = nullptr);

    // A press and a click, as the mouse gives them.
    void Premi();

signals:
    void Premuto();
    void Click();
    void DoppioClick();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};
