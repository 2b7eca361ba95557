#pragma once
// The account screens' own alert: no title, the message and one "确定" that only closes it.
#include <QString>

#include <memory>

class ReplyEnvelope;

namespace kit {
class AlertController;
class ViewController;
} // namespace kit

std::shared_ptr<kit::AlertController> makePlainAlert(const QString &message);

// Presents the alert over `screen` while the screen is on view; a screen that has closed
// (a late reply) shows nothing, as on the phone.
void presentPlainAlert(kit::ViewController *screen, const QString &message);

// The service's message of a reply (a text `result`, whatever its `code`) in the plain alert over `screen`.
// Returns whether the reply carried one.
bool presentResultText(kit::ViewController *screen, const ReplyEnvelope &reply);
