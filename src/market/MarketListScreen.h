#pragma once
// What the two position-based market lists (goods, vehicles) set up alike: the area under the condition bar that
// holds the list and its drop-downs, and the condition bar's blocks (a fresh fix through the gate for the distance
// button, a sort reloading page 1 at once, a distance reloading with the next fix).
#include "common/PagedListCore.h"

#include <functional>

namespace api {
struct NearbyList;
}

class MarketConditionBar;
class PositionGate;

namespace kit {
class ViewController;
}

// The area under the condition bar, from `top` to the screen's bottom: the table, and the drop-downs over it.
QWidget *makeMarketContentView(QWidget *view, int top);

// Wires the bar's blocks for `screen`, whose gate, parameters and list live as long as the bar.
void wireMarketConditionBar(MarketConditionBar *bar, kit::ViewController *screen, PositionGate &gate,
                            api::NearbyList &params, PagedListCore &list, std::function<void()> shaixuan);
