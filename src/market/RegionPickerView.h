#pragma once
// What every region picker and single-choice list shares: a view as large as its host, kept at the host's
// back, whose content panel (bar with title and back button, then a one-section table) slides open from
// the right edge to the screen's width x 1102/1242 in 0.3 s; closing slides it shut and sends the view to
// the back 0.3 s later. Region rows from the service (`wall`, `num`) are loaded by a pull-down refresh;
// a newer load drops the replies of earlier ones.
#include "api/AppLineService.h"
#include "kit/controllers/Storyboard.h"
#include "kit/views/TableView.h"

#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QWidget>

class QPushButton;
namespace kit {
class Label;
class NavigationItem;
} // namespace kit

class RegionPickerView : public QWidget, public kit::TableViewDataSource, public kit::TableViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(qreal contentWidth READ contentWidth WRITE setContentWidth)
public:
    // Open and close the panel. They stand in for QWidget's show() and hide() on purpose: the view itself
    // always stays visible inside its host, only its panel opens and closes.
    void show();
    virtual void hide();

    kit::TableView *tableview = nullptr;

    QString lastSelectString() const { return m_lastSelectString; }
    // The opener's current choice; cut into parts at "," and the rows redrawn.
    void setLastSelectString(const QString &choice);

    // The content panel's width: 0 closed, the screen's width x 1102/1242 open.
    qreal contentWidth() const { return m_contentWidth; }
    void setContentWidth(qreal width);
    static qreal openWidth();
    bool isOpen() const { return m_open; }

    qreal heightForRowAtIndexPath(kit::TableView *, const kit::IndexPath &) override;

protected:
    // `backTitle` is the bar's left button; `backAction` its action.
    RegionPickerView(const QString &objectName, const QString &backTitle, QWidget *parent);

    // The bar's title follows this item.
    void bindTitle(kit::NavigationItem *item);
    // A view between the bar and the table (the province pickers' current choice).
    void setTopView(QWidget *view);
    QPushButton *backButton() const { return m_backButton; }

    // Registers a cell class under its nib's name, so each new row is built as its nib builds it.
    template<class Cell>
    void registerCellNib(const QString &name);

    // A row of the province and city levels: a service region with its arrow, or a region file name.
    kit::TableViewCell *regionRow(kit::TableView *tableView, const QString &text, bool current, bool fromService);

    // Choice parts of lastSelectString; `part(1)` is the province, `part(3)` the county; "" when absent.
    int choicePartCount() const { return int(m_choiceParts.size()); }
    QString part(int number) const { return m_choiceParts.value(number - 1); }

    // Service region rows and their loading. `wholeRegionFirst` puts a "全境" row in front of every reply.
    void installRegionRefresh(bool wholeRegionFirst);
    const QVariantList &serviceRows() const { return m_serviceRows; }
    QString wallAt(int row) const;
    // Whether the rows shown are the service's regions (the "选择地区" mode).
    virtual bool isServiceDriven() const { return false; }
    // Sends this level's region request with the two blocks.
    virtual void requestRegions(api::Answered answered, api::Failed failed) = 0;

    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void layoutPanel();
    void animateContentWidth(qreal to);
    // Empties the service rows and, in the service-driven mode, starts a fresh pull-down refresh.
    void restartServiceRows();
    void refreshRegions();
    void regionsArrived(const ReplyEnvelope &reply);
    void endRegionRefresh();

    QWidget *m_contentView;
    QWidget *m_bar;
    kit::Label *m_titleLabel;
    QPushButton *m_backButton;
    QPointer<QWidget> m_topView;
    QPointer<kit::NavigationItem> m_titleItem;
    qreal m_contentWidth = 0;
    bool m_open = false;
    QTimer m_sendToBack;
    QString m_lastSelectString;
    QStringList m_choiceParts;
    bool m_wholeRegionFirst = false;
    QVariantList m_serviceRows;
    quint64 m_regionLoad = 0;
};

template<class Cell>
void RegionPickerView::registerCellNib(const QString &name)
{
    tableview->registerClass(name, [name]() -> kit::ReusableView * {
        Cell *cell = kit::Nib::loadAs<Cell>(name);
        return cell ? cell : new Cell; // an unregistered nib has been logged; the row still shows
    });
}
