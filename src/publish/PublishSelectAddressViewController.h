#pragma once
// The address wheel picker of a vehicle offer: province, city and county wheels over the region file, every city
// and county wheel beginning with "全境" (the whole province or city). "确定" hands back the province alone, the
// province and city, or all three, separated by blanks. Each showing starts again on the first province.
#include "common/RegionFile.h"
#include "publish/SlidingPickerViewController.h"

#include <functional>

class PublishSelectAddressViewController : public SlidingPickerViewController
{
    Q_OBJECT
public:
    // `regionPath`: the region file, read when the picker is first shown (the form it lies over opens sooner).
    explicit PublishSelectAddressViewController(const QString &regionPath = RegionFile::defaultPath());

    // Reads the region file into the province, city and county lists.
    void loadData();
    // Resets the wheels to the first province and brings the picker up.
    void show();
    // Hands back the place on the wheels; with no regions loaded, hands back nothing.
    void confirmClicked() override;

    // Set before each show: the place goes to the field being chosen.
    std::function<void(const QString &)> selectStringBlock;

    QWidget *addressView() const { return panel(); }
    // The rows each wheel shows now.
    QStringList rowsOf(int component) const;

    int numberOfComponentsInPickerView(kit::PickerView *) override { return 3; }
    int numberOfRowsInComponent(kit::PickerView *, int component) override;
    qreal widthForComponent(kit::PickerView *, int component) override;
    QWidget *viewForRow(kit::PickerView *, int row, int component, QWidget *reusing) override;
    void didSelectRow(kit::PickerView *pickerView, int row, int component) override;

private:
    QString m_regionPath;
    RegionFile m_regions;
    bool m_regionsRead = false;
    QStringList m_dataCityArray;
    QStringList m_dataCountyArray;
    int m_selectedProvinceIndex = 0;
};
