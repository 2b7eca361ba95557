#pragma once
// The call sheet of an order: "发货方" dials the shipper, "收货方" the consignee, "取消" does nothing.
#include <QString>

namespace kit {
class ViewController;
}

// Presents the sheet over `screen`. A number is dialled with its dial characters only (blanks and
// letters dropped); an empty or absent number dials nothing.
void presentOrderCallSheet(kit::ViewController *screen, const QString &shipperTel, const QString &receiverTel);

// Dials `number` with its dial characters only; an empty or absent number dials nothing.
void dialOrderPhone(const QString &number);
