#include "waybill/TransportAction.h"

#include "kit/controllers/Toast.h"

#include <QWidget>

namespace waybill {

TransportAction actionOfState(const QString &state)
{
    return state == QStringLiteral("开始运输") ? TransportAction::Start : TransportAction::Arrival;
}

QString doneText(TransportAction action)
{
    switch (action) {
    case TransportAction::Start:
        return QStringLiteral("开始运输");
    case TransportAction::Arrival:
        return QStringLiteral("已运达");
    case TransportAction::Cancel:
        break;
    }
    return QStringLiteral("已取消");
}

QString refusedText(TransportAction action)
{
    switch (action) {
    case TransportAction::Start:
        return QStringLiteral("开始失败");
    case TransportAction::Arrival:
        return QStringLiteral("运达失败");
    case TransportAction::Cancel:
        break;
    }
    return QStringLiteral("取消失败");
}

void showCentred(const QString &text) { kit::Toast::showMessage(text, 0.3, kit::Toast::Position::Center); }

void showCentredOn(QWidget *view, const QString &text)
{
    kit::Toast::showMessage(text, 0.3, view->mapTo(view->window(), view->rect().center()));
}

} // namespace waybill
