#pragma once
// The footer of the bank-card list: a row that asks to add a card through addCradBlock.
#include <QWidget>

#include <functional>

namespace kit {
class Label;
} // namespace kit

class AddBankCardView : public QWidget
{
    Q_OBJECT
public:
    explicit AddBankCardView(QWidget *parent = nullptr);

    void addCardClicked();

    kit::Label *addCardLabel = nullptr;
    std::function<void()> addCradBlock;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
