#pragma once
// The payment-way sheet of the top-up form: alipay, WeChat pay and UnionPay, each with its check mark, and a
// new-card entry that does nothing. Choosing a way lowers the sheet and reports the way's code ("ZFB", "WX",
// "YL") through selectedPayWayBlock; the sheet goes to the back 0.3 s after it started sliding down.
#include "common/BaseViewController.h"

#include <QPointer>

#include <functional>

class QPushButton;
class SlideUpSheet;

class AccountPayWayViewController : public BaseViewController
{
    Q_OBJECT
public:
    static constexpr int kSlideMs = 300;

    // Brings the sheet to the front and slides it up.
    void show();
    // Slides the sheet down; 0.3 s later takeBack().
    void hide();
    // Sends the sheet behind its opener's content.
    void takeBack();

    void backButtonClicked();
    void ZFBSelected();
    void WXSelected();
    void YLSelected();
    void newCardSelected();

    // The sheet's bottom constraint: 0 when up, minus 350/736 of the screen height when down.
    qreal buttomConstraint() const;

    QPointer<QPushButton> ZFBSelectedIcon;
    QPointer<QPushButton> WXSelectedIcon;
    QPointer<QPushButton> YLSelectedIconn;
    std::function<void(const QString &)> selectedPayWayBlock;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void slideTo(qreal constant);
    void choose(const QString &code, QPushButton *mark);
    void showOnlyMark(QPushButton *mark);

    QPointer<SlideUpSheet> m_sheet;
};
