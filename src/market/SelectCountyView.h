#pragma once
// The county level of a region chain (opened by a city picker), and on its own a filter panel's
// single-choice list with wire values. Its title is its mode: "选择地区" takes the counties from the service,
// "起点" / "终点" from the region file, any other title is a list. A tap posts the choice and leaves the
// picker open: the observer closes it.
#include "market/RegionPickerView.h"

namespace kit {
class NavigationItem;
} // namespace kit

class SelectCountyView : public RegionPickerView
{
    Q_OBJECT
public:
    explicit SelectCountyView(QWidget *parent = nullptr);

    kit::NavigationItem *titleItem = nullptr;

    QStringList CountyArray() const { return m_countyArray; }
    // Region modes: the city's counties, "全境" first; list mode: the row texts. Redraws the rows.
    void setCountyArray(const QStringList &counties);
    QStringList countParamArray() const { return m_countParamArray; }
    // List mode: the wire value of each row.
    void setCountParamArray(const QStringList &params) { m_countParamArray = params; }
    QString provinceString() const { return m_provinceString; }
    void setProvinceString(const QString &province) { m_provinceString = province; }
    QString cityString() const { return m_cityString; }
    void setCityString(const QString &city) { m_cityString = city; }
    // The text of the last tapped row.
    QString countyString() const { return m_countyString; }
    void setCountyString(const QString &county) { m_countyString = county; }

    // The back button: forgets the province, city and county, and closes.
    void back();

    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

protected:
    bool isServiceDriven() const override;
    void requestRegions(api::Answered answered, api::Failed failed) override;

private:
    QString title() const;
    bool isRegionMode() const;
    QString rowText(int row) const;
    bool isCurrentRow(const QString &text) const;
    void postList(int row);

    QStringList m_countyArray;
    QStringList m_countParamArray;
    QString m_provinceString;
    QString m_cityString;
    QString m_countyString;
};
