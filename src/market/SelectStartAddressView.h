#pragma once
// The start-region picker of the goods and vehicle filters: the region file's provinces, a chain titled
// "起点" whose choice ends in "SelectedStartAddress". It never calls the service.
#include "market/ProvincePickerView.h"

class SelectStartAddressView : public ProvincePickerView
{
    Q_OBJECT
public:
    explicit SelectStartAddressView(QWidget *parent = nullptr);

protected:
    QString chainTitle() const override;
    void requestRegions(api::Answered, api::Failed) override {}
};
