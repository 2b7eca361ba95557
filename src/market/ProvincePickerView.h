#pragma once
// What the two province-level pickers share: the head of a region chain. Its provinces come from the region
// file (read once, at load) or, in the service-driven mode, from the service; a tap opens the city level
// over it. It never posts itself, and closing it closes the whole chain.
#include "common/RegionFile.h"
#include "market/RegionPickerView.h"

class CustomLabel;
class SelectCityView;
namespace kit {
class NavigationItem;
} // namespace kit

class ProvincePickerView : public RegionPickerView
{
    Q_OBJECT
public:
    // The panel title; only SelectEndAddresView reads it (it is its mode).
    kit::NavigationItem *navTitleItem = nullptr;
    // Shows the current choice; written by the opener only.
    CustomLabel *CurrentSelectAddress = nullptr;

    SelectCityView *cityView() const { return m_cityView; }

    // Closes the city and county levels too.
    void hide() override;
    // The cancel button.
    void Cancle();

    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

protected:
    ProvincePickerView(const QString &objectName, const QString &title, QWidget *parent);

    // The title the city and county levels carry, which decides where a choice is posted.
    virtual QString chainTitle() const = 0;
    // Whether the rows come from the service (no "全境" row at this level).
    bool isServiceDriven() const override { return false; }

private:
    QString rowText(int row) const;

    RegionFile m_regions;
    SelectCityView *m_cityView;
};
