#pragma once
// A picture of four random characters over a random colour, crossed by four random lines; a touch draws
// a new one. Screens read the current text from changeString.
#include <QColor>
#include <QStringList>
#include <QWidget>

class CaptchaView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLength = 4;
    static constexpr int kNoiseLines = 4;

    explicit CaptchaView(QWidget *parent = nullptr);

    // Rounds the view, picks a background colour and draws the first text; the nib calls it.
    Q_INVOKABLE void awakeFromNib();
    // Rebuilds the alphabet and draws a new text.
    void changeCaptcha();

    // "0" to "9", then "a" to "z".
    QStringList changeArray;
    QString changeString;

    // A random number below `room` (its whole part), or 0 when less than one point is left.
    static quint32 randomOffset(qreal room);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static QColor randomColor();
};
