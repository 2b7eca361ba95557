#include "common/PriceOverlay.h"

#include "common/CustomLabel.h"
#include "common/PersonalWeightViewController.h"

std::shared_ptr<PersonalWeightViewController> addPriceOverlay(kit::ViewController &opener,
                                                              std::function<void(const QString &)> confirmBlock)
{
    auto overlay = std::make_shared<PersonalWeightViewController>();
    overlay->confirmBlock = std::move(confirmBlock);
    opener.addChildViewController(overlay);
    QWidget *overlayView = overlay->view();
    overlayView->setParent(opener.view());
    overlayView->setGeometry(opener.view()->rect());
    overlayView->lower();
    overlayView->show();
    overlay->titleLabel->setText(QStringLiteral("请输入报价"));
    overlay->unitsLabel->setText(QStringLiteral("元"));
    return overlay;
}
