#pragma once
// The goods market's slide-in filter panel: start and end region (from the region pickers), variety, type, weight,
// volume and date (from the single-choice list). It keeps its choices as the goods list's filter, a field only
// while its row has a real choice, keeps them between openings until its clear footer resets them, and hands them to
// the list on confirm; back and cancel only close. It sends nothing itself.
#include "api/AppWaybillService.h"
#include "kit/views/TableViewDataSource.h"
#include "kit/views/TableViewDelegate.h"
#include "market/FilterPanelSheet.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <utility>

class CustomLabel;
class QPushButton;
class SelectCountyView;
class SelectEndAddresView;
class SelectStartAddressView;

namespace kit {
struct Notification;
class TableView;
} // namespace kit

class ShaixuanGoodsView : public FilterPanelSheet, public kit::TableViewDataSource, public kit::TableViewDelegate
{
    Q_OBJECT
public:
    explicit ShaixuanGoodsView(QWidget *parent = nullptr);
    ~ShaixuanGoodsView() override;

    // Makes the table, loads the three pickers and starts observing their notifications.
    Q_INVOKABLE void awakeFromNib();

    // The nib's actions besides back and cancel, which only close.
    void selectStartAddress();
    void selectEndAddress();
    void change();
    void ConfirmClick() override;

    // The current choices.
    const api::app_waybill::GoodsFilter &shaixuanInfo() const { return m_shaixuanInfo; }

    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(kit::TableView *tableView, int section) override;
    qreal heightForFooterInSection(kit::TableView *tableView, int section) override;
    QWidget *viewForFooterInSection(kit::TableView *tableView, int section) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

    std::function<void(const api::app_waybill::GoodsFilter &filter)> confirmBlock;

    CustomLabel *startAddressLabel = nullptr;
    CustomLabel *endAddressLabel = nullptr;
    kit::TableView *tableview = nullptr;
    QPointer<SelectStartAddressView> selectStartAddressView;
    QPointer<SelectEndAddresView> selectEndAddressView;
    QPointer<SelectCountyView> selectCountView;

private:
    // One list row: its title, the texts shown and the values sent (index for index), its field, its choice.
    struct Row
    {
        QString title;
        QStringList texts;
        QStringList params;
        QString api::app_waybill::GoodsFilter::*field;
        QString choice; // null before the first choice
    };

    static Row listRow(const QString &title, QString api::app_waybill::GoodsFilter::*field,
                       const QList<std::pair<QString, QString>> &choices);
    QWidget *buildRegionFields();
    QPushButton *makeRegionField(const char *name, CustomLabel *label);
    void changeStartAddress(const kit::Notification &notification);
    void changeEndAddress(const kit::Notification &notification);
    void changeOtherString(const kit::Notification &notification);
    void clear();
    void showRegions();

    QList<Row> m_rows;
    QString startAddressString;
    QString endAddressString;
    api::app_waybill::GoodsFilter m_shaixuanInfo;
};
