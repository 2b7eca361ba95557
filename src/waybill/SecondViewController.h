#pragma once
// The waybill tab's root: three buttons switch between the state pages "待运输", "跟踪中" and "已完成",
// with an underline below the current one.
#include "common/BaseViewController.h"

#include <QPointer>

#include <memory>

class DaiyunshuViewController;
class QPushButton;
class StateTabBar;

namespace kit {
class PageViewController;
}

class SecondViewController : public BaseViewController
{
    Q_OBJECT
public:
    SecondViewController();
    ~SecondViewController() override;

    void Daiyunshu();
    void Genzongzhong();
    void Yiwancheng();
    void back();

    std::shared_ptr<kit::PageViewController> pageVc;
    std::shared_ptr<DaiyunshuViewController> dvc;
    std::shared_ptr<DaiyunshuViewController> gvc;
    std::shared_ptr<DaiyunshuViewController> yvc;

    QPointer<QWidget> pageVcSuperView;
    QPointer<QWidget> BiaoqianView;
    QPointer<QPushButton> DaiyunshuBtn;
    QPointer<QPushButton> GenzongzhongBtn;
    QPointer<QPushButton> YiwanchengBtn;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void createPageVC();
    // The tapped button becomes the current one, the underline slides below it, and its page shows.
    void selectPage(QPushButton *button, const std::shared_ptr<DaiyunshuViewController> &page, bool forward);

    QPointer<StateTabBar> m_stateBar;
};
