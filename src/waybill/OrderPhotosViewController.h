#pragma once
// What the in-transit and the completed order detail share: the order's record, loaded on opening and after
// each upload; the receipt and damage grids of thumbnails, each ending in an add-photo footer (from five
// photos on, an upload button takes its place); the upload of a photo to either grid through the upload
// screen; and a thumbnail opened full-window.
#include "api/ServicePost.h"
#include "common/BaseViewController.h"
#include "kit/views/CollectionView.h"

#include <QRect>
#include <QStringList>

class FullWindowPhotoView;
class OrderInfoModel;
class QPushButton;
class ReplyEnvelope;

namespace kit {
class ImageView;
}

class OrderPhotosViewController : public BaseViewController,
                                  public kit::CollectionViewDataSource,
                                  public kit::CollectionViewDelegate
{
    Q_OBJECT
public:
    OrderPhotosViewController();

    // The photo addresses of the last successful load, receipt and damage; empty while a load runs.
    QStringList huidanDataArray;
    QStringList huosunDataArray;
    // Where, in window coordinates, the thumbnail last opened full-window sits.
    QRect oldframe;

    kit::CollectionView *receiptGrid() const { return m_receiptGrid; }
    kit::CollectionView *damageGrid() const { return m_damageGrid; }
    // The grids' upload buttons (named uploadHuidanPhotos and uploadHuosunPhotos on screen).
    QPushButton *uploadHuidanPhotosButton = nullptr;
    QPushButton *uploadHuosunPhotosButton = nullptr;

    void requestWithParams();
    void uploadPhotosWithCollectionView(kit::CollectionView *collectionView);
    void uploadHuidanPhotots();
    void uploadHuosunPhotos();
    // Nothing opens for a thumbnail whose image has not loaded: there is no size to scale it by.
    void showImage(kit::ImageView *imageView);
    void hideImage(FullWindowPhotoView *background);
    void back();

    int numberOfItemsInSection(kit::CollectionView *collectionView, int section) override;
    kit::CollectionViewCell *cellForItemAtIndexPath(kit::CollectionView *collectionView,
                                                    const kit::IndexPath &indexPath) override;
    QWidget *viewForFooterInSection(kit::CollectionView *collectionView, int section) override;
    QSizeF sizeForItemAtIndexPath(kit::CollectionView *collectionView, const kit::IndexPath &indexPath) override;
    QSizeF referenceSizeForFooterInSection(kit::CollectionView *collectionView, int section) override;
    void didSelectItemAtIndexPath(kit::CollectionView *collectionView, const kit::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The order whose record is loaded, and the fields sent beside an uploaded photo.
    virtual QString orderNumber() const = 0;
    virtual QVariantMap uploadFields(const api::Identity &identity) const = 0;
    // Fills the screen's labels from a record that arrived.
    virtual void showUser(const OrderInfoModel &user) = 0;

    // The captioned receipt and damage grids with their upload buttons, the grids named after the
    // screen's outlets; for the screen's layout.
    QWidget *makePhotoGrids(const char *receiptOutlet, const char *damageOutlet, QWidget *parent);

private:
    QWidget *makeGridSection(const QString &caption, kit::CollectionView *grid, QPushButton *uploadButton,
                             QWidget *parent);
    void setUpGrid(kit::CollectionView *grid);
    const QStringList &photosOf(const kit::CollectionView *grid) const;
    QPushButton *uploadButtonOf(const kit::CollectionView *grid) const;
    // From five photos on the footer gives way to the grid's upload button.
    bool prefersUploadButton(const kit::CollectionView *grid) const;
    void reloadGrids();
    void showRecord(const ReplyEnvelope &reply);

    kit::CollectionView *m_receiptGrid = nullptr;
    kit::CollectionView *m_damageGrid = nullptr;
};
