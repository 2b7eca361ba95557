#include "market/MarketListScreen.h"

#include "common/PositionGate.h"
#include "kit/views/Screen.h"
#include "market/MarketConditionBar.h"
#include "market/MarketListParameters.h"

QWidget *makeMarketContentView(QWidget *view, int top)
{
    auto *contentView = new QWidget(view);
    contentView->setObjectName(QStringLiteral("contentView"));
    contentView->setGeometry(0, top, kit::Screen::width(), kit::Screen::height() - top);
    return contentView;
}

void wireMarketConditionBar(MarketConditionBar *bar, kit::ViewController *screen, PositionGate &gate,
                            MarketListParameters &params, PagedListCore &list, std::function<void()> shaixuan)
{
    bar->locateBlock = [screen, &gate] { return gate.judgeLocationService(screen); };
    bar->sortBlock = [&params, &list](const QString &value) {
        params.setSortField(value);
        list.restartRefreshing();
    };
    // The list reloads with the fix that follows, not now.
    bar->distanceBlock = [&params, &gate](const QString &value) {
        params.setDistance(value);
        gate.startUserLocationService();
    };
    bar->shaixuanBlock = std::move(shaixuan);
}
