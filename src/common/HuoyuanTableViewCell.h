#pragma once
// The row of a cargo offer: time, route length, start and end address, goods, weight, remark and a call
// button. Its owner writes the labels and sets callBlock each time it configures the row; the goods market
// and the message centre's bid lists both show it (the latter with the route length hidden).
#include "kit/views/TableViewCell.h"

#include <QPointer>

#include <functional>

class CustomLabel;
class HuoyuanModel;
class QPushButton;

class HuoyuanTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit HuoyuanTableViewCell(const QString &reuseIdentifier = QStringLiteral("HuoyuanTableViewCell"),
                                  QWidget *parent = nullptr);

    // The texts the goods market shows: "全程%.2f千米", "%.2f吨", and "无" for an empty remark (a missing
    // remark stays empty).
    static QString routeText(float distance);
    static QString weightText(float goodsWeight);
    static QString remarkText(const QString &remark);
    // Writes the seven labels from `model` as the goods market shows an offer.
    void showOffer(const HuoyuanModel &model);

    // Runs callBlock when one is set.
    void call();

    QPointer<CustomLabel> timeLabel;
    QPointer<CustomLabel> quhuoLabel;
    QPointer<CustomLabel> startAddressLabel;
    QPointer<CustomLabel> endAddressLabel;
    QPointer<CustomLabel> goodsTypeLabel;
    QPointer<CustomLabel> goosWeightLabel;
    QPointer<CustomLabel> remarkLabel;
    std::function<void()> callBlock;

private:
    CustomLabel *makeLabel(const char *name, qreal fontSize, const QColor &color);
    QWidget *addressLine(const QString &mark, const QColor &markColor, CustomLabel *label);

    QPushButton *m_callButton = nullptr;
};
