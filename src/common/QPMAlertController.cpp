#include "common/QPMAlertController.h"

void QPMAlertController::alertWithOKTitle(const QString &title, const QString &message, Style preferredStyle,
                                          const ActionBlock &actionBlock)
{
    auto alert = std::make_shared<QPMAlertController>(title, message, preferredStyle);
    alert->addAction({QStringLiteral("确定"), kit::AlertAction::Style::Default, actionBlock});
    alert->show(true);
}
