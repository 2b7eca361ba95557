#pragma once
// The sort drop-down of the market lists: four orders over a dimming cover; a tapped row (or the cover,
// with the current order) reports its title and its value for `sort_field`, then the list closes.
#include "api/MarketListParams.h"
#include "kit/views/TableViewDataSource.h"
#include "kit/views/TableViewDelegate.h"

#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;

namespace kit {
class TableView;
}

class SortListView : public QWidget, public kit::TableViewDataSource, public kit::TableViewDelegate
{
    Q_OBJECT
public:
    using SelectBlock = std::function<void(const QString &title, const QString &value)>;

    // The drop-down the market lists use: built, given its icons, and kept as the process's current one.
    static SortListView *initWithFrame(const QRectF &frame, qreal tableViewWidth, qreal tableviewCellHeight,
                                       const QStringList &imageNameArray, const QStringList &titleDataArray);
    SortListView(const QRectF &frame, qreal tableViewWidth, qreal tableviewCellHeight,
                 const QStringList &titleDataArray);
    ~SortListView() override;

    void show();
    void close();
    void coverBtnClicked();

    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

    QStringList titledataArray;
    QStringList imageNameArray;
    int selectedRow = 0;
    QString selectedTitle;
    QString selectedStr;
    SelectBlock selectBlock;
    kit::TableView *tableview = nullptr;
    QPushButton *coverBtn = nullptr;
    // The wire value of each row: the orders the service knows.
    const QStringList sort_fieldArray = api::kSortFields;

private:
    void report(int row);

    QRectF m_frame;
    QRectF m_initFrame;
    qreal tableviewWidth = 0;
    qreal m_cellHeight = 0;
};
