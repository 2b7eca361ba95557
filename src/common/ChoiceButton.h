#pragma once
// A choice button of the overlay pickers: its title in the picker's grey on white or, marked, in white on
// "#67a9eb"; a marked button takes no tap (the current choice is not chosen again).
#include <QColor>
#include <QPushButton>

class ChoiceButton : public QPushButton
{
    Q_OBJECT
public:
    ChoiceButton(const QString &title, const QColor &titleColor, QWidget *parent);

    bool isMarked() const { return isChecked(); }
    void setMarked(bool marked);
    // A border of 1 point; an invalid colour draws none.
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);
    QColor backgroundColor() const;

    // System font of 13 points on a screen exactly 414 points wide, else 12; corner radius 5, else 4.
    static QFont titleFont();
    static int cornerRadius();

private:
    void restyle();

    QColor m_titleColor;
    QColor m_borderColor;
};
