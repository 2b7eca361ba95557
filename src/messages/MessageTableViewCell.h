#pragma once
// A row of the message centre: icon, title and subtitle, a time and a count badge (both hidden by the hub),
// and a bottom separator whose width the row's owner sets.
#include "kit/views/TableViewCell.h"

#include <QPointer>

class CustomLabel;

namespace kit {
class ImageView;
} // namespace kit

class MessageTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit MessageTableViewCell(QWidget *parent = nullptr);

    // The widths the layout's two constraints held: the badge's, and the separator's from the left edge.
    void setNumberLabelWidthConstraint(qreal width);
    void setLineWidthConstraint(qreal width);
    qreal lineWidthConstraint() const { return m_lineWidth; }
    QWidget *line() const { return m_line; }

    QPointer<kit::ImageView> titleImageview;
    QPointer<CustomLabel> TitleLabel;
    QPointer<CustomLabel> subTitleLabel;
    QPointer<CustomLabel> timeLabel;
    QPointer<CustomLabel> numberLabel;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    CustomLabel *makeLabel(const char *name, qreal fontSize, const QColor &color);
    void layoutViews();

    QWidget *m_line = nullptr;
    qreal m_numberLabelWidth = 0;
    qreal m_lineWidth = 0;
};
