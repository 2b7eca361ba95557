#pragma once
// A row of the consultation list: the shipper's name and the latest message beside the consultation icon, the
// time at the top right, the route and the goods line below.
#include "kit/views/TableViewCell.h"

#include <QPointer>

class CustomLabel;

namespace kit {
class ImageView;
class Label;
} // namespace kit

class ConsultListTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit ConsultListTableViewCell(QWidget *parent = nullptr);

    // The time takes the width it needs, at least its design width; the name gets the rest.
    void setTime(const QString &time);

    QPointer<kit::ImageView> titleImageview;
    QPointer<kit::Label> TitleLabel;
    QPointer<kit::Label> subTitleLabel;
    QPointer<kit::Label> timeLabel;
    QPointer<CustomLabel> starAddressLabel;
    QPointer<CustomLabel> endAddressLabel;
    QPointer<CustomLabel> goodsInfoLabel;
    QPointer<QWidget> flagView;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    template<class Label>
    Label *makeLabel(const char *name, qreal fontSize, const QColor &color);
    void layoutViews();

    QWidget *m_card = nullptr;
};
