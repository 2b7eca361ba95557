#pragma once
// The certification screen (我的认证): the identity page and the vehicle page under two tab buttons, turned only
// by the buttons. It fetches the user's certificates once, when it loads, and hands the same list to both pages.
#include "common/BaseViewController.h"

#include <QPointer>

#include <memory>

class CarIdentificationViewController;
class NameIdentificationViewController;
class QPushButton;
class ReplyEnvelope;
class StateTabBar;

namespace kit {
class PageViewController;
}

class MyIdentificationViewController : public BaseViewController
{
    Q_OBJECT
public:
    MyIdentificationViewController();
    ~MyIdentificationViewController() override;

    void Name();
    void Car();
    void setUIWithRequest();

    QPointer<QWidget> pageVcSuperView;
    QPointer<QWidget> biaoqianView;
    QPointer<QPushButton> NameIdentification;
    QPointer<QPushButton> CarIdentification;
    std::shared_ptr<kit::PageViewController> pageVc;
    std::shared_ptr<NameIdentificationViewController> nameVC;
    std::shared_ptr<CarIdentificationViewController> carVC;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void certificatesAnswered(const ReplyEnvelope &reply);

    QPointer<StateTabBar> m_stateBar;
};
