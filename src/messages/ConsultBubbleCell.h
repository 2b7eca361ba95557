#pragma once
// What the two bubble cells of a consultation share: the time line, the avatar and the text in a bubble
// whose height is measured from the text. They differ only in the side the bubble and avatar sit on.
#include "kit/views/TableViewCell.h"

#include <QPointer>

class CustomLabel;

namespace kit {
class ImageView;
class Label;
} // namespace kit

class ConsultBubbleCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    // The height of `text` as one block in the system font of `fontPt` (on the 414-point design) within the
    // bubble's width limit, 742/1242 of the screen width.
    static qreal contentHeight(const QString &text, qreal fontPt = 12);
    // The height of a time line ("2016-08-17 14:56" in the system font of 10 points).
    static qreal timeHeight();
    // A thread's row: the time line, the bubble (measured at 12 points, plus 30/736 of the screen height) and
    // 130/2208 of the screen height around them.
    static qreal rowHeight(const QString &content);

    // Stores the text, sizes the bubble to it and shows it.
    void setContent(const QString &content);
    QString content() const { return m_content; }
    qreal backViewHeightConstraint() const { return m_backViewHeight; }

    QPointer<kit::Label> timeLabel;
    QPointer<kit::ImageView> headerImageView;
    QPointer<CustomLabel> contentLabel;
    QPointer<QWidget> backView;

protected:
    enum class Side { Left, Right };
    ConsultBubbleCell(Side side, const QString &reuseIdentifier, QWidget *parent);
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    Side m_side;
    QString m_content;
    qreal m_backViewHeight = 0;
};
