#pragma once
// The state vocabulary of the waybill screens: the page titles "待运输", "跟踪中" and "已完成" (any other
// title counts as completed) and the `status` each asks the service for.
#include <QString>

namespace waybill {

enum class WaybillState { Waiting, Travelling, Completed };

WaybillState stateOfTitle(const QString &titleStr);
// "待接收", "已运输" or "已到货".
QString statusOfTitle(const QString &titleStr);

} // namespace waybill
