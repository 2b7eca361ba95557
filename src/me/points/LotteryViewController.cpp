#include "me/points/LotteryViewController.h"

#include "kit/views/Screen.h"
#include "kit/views/TableView.h"
#include "me/points/ExchangeItemTableViewCell.h"

LotteryViewController::LotteryViewController()
    : FixedRowsListViewController(QStringLiteral("积分抽奖"), 10, kit::Screen::height() * 320.0 / 2208.0,
                                  QStringLiteral("ExchangeItemTableViewCell"))
{}

void LotteryViewController::registerCell(kit::TableView *tableView)
{
    tableView->registerClass<ExchangeItemTableViewCell>(QStringLiteral("ExchangeItemTableViewCell"));
}
