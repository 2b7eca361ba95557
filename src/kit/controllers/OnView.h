#pragma once
// Where a screen stands: in the window or gone from it, before the user's eyes or out of view.
#include "kit/controllers/ViewController.h"

#include <functional>

namespace kit {

// True while `screen` belongs to what the key window shows: its root, a screen inside it, or one presented
// over those. A popped or dismissed screen that is still alive answers false.
bool isInWindow(const ViewController &screen);

// True while `screen` is in the window and before the user's eyes: its view shown, what its stack, tab bar and pager
// show (the top, the selected tab, the current page; a screen pushed over it counts from the push on), and no screen
// presented over it but an alert or sheet, through which it stays on view.
bool isOnView(ViewController &screen);

// Runs `changed` each time what is on view may have changed (a screen appeared or disappeared, left its parent, or
// a cover over it closed), on a later turn, once that change and whatever else its turn asked are done; for as long
// as `context` lives. What waits for a screen to be on view (an alert in its turn, a list's lost page) listens here,
// so that a cover that gives no appearance of its own to the screen below (an alert, a photo grid over full
// screen) is heard closing too.
void whenOnViewMayChange(QObject *context, std::function<void()> changed);

// Said by the kit's screens as they appear, disappear or leave their parent. Every listener hears it once, however
// many times it was said in one turn.
void onViewMayHaveChanged();

} // namespace kit
