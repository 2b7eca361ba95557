/*
 * Sets up the fixed-row list base with five rows of Screen::h(240) that use the
 * BankCardTableViewCell identifier, and registers that cell class under the same identifier. Each
 * section gets a near-zero header and an add-card footer loaded from its nib, whose block pushes
 * the first add-card step through pushScreen.
 */
#include "me/wallet/BankCardViewController.h"

#include "kit/controllers/Storyboard.h"
#include "kit/views/Screen.h"
#include "kit/views/TableView.h"
#include "me/wallet/AddBankCardView.h"
#include "me/wallet/AddCardViewController.h"
#include "me/wallet/BankCardTableViewCell.h"

using kit::Screen;

BankCardViewController::BankCardViewController()
    : FixedRowsListViewController(QStringLiteral("我的银行卡"), 5, Screen::h(240),
                                  QStringLiteral("BankCardTableViewCell"))
{}

void BankCardViewController::registerCell(kit::TableView *tableView)
{
    // Registered under the same identifier that the constructor passes to the base.
    tableView->registerClass<BankCardTableViewCell>(QStringLiteral("BankCardTableViewCell"));
}

void BankCardViewController::viewWillAppear(bool animated)
{
    FixedRowsListViewController::viewWillAppear(animated);
    // Reloads every time the list appears, on top of the base's own viewWillAppear.
    tableview->reloadData();
}

qreal BankCardViewController::heightForHeaderInSection(kit::TableView *, int) { return 0.1; }

qreal BankCardViewController::heightForFooterInSection(kit::TableView *, int) { return Screen::h(192); }

QWidget *BankCardViewController::viewForFooterInSection(kit::TableView *, int)
{
    // If the nib does not load, the section gets no footer view.
    auto *footer = kit::Nib::loadAs<AddBankCardView>(QStringLiteral("AddBankCardView"));
    if (!footer)
        return nullptr;
    // Weak capture, so a footer that outlives the list pushes nothing.
    const std::weak_ptr<BankCardViewController> weakSelf = sharedAs<BankCardViewController>();
    footer->addCradBlock = [weakSelf] {
        if (const auto self = weakSelf.lock())
            self->pushScreen(std::make_shared<AddCardViewController>());
    };
    return footer;
}
