#pragma once
// The title and value row of the filter panels and the province and city pickers. It only shows what its
// owner writes: the row's name, and the current value with its colour.
#include "kit/views/TableViewCell.h"

class CustomLabel;

class CheyuanShaixuanTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit CheyuanShaixuanTableViewCell(QWidget *parent = nullptr);

    CustomLabel *TitleLabel = nullptr;
    // Reads "全部" until the owner writes a value.
    CustomLabel *subTitleLabel = nullptr;
};
