#pragma once
// The account screens' own alert: no title, the message and one "确定" that only closes it; and how a screen's
// alert reaches the user whatever became of the screen meanwhile.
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

// Makes an alert whose button runs `closed` once it has closed the alert.
using AlertMaker = std::function<std::shared_ptr<kit::AlertController>(std::function<void()> closed)>;

// Presents the alert `make` gives over `screen` while the screen is on view. A screen still in the window but out of
// view (another tab shown, a screen pushed over it, a page turned away, a screen presented over its tabs) holds it
// until it is shown again, after the alerts it already holds, one at a time; a screen that has closed (a late reply)
// shows nothing, as on the phone. `closed` runs once the alert is closed, or at once when it is not shown (the screen
// closed, another alert up), also for a held one whose screen closes before it could be shown.
void presentAlertOver(kit::ViewController *screen, AlertMaker make, std::function<void()> closed = {});

// The plain alert of `message` over `screen`, as presentAlertOver presents it.
void presentPlainAlert(kit::ViewController *screen, const QString &message, std::function<void()> closed = {});

// The "提示" alert that asks to try again ("网络出错，请重新请求。") over `screen`, as presentAlertOver presents it.
void presentRetryAlert(kit::ViewController *screen);

// The service's message of a reply (a text `result`, whatever its `code`) in the plain alert over `screen`.
// Returns whether the reply carried one; `closed` runs as with presentPlainAlert (at once when there is none).
bool presentResultText(kit::ViewController *screen, const ReplyEnvelope &reply, std::function<void()> closed = {});
