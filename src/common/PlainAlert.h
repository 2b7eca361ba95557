#pragma once
// The account screens' own alert: no title, the message and one "确定" that only closes it.
#include <QString>

#include <memory>

namespace kit {
class AlertController;
class ViewController;
} // namespace kit

std::shared_ptr<kit::AlertController> makePlainAlert(const QString &message);

// Presents the alert over `screen` while the screen is on view; a screen that has closed
// (a late reply) shows nothing, as on the phone.
void presentPlainAlert(kit::ViewController *screen, const QString &message);
