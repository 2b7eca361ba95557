#pragma once
// The distance drop-down of the goods and vehicle lists: six radii over a dark backdrop. A tapped row (or the
// backdrop, with the current title) reports its title and its value for `distance`; the creator closes it.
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

class SortForDistance : public QWidget, public kit::TableViewDataSource, public kit::TableViewDelegate
{
    Q_OBJECT
public:
    using Block = std::function<void(const QString &title, const QString &value)>;

    explicit SortForDistance(const QRectF &frame, QWidget *parent = nullptr);
    ~SortForDistance() override;

    // The count badges, one per row (at most six); sizes the open list one row taller than its rows.
    void setDataArray(const QStringList &dataArray);
    const QStringList &dataArray() const { return m_dataArray; }
    QRectF openRect() const { return m_openRect; }

    void show();
    void close();
    void backButtonClicked();

    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

    QString selectedStr;
    Block SelectBlock;
    kit::TableView *tableview = nullptr;
    QPushButton *backButton = nullptr;
    const QStringList normalDataArray{QStringLiteral("附近"), QStringLiteral("1km"),  QStringLiteral("3km"),
                                      QStringLiteral("5km"),  QStringLiteral("10km"), QStringLiteral("全城")};
    const QStringList paramNormalDataArray{QString(""),         QStringLiteral("1"),  QStringLiteral("3"),
                                           QStringLiteral("5"), QStringLiteral("10"), QString("")};

private:
    void report(const QString &title, const QString &value);

    QStringList m_dataArray;
    QRectF m_zeroRect;
    QRectF m_openRect;
};
