#pragma once
// A client who owes the driver: an avatar picked at random when the cell is made (a reused cell keeps
// it), the client's name, the number of open orders and the open sum.
#include "kit/views/TableViewCell.h"

#include <QImage>
#include <QStringList>

class CustomLabel;
class MyReceivableModel;

namespace kit {
class ImageView;
} // namespace kit

class MyReceivableTableViewCell : public kit::TableViewCell
{
    Q_OBJECT
public:
    explicit MyReceivableTableViewCell(QWidget *parent = nullptr);

    void setModel(const MyReceivableModel &model);

    // The five avatars a cell picks from.
    static const QStringList &avatarNames();
    static QImage avatarImage(const QString &name);

    kit::ImageView *titleImageView = nullptr;
    CustomLabel *titleLabel = nullptr;
    CustomLabel *numberLabel = nullptr;
    CustomLabel *priceLabel = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
