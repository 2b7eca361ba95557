#pragma once
// The six-dot entry of the payment password: six boxes over a hidden field that takes the digits. Dot i
// (from 0) shows exactly while the field holds more than i characters, once the owner redraws; the field is
// never drawn and its text never shown. A tap on the row asks the owner to start typing.
#include <QWidget>

#include <array>

namespace kit {
class TextField;
} // namespace kit

class SecretDotsView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDigits = 6;

    explicit SecretDotsView(QWidget *parent = nullptr);

    // Shows dots 0 to count-1 and hides the others.
    void setSecretImageviewState(int count);
    // How many dots show.
    int visibleDots() const;

    kit::TextField *secretTextfield = nullptr;
    // firstSecretImageview to sixthSecretImageview.
    std::array<QWidget *, kDigits> secretImageviews{};

Q_SIGNALS:
    void tapped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRectF boxRect(int index) const;
};
