#pragma once
// The points home: the user's points, the rules and the detail, four entries (top-up, exchange records,
// lottery, exchange items) and a grid of ten goods, whose refreshes end a second later with the same items.
#include "kit/views/CollectionView.h"
#include "me/wallet/DeviceScreenViewController.h"

#include <QPointer>

namespace kit {
class Label;
} // namespace kit

class PointViewController : public DeviceScreenViewController,
                            public kit::CollectionViewDataSource,
                            public kit::CollectionViewDelegate
{
    Q_OBJECT
public:
    PointViewController();

    void helpClicked();
    void detailClicked();
    void firstBtnClicked();
    void secondBtnClicked();
    void thirdBtnCliked();
    void forthBtnClicked();

    int numberOfItemsInSection(kit::CollectionView *collectionView, int section) override;
    kit::CollectionViewCell *cellForItemAtIndexPath(kit::CollectionView *collectionView,
                                                    const kit::IndexPath &indexPath) override;

    // The grid's layout on this screen: 10 items of 560/1242 of the width by 530/2208 of the height, with
    // insets of 40/2208 of the height cut to whole points.
    static kit::CollectionViewFlowLayout gridLayout();

    QPointer<kit::Label> pointNumberLabel;
    QPointer<QWidget> contentView;
    QPointer<kit::CollectionView> collectionView;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QWidget *buildHeader(QWidget *parent);
};
