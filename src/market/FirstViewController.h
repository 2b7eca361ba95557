#pragma once
// The home tab: its own bar with the city button, the banner and entry header, and the recommended
// logistics companies. Open to guests: nothing about the user is sent.
#include "common/BaseViewController.h"
#include "kit/views/TableViewDataSource.h"
#include "kit/views/TableViewDelegate.h"
#include "market/FirstModel.h"

#include <QList>
#include <QPointer>

class HeaderView;
class QPushButton;
class ReplyEnvelope;

namespace kit {
class ImageView;
class TableView;
} // namespace kit

class FirstViewController : public BaseViewController, public kit::TableViewDataSource, public kit::TableViewDelegate
{
    Q_OBJECT
public:
    const QList<FirstModel> &dataArray() const { return m_dataArray; }

    void loadHeaderImage();
    void refreshData();
    void requestWithParams();

    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(kit::TableView *tableView, int section) override;
    qreal heightForFooterInSection(kit::TableView *tableView, int section) override;
    QWidget *viewForHeaderInSection(kit::TableView *tableView, int section) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

    QWidget *NavBar = nullptr;
    QPushButton *btn = nullptr;
    kit::ImageView *iconview = nullptr;
    QPointer<HeaderView> headerView;
    kit::TableView *firstTableView = nullptr;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void createNavBar();
    void createLeftBarBtn();
    void createHeaderView();
    void createTableView();
    void pushScene(const QString &identifier);
    void bannersAnswered(const ReplyEnvelope &reply);
    void listAnswered(const ReplyEnvelope &reply);

    QList<FirstModel> m_dataArray;
    // Only the latest list request's answer counts: a pull-down supersedes the one before.
    quint64 m_listLoad = 0;
};
