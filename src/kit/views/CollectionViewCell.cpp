/*
 * Every collection cell starts with a transparent background and an invalid selected-background
 * colour.
 */
#include "kit/views/CollectionViewCell.h"

namespace kit {

CollectionViewCell::CollectionViewCell(const QString &reuseIdentifier, QWidget *parent)
    : ReusableView(reuseIdentifier, parent)
{
    setBackgroundColor(Qt::transparent);
    setSelectedBackgroundColor(QColor());
}

} // namespace kit
