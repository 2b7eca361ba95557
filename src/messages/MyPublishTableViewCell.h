#pragma once
// One of the driver's vehicle offers: vehicle type and length with the review state as a coloured tag, the
// time it was published, start and end, and an edit button.
#include "kit/views/TableViewCell.h"

#include <QPointer>

#include <functional>

class CustomLabel;
class QPushButton;

namespace kit {
class Label;
} // namespace kit

class MyPublishTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit MyPublishTableViewCell(QWidget *parent = nullptr);

    // The tag's text on a background of `color`; set after the vehicle text, which the tag follows.
    void setState(const QString &text, const QColor &color);
    // Runs editBlock when one is set.
    void edit();

    QPointer<CustomLabel> carHeightAndTypeLabel;
    QPointer<CustomLabel> timeLabel;
    QPointer<CustomLabel> stardAddressLabel;
    QPointer<CustomLabel> endAddressLabel;
    QPointer<kit::Label> stateLabel;
    std::function<void()> editBlock;

protected:
    void prepareForReuse() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CustomLabel *makeLabel(const char *outlet, qreal points, const QColor &color);
    void layoutViews();

    kit::Label *m_arrow = nullptr;
    QPushButton *m_editButton = nullptr;
};
