#pragma once
// What the two position-based market lists (goods, vehicles) set up alike: the area under the condition bar, the
// table on the list-screen core (a message text is no page; anything else that is no array of rows is a page
// without rows; the footer shows after full pages), and the condition bar's blocks (a fresh fix through the gate
// for the distance button, a sort reloading page 1 at once, a distance reloading with the next fix).
#include "common/PagedList.h"
#include "common/list/ListRules.h"
#include "kit/views/TableView.h"

#include <functional>
#include <memory>

class MarketConditionBar;
class MarketListParameters;
class PositionGate;

namespace kit {
class ViewController;
}

// The area under the condition bar, from `top` to the screen's bottom: the table, and the drop-downs over it.
QWidget *makeMarketContentView(QWidget *view, int top);

// Wires the bar's blocks for `screen`, whose gate, parameters and list live as long as the bar.
void wireMarketConditionBar(MarketConditionBar *bar, kit::ViewController *screen, PositionGate &gate,
                            MarketListParameters &params, PagedListCore &list, std::function<void()> shaixuan);

// The list's table over `contentView` with rows of `Cell` under `identifier`, answered by `screen`.
template<class Row, class Cell, class Screen>
void setUpMarketTable(PagedList<Row> &list, QWidget *contentView, const QString &identifier,
                      const std::shared_ptr<Screen> &screen)
{
    kit::TableView *table = list.tableView();
    table->setObjectName(QStringLiteral("tableview"));
    table->setGeometry(contentView->rect());
    table->setSeparatorStyle(kit::TableView::SeparatorStyle::None);
    table->setBackgroundColor(QColor(242, 242, 242));
    table->template registerClass<Cell>(identifier);
    table->setDataSource(std::weak_ptr<kit::TableViewDataSource>(screen));
    table->setDelegate(std::weak_ptr<kit::TableViewDelegate>(screen));
    list.setRowsOf(&arrayRows<Row>);
    list.setFooterRule(PagedListCore::fullPageFooter(10));
}
