#include "common/QPMAlertController.h"

#include "kit/controllers/Window.h"

void QPMAlertController::alertWithOKTitle(const QString &title, const QString &message, Style preferredStyle,
                                          const ActionBlock &actionBlock)
{
    showWithOneButton(title, message, preferredStyle, QStringLiteral("确定"), actionBlock);
}

void QPMAlertController::alertWithCancleTitle(const QString &title, const QString &message, Style,
                                              const ActionBlock &actionBlock)
{
    showWithOneButton(title, message, Style::Alert, QStringLiteral("取消"), actionBlock);
}

kit::ViewController *QPMAlertController::appRootViewController()
{
    const kit::Window *window = kit::Window::keyWindow();
    return window ? window->topMostViewController() : nullptr;
}

void QPMAlertController::showWithOneButton(const QString &title, const QString &message, Style style,
                                           const QString &buttonTitle, const ActionBlock &actionBlock)
{
    auto alert = std::make_shared<QPMAlertController>(title, message, style);
    alert->addAction({buttonTitle, kit::AlertAction::Style::Default, actionBlock});
    alert->show(true);
}
