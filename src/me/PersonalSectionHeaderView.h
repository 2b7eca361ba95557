#pragma once
// The personal tab's header: the avatar, the name with the role, and the login phone number in a box
// as wide as the number, shown only with a number. Touches pass through to the table under it, so a drag on the header
// scrolls and pulls to refresh; the table hands a tap on the header to tapped(), which runs tapBlock.
#include <QWidget>

#include <functional>

class QLabel;

namespace kit {
class ImageView;
}

class PersonalSectionHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit PersonalSectionHeaderView(QWidget *parent = nullptr);

    kit::ImageView *BackgroundImage = nullptr;
    QLabel *phoneNumberLabel = nullptr;
    kit::ImageView *HeadImage = nullptr;
    // Shows styled text (rich text built from escaped content only).
    QLabel *NameAndZhicheng = nullptr;
    // The width of the box behind the phone number, in points.
    void setPhoneNumberSuperviewWidthConstraint(qreal width);
    // Shows `phone` in its box; no box without one (the profile not copied yet).
    void setPhoneNumber(const QString &phone);

    std::function<void()> tapBlock;
    void tapped();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutContents();

    QWidget *m_phoneBox = nullptr;
    qreal m_phoneBoxWidth = 0;
};
