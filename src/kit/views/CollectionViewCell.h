#pragma once
// An item of a CollectionView: a reusable view with a clear background and no selection colour
// of its own (items show selection as their owner draws it).
#include "kit/views/ReusableView.h"

namespace kit {

class CollectionViewCell : public ReusableView
{
    Q_OBJECT
public:
    explicit CollectionViewCell(const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);
};

} // namespace kit
