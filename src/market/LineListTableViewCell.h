#pragma once
// A dedicated line in the line list: the company's logo, name, certification icons, head-office address and
// phone with a call button, the line's start and end regions, and its followers.
#include "kit/views/TableViewCell.h"

#include <QList>
#include <QPointer>

#include <functional>

class LineListModel;
class QPushButton;

namespace kit {
class ImageView;
class Label;
} // namespace kit

class LineListTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit LineListTableViewCell(QWidget *parent = nullptr);

    // Fills the cell from one line.
    void configure(const LineListModel &model);
    // The image names the certification icons show, in order.
    QStringList certImageNames() const;
    // Runs callBlock with the phone shown.
    void call();

    kit::ImageView *TitleImage = nullptr;
    kit::Label *NameLabel = nullptr;
    kit::Label *startAddress = nullptr;
    kit::Label *endAddress = nullptr;
    kit::Label *phoneNumberLabel = nullptr;
    kit::Label *companyAddressLabel = nullptr;
    kit::Label *attentionLabel = nullptr;
    QWidget *certSuperView = nullptr;
    QPushButton *callButton = nullptr;
    std::function<void(const QString &phone)> callBlock;

private:
    void showCertIcons(const QStringList &names);

    QList<QPointer<kit::ImageView>> m_certIcons;
};
