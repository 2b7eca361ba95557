#pragma once
// A region row of the service-driven pickers: the region's name, a count badge that stays hidden, and an
// arrow saying that a further level follows.
#include "kit/views/TableViewCell.h"

class CustomLabel;
namespace kit {
class ImageView;
class Label;
} // namespace kit

class QuyuTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit QuyuTableViewCell(QWidget *parent = nullptr);

    // Rounds and hides the badge.
    Q_INVOKABLE void awakeFromNib();

    QString number() const { return m_number; }
    // Sizes the badge to the text (measured in the system font of screen width x 11/414, plus 10 points)
    // and writes it there; the badge stays hidden.
    void setNumber(const QString &number);

    kit::Label *titleLabel = nullptr;
    CustomLabel *subTitleLabel = nullptr;
    kit::ImageView *moreImageview = nullptr;
    // The badge's width, standing in for its width constraint.
    qreal numberLabelWidthConstraint = 0;

private:
    QString m_number;
};
