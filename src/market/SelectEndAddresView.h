#pragma once
// The end-region picker of the goods and vehicle filters (title "终点": the region file's provinces, ending
// in "SelectedEndAddress"), and the line filter's region picker when its opener titles it "选择地区": then
// every level takes its regions from the service and a choice ends in "SelectedAddress".
#include "market/ProvincePickerView.h"

class SelectEndAddresView : public ProvincePickerView
{
    Q_OBJECT
public:
    explicit SelectEndAddresView(QWidget *parent = nullptr);

protected:
    QString chainTitle() const override;
    bool isServiceDriven() const override;
    void requestRegions(api::Answered answered, api::Failed failed) override;
};
