#pragma once
// The call sheet of an order: "发货方" dials the shipper, "收货方" the consignee, "取消" does nothing.
#include <QString>

namespace kit {
class ViewController;
}

// Presents the sheet over `screen`; each choice dials the first number of its field (nothing when empty).
void presentOrderCallSheet(kit::ViewController *screen, const QString &shipperTel, const QString &receiverTel);
