#pragma once
// A card with a title, a message and two buttons that answers through blocks and then removes itself:
// the close mark and the first button both answer "no", the second button confirms.
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class WrongSecretView : public QWidget
{
    Q_OBJECT
public:
    explicit WrongSecretView(QWidget *parent = nullptr);

    // Rounds the card and sizes the button titles to the screen; the nib calls it once the card is built.
    Q_INVOKABLE void awakeFromNib();

    // The close mark's action (hides QWidget::close on purpose: closing the card is this).
    void close();
    // The first button's action.
    void cancle();
    // The second button's action.
    void input();

    QLabel *titleLabel = nullptr;
    QLabel *contentLabel = nullptr;
    QPushButton *firstBtn = nullptr;
    QPushButton *secondBtn = nullptr;
    std::function<void(bool)> closeBlock;
    std::function<void()> confirmBlock;

private:
    // Runs the answer, then takes the card off its superview; it is deleted once the event is over.
    void answerAndRemove(const std::function<void()> &answer);
};
