#pragma once
// The personal tab (tab 4, 我的): a header with the avatar, name, role and login phone number, which opens
// the profile editor, over a menu of six rows in four sections (certification, points mall, wallet,
// receivables, about, settings). The one place besides the shell that refreshes the profile copy: on a
// pull-down, and on coming back after the profile editor sent something.
#include "common/TabRootViewController.h"
#include "kit/views/TableViewDataSource.h"
#include "kit/views/TableViewDelegate.h"

#include <QPointer>

class PersonalSectionHeaderView;
class ReplyEnvelope;

namespace api {
struct Identity;
} // namespace api

namespace kit {
class TableView;
} // namespace kit

class ThirdViewController : public TabRootViewController, public kit::TableViewDataSource, public kit::TableViewDelegate
{
    Q_OBJECT
public:
    ThirdViewController();

    kit::TableView *OtherTabelview = nullptr;
    // Behind the status bar; its opacity follows the scroll position.
    QWidget *StatusBackView = nullptr;

    // Set by the profile editor: the next appearance fetches the profile; every reply clears it.
    bool isEdit() const { return m_isEdit; }
    void setIsEdit(bool isEdit) { m_isEdit = isEdit; }

    // The pull-down's block: fetches the profile.
    void refreshData();
    void requestWithParams();
    void PersonalInfoClicked();
    void scrollViewDidScroll();
    // The backdrop's alpha for a vertical offset and the table's height: clamped to 0...1, and 0 for a
    // table no higher than the bars it leaves out.
    static qreal statusBackAlpha(qreal offsetY, qreal tableHeight);

    int numberOfSectionsInTableView(kit::TableView *tableView) override;
    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(kit::TableView *tableView, int section) override;
    qreal heightForFooterInSection(kit::TableView *tableView, int section) override;
    QWidget *viewForHeaderInSection(kit::TableView *tableView, int section) override;
    QWidget *viewForFooterInSection(kit::TableView *tableView, int section) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    QWidget *makeHeaderView();
    void userInfoReceived(const ReplyEnvelope &reply);
    // A tap on the table: the header opens the editor, a row answers as its row.
    void tableTapped(const QPointF &contentPoint);
    void push(const std::shared_ptr<kit::ViewController> &screen);

    bool m_isEdit = false;
    QPointer<PersonalSectionHeaderView> m_header;
};
