#pragma once
// A recommended company on the home tab: logo, name, registered address, grade with five stars, followers
// and the certification icons, right-aligned.
#include "kit/views/TableViewCell.h"

#include <QList>
#include <QPointer>

class QPushButton;
class FirstModel;

namespace kit {
class ImageView;
class Label;
} // namespace kit

class FirstTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit FirstTableViewCell(QWidget *parent = nullptr);

    // Fills the cell from one company.
    void configure(const FirstModel &model);
    // Half stars: full stars for n / 2, a half star after them when n is odd; clamped to 0..10.
    void setStarNumber(int starNumber);
    int starNumber() const { return m_starNumber; }
    // The image names the five stars and the certification icons show, in order.
    QStringList starImageNames() const;
    QStringList certImageNames() const;

    kit::ImageView *TitleImage = nullptr;
    kit::Label *NameLabel = nullptr;
    kit::Label *ZoneLabel = nullptr;
    kit::Label *gradeLabel = nullptr;
    kit::Label *attentionLabel = nullptr;
    // Toggles between selected and not on each tap; nothing is sent or stored.
    QPushButton *collectBtn = nullptr;
    QList<kit::ImageView *> starArray;

private:
    void showCertIcons(const QStringList &names);

    int m_starNumber = 0;
    QList<QPointer<kit::ImageView>> m_certIcons;
};
