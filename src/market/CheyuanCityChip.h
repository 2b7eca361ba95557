#pragma once
// One usual city of a vehicle offer in its row's strip: a grey rounded chip. The chip keeps its button for its
// life and the button draws itself (no style sheet), so a reused chip only takes the new city, and showing rows
// makes and polishes no widgets. Its height fits the city's line with room above and below.
#include "kit/views/CollectionViewCell.h"

#include <QFont>
#include <QPointer>

namespace kit {
class FlatButton;
}

class CheyuanCityChip : public kit::CollectionViewCell
{
    Q_OBJECT
public:
    explicit CheyuanCityChip(QWidget *parent = nullptr);

    static QFont cityFont();
    // A chip's size for `city`: the city's width and line height, with the padding and the border.
    static QSize chipSize(const QString &city);

    void showCity(const QString &city);
    QString city() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<kit::FlatButton> m_button;
};
