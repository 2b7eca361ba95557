#pragma once
// The user's input to a widget and everything in it, swallowed while a transition runs: the platform takes no
// touch during a push, a pop or a presentation, nor on a card while it closes, so a second tap never reaches
// what slides in or lies under what goes. Mouse, touch, wheel and keys are dropped, a tap before it reaches the
// widget (so it neither acts nor takes the focus); a button pressed before is let go when its release is
// swallowed. Input flows again once the last block on the widget ends.
#include <QPointer>
#include <QWidget>

namespace kit {

class InputBlock
{
public:
    explicit InputBlock(QWidget *widget);
    ~InputBlock();
    InputBlock(const InputBlock &) = delete;
    InputBlock &operator=(const InputBlock &) = delete;

private:
    QPointer<QWidget> m_widget;
};

} // namespace kit
