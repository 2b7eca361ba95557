#pragma once
// What the waybill screens' tests share: the stand-in with the demo driver's waybills, the driver logged in,
// the device doubles (location permission, one-shot fix, geocoder, dialler) and the waybill tab on screen.
#include "common/LoginState.h"
#include "harness/Harness.h"
#include "harness/Login.h"
#include "harness/PagedListFixture.h"
#include "harness/PositionDoubles.h"
#include "harness/ScreenFixture.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/PageViewController.h"
#include "kit/controllers/Toast.h"
#include "kit/views/RefreshFooter.h"
#include "kit/views/RefreshHeader.h"
#include "kit/views/TableView.h"
#include "waybill/DaiyunshuSubModel.h"
#include "waybill/DaiyunshuViewController.h"
#include "waybill/SecondViewController.h"
#include "waybill/WaybillScenes.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>

namespace waybilltest {

inline const QString kList = QStringLiteral("app_bill/get_ts_order_main_list");
inline const QString kOrders = QStringLiteral("app_bill/get_order_main_by_ts_no");
inline const QString kStart = QStringLiteral("app_bill/start_transport");
inline const QString kArrival = QStringLiteral("app_bill/confirm_arrival");
inline const QString kCancel = QStringLiteral("app_bill/cancle_transaction");
inline const QString kOrderInfo = QStringLiteral("app_bill/get_order_info");

using Doubles = harness::PositionDoubles;

using harness::driverBody;
using harness::isLoading;
using harness::lastFields;
using harness::waitForList;

// The waybill tab in a navigation stack, on screen.
inline std::shared_ptr<SecondViewController> showWaybillTab(harness::ScreenFixture &fixture)
{
    auto tab = std::make_shared<SecondViewController>();
    fixture.setRoot(std::make_shared<kit::NavigationController>(tab));
    return tab;
}

// The page on screen of the tab.
inline DaiyunshuViewController *currentPage(const SecondViewController &tab)
{
    return static_cast<DaiyunshuViewController *>(tab.pageVc->viewControllers().front().get());
}

inline QStringList toasts() { return harness::toasts(); }

// Taps the action button named `button` of an order's detail: nothing is sent until the fix, then the
// order's body with the fix goes to `action`. Returns whether it went so; the outcome is left to answer.
inline bool sendsOrderAfterFix(const standin::Server &server, Doubles &doubles, const QString &button,
                               const QString &action, const DaiyunshuSubModel &order)
{
    if (!harness::tapName(button) || !harness::requestsOf(server, action).isEmpty())
        return false;
    doubles.service->deliverFix(31.234567, 121.456789);
    return harness::waitForRequests(server, action, 1)
           && lastFields(server, action)
                  == driverBody({{"ts_no", order.ts_no},
                                 {"order_no", order.order_no},
                                 {"pre_orderno", order.pre_orderno},
                                 {"latitude", "31.23"},
                                 {"logintude", "121.46"}});
}

// The colour a button is drawn in beside its title.
inline QColor drawnBackground(QWidget *button)
{
    return harness::drawnAt(button, QPoint(button->width() / 10, button->height() / 2));
}

// The text of the visible label named `outlet`.
inline QString textOf(const char *outlet)
{
    auto *label = qobject_cast<QLabel *>(harness::findByName(QLatin1String(outlet)));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(outlet));
}

// A `get_order_info` answer: the order record `user` and its photo items.
inline QVariantMap recordReply(const QVariantMap &user, const QVariantList &receipt = {},
                               const QVariantList &damage = {})
{
    return {{"code", 1}, {"result", QVariantMap{{"user", user}, {"receipt", receipt}, {"damage", damage}}}};
}

// The answer of one kind: "ok" (code 1), "refused" (code 0 and a message), "not json", "text result" (code 1 and
// a message) or "transport" (an HTTP error).
inline standin::ScriptedReply outcomeReply(const QString &kind)
{
    using standin::ScriptedReply;
    if (kind == "ok")
        return ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", "ok"}});
    if (kind == "refused")
        return ScriptedReply::envelope(QVariantMap{{"code", 0}, {"result", "操作失败"}});
    if (kind == "not json")
        return ScriptedReply::raw("<html>");
    if (kind == "text result")
        return ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", "ok"}});
    return ScriptedReply::status(500);
}

// Scripts the next answer of `action` by its kind (outcomeReply).
inline void scriptOutcome(standin::Server &server, const QString &action, const QString &kind)
{
    server.scriptReply(action, outcomeReply(kind));
}

} // namespace waybilltest
