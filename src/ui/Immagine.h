#pragma once
// A picture that reacts to the mouse like the window's small icons: a press of any button, a
// click and a double click.

#include <QLabel>

class TImmagine : public QLabel {
    Q_OBJECT
public:
    explicit TImmagine(QWidget* parent = nullptr);

signals:
    void Premuto();
    void Click();
    void DoppioClick();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};
