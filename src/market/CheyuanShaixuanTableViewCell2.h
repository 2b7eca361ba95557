#pragma once
// The collapsible section header of the filter panels. A touch anywhere on it runs openBlock; the owner
// keeps the open flag and draws the header from it after each reload (a new header each time).
#include "kit/views/TableViewCell.h"

#include <functional>

class ChevronView;
class CustomLabel;

class CheyuanShaixuanTableViewCell2 : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit CheyuanShaixuanTableViewCell2(QWidget *parent = nullptr);

    // The closed look: chevron at 90 degrees, line visible, summary hidden.
    Q_INVOKABLE void awakeFromNib();

    CustomLabel *titleLabel = nullptr;
    ChevronView *accessoryImageView = nullptr;
    // The closed section's summary; hidden until the owner shows it.
    CustomLabel *selectString = nullptr;
    QWidget *lineView = nullptr;
    std::function<void()> openBlock;

protected:
    // Taken here, not passed on: the header is one big button.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
