#pragma once
// The account screens' own alert: no title, the message and one "确定" that only closes it.
#include <QString>

#include <functional>
#include <memory>

class ReplyEnvelope;

namespace kit {
class AlertController;
class ViewController;
} // namespace kit

// `closed` (when given) runs once "确定" has closed the alert.
std::shared_ptr<kit::AlertController> makePlainAlert(const QString &message, std::function<void()> closed = {});

// Presents the alert over `screen` while the screen is on view. A screen still in the window but out of view (another
// tab shown, a screen pushed over it) shows it when it is shown again; a screen that has closed (a late reply) shows
// nothing, as on the phone. `closed` runs once the alert is closed, or at once when it is not shown.
void presentPlainAlert(kit::ViewController *screen, const QString &message, std::function<void()> closed = {});

// The service's message of a reply (a text `result`, whatever its `code`) in the plain alert over `screen`.
// Returns whether the reply carried one; `closed` runs as with presentPlainAlert (at once when there is none).
bool presentResultText(kit::ViewController *screen, const ReplyEnvelope &reply, std::function<void()> closed = {});
