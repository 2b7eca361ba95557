#pragma once
// The row of a vehicle offer: the driver's picture and name, the plate, the qualification badge, type and
// length, a strip of the vehicle's usual cities, where it stands and how far away, and a call button. Its
// owner fills it from the row's model each time it configures the row and sets callBlock.
#include "kit/views/CollectionView.h"
#include "kit/views/TableViewCell.h"

#include <QPointer>
#include <QStringList>

#include <functional>

class CheyuanModel;
class QPushButton;

namespace kit {
class ImageView;
class Label;
} // namespace kit

class CheyuanTableViewCell : public kit::TableViewCell,
                             public kit::CollectionViewDataSource,
                             public kit::CollectionViewDelegate
{
    Q_OBJECT
public:
    explicit CheyuanTableViewCell(QWidget *parent = nullptr);

    // The plate as a guest sees it: characters 3 to 5 (positions 2 to 4) each become "*", so a seven-character
    // plate keeps its first two and last two; a shorter plate masks only the positions it has. Characters, not
    // bytes, are counted. A logged-in user sees the plate whole.
    static QString plateText(const QString &car_no, bool masked);
    // "距离%.1f公里" of the distance in kilometres.
    static QString distanceText(float distance);
    // "%@ %@米" of type and length.
    static QString typeText(const QString &car_type, const QString &car_length);

    // Writes every outlet from `model`; `maskedPlate` hides part of the plate.
    void showOffer(const CheyuanModel &model, bool maskedPlate);
    // Stores the city names and reloads the chip strip.
    void setCollectionViewDataArray(const QStringList &cities);
    const QStringList &collectionViewDataArray() const { return m_collectionViewDataArray; }

    // Runs callBlock when one is set.
    void call();

    int numberOfItemsInSection(kit::CollectionView *collectionView, int section) override;
    kit::CollectionViewCell *cellForItemAtIndexPath(kit::CollectionView *collectionView,
                                                    const kit::IndexPath &indexPath) override;
    QSizeF sizeForItemAtIndexPath(kit::CollectionView *collectionView, const kit::IndexPath &indexPath) override;

    QPointer<kit::ImageView> titleImageView;
    QPointer<kit::Label> Name;
    QPointer<QPushButton> chepaiNumber;
    QPointer<kit::ImageView> subtitleImageview;
    QPointer<kit::Label> Cartype;
    QPointer<kit::CollectionView> addressCollectionView;
    QPointer<kit::Label> address;
    QPointer<kit::Label> distance;
    QPointer<kit::Label> hadContactNumber;
    std::function<void()> callBlock;

private:
    kit::Label *makeLabel(const char *name, qreal fontSize, const QColor &color);
    QWidget *buildChipStrip();

    QStringList m_collectionViewDataArray;
};
