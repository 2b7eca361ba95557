#pragma once
// Red dots over the items of a tab bar. A dot is a child view of the bar tagged 888 plus the item index.
namespace kit {
class TabBar;
}

void showBadgeOnItemIndex(kit::TabBar *tabBar, int index);
void hideBadgeOnItemIndex(kit::TabBar *tabBar, int index);
void removeBadgeOnItemIndex(kit::TabBar *tabBar, int index);
