#pragma once
// The window's one slot for alerts and action sheets, which every screen's alert goes through. One is up at a time
// and each waits its turn: it is shown once the one before has closed, over its own screen, once that screen is on
// view (isOnView, looked at again whenever that may have changed) and its stack or pager has come to rest; until then
// the screen may be in another tab, under a screen pushed or presented over it, or on a page turned away. None is
// refused or dropped while its screen stays in the window. A screen that presents a screen of its own (not an alert)
// does so directly; an alert waits for it too.
#include <functional>
#include <memory>

namespace kit {

class AlertController;
class ViewController;

// Presents `alert` over `screen` in its turn, sliding in when `animated`. `unanswered` runs in its place when the
// alert closes without an answer: its screen left the window before it could be shown (at once when it already
// has), or took the shown alert along.
void presentAlertInTurn(ViewController &screen, const std::shared_ptr<AlertController> &alert, bool animated,
                        std::function<void()> unanswered = {});

// Takes `alert` back for what asked for it and is going: off the queue if it still waits its turn, closed if it is
// up. Its `unanswered` runs at once, unless the user had already answered it.
void withdrawAlert(const AlertController &alert);

} // namespace kit
