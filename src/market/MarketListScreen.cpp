/*
 * Shared setup for the goods and vehicle lists: the content area below the bar, and the bar's
 * blocks, bound by reference to the screen's position gate, parameters and paged list.
 */
#include "market/MarketListScreen.h"

#include "api/MarketListParams.h"
#include "common/PositionGate.h"
#include "kit/views/Screen.h"
#include "market/MarketConditionBar.h"

QWidget *makeMarketContentView(QWidget *view, int top)
{
    auto *contentView = new QWidget(view);
    contentView->setObjectName(QStringLiteral("contentView"));
    // The height is whatever remains of the screen below `top`.
    contentView->setGeometry(0, top, kit::Screen::width(), kit::Screen::height() - top);
    return contentView;
}

void wireMarketConditionBar(MarketConditionBar *bar, kit::ViewController *screen, PositionGate &gate,
                            api::NearbyList &params, PagedListCore &list, std::function<void()> shaixuan)
{
    bar->locateBlock = [screen, &gate] { return gate.judgeLocationService(screen); };
    bar->sortBlock = [&params, &list](const QString &value) {
        // The sort value is stored before the restart, so page 1 goes out with it.
        params.sortField = value;
        list.restartRefreshing();
    };
    // The list reloads with the fix that follows, not now.
    bar->distanceBlock = [&params, &gate](const QString &value) {
        params.distance = value;
        gate.startUserLocationService();
    };
    bar->shaixuanBlock = std::move(shaixuan);
}
