#include "messages/ConsultDetailViewController.h"

#include "kit/controllers/NavigationController.h"
#include "kit/controllers/NavigationItem.h"
#include "kit/views/Label.h"
#include "kit/views/Screen.h"

#include <QVBoxLayout>

ConsultDetailViewController::ConsultDetailViewController()
{
    setTitle(QStringLiteral("咨询详情"));
    setHidesBottomBarWhenPushed(true);
}

void ConsultDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    navigationItem()->setTitle(title());
    navigationItem()->setLeftBarButtonItem({QStringLiteral("返回"), QString(),
                                            [this] {
                                                if (kit::NavigationController *navigation = navigationController())
                                                    navigation->popViewControllerAnimated(true);
                                            },
                                            nullptr});
    auto *billLabel = new kit::Label(QStringLiteral("货源单号：%1").arg(m_consult_bill), view());
    billLabel->setObjectName(QStringLiteral("consultBillLabel"));
    billLabel->setFont(kit::Screen::font(15));
    billLabel->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(view());
    layout->addWidget(billLabel);
}
