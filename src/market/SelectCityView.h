#pragma once
// The city level of a region chain, opened by a province-level picker over itself. Row 0 ("全境") posts the
// province alone; any other row opens the county level for that city. In the "选择地区" mode the cities
// come from the service, otherwise from the region file.
#include "market/RegionPickerView.h"

class SelectCountyView;
namespace kit {
class NavigationItem;
} // namespace kit

class SelectCityView : public RegionPickerView
{
    Q_OBJECT
public:
    explicit SelectCityView(QWidget *parent = nullptr);

    kit::NavigationItem *titleItem = nullptr;

    QStringList cityArray() const { return m_cityArray; }
    // The province's city list, "全境" first. Redraws the rows.
    void setCityArray(const QStringList &cities);
    QList<QStringList> CountyArray() const { return m_countyArray; }
    // The province's county lists: list r - 1 belongs to city row r.
    void setCountyArray(const QList<QStringList> &countyLists) { m_countyArray = countyLists; }
    QString provinceString() const { return m_provinceString; }
    void setProvinceString(const QString &province) { m_provinceString = province; }
    SelectCountyView *countyView() const { return m_countyView; }

    // Closes the county level too.
    void hide() override;
    // The back button: forgets the province and closes.
    void backButtonClick();

    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

protected:
    bool isServiceDriven() const override;
    void requestRegions(api::Answered answered, api::Failed failed) override;

private:
    QString title() const;
    QString rowText(int row) const;
    void openCounty(int row);

    QStringList m_cityArray;
    QList<QStringList> m_countyArray;
    QString m_provinceString;
    SelectCountyView *m_countyView;
};
