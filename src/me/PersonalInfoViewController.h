#pragma once
// The profile editor: the person (avatar, name, phone) and the vehicle (head photo, plate, type, length,
// load, phone that travels with it). Type and length come from the grid picker, the load from the number
// overlay, the vehicle's phone from the one-field editor; each change is sent at once, one field per
// request, and the avatar is replaced through the upload screen. Name, head photo and plate open the
// certification screen. The editor never writes the profile copy: the personal tab fetches it again.
#include "common/BaseViewController.h"
#include "kit/views/TableViewDataSource.h"
#include "kit/views/TableViewDelegate.h"

#include <QImage>
#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>

class DetailInfoViewController;
class FullWindowPhotoView;
class PersonalWeightViewController;
class PublishCarSelectViewController;
class ReplyEnvelope;
class UploadListViewController;

namespace kit {
class ImageView;
class TableView;
} // namespace kit

class PersonalInfoViewController : public BaseViewController,
                                   public kit::TableViewDataSource,
                                   public kit::TableViewDelegate
{
    Q_OBJECT
public:
    PersonalInfoViewController();
    ~PersonalInfoViewController() override;

    kit::TableView *tableview = nullptr;
    // Set by the opener; called with true after each sent edit and when the avatar upload opens.
    std::function<void(bool)> reloadBlock;
    QImage placeHoderImage;
    QStringList firstSectionDataArray;
    QStringList secondSectionDataArray;
    QString nameString;
    QString phoneNumberString;
    QString plateNumberString;
    QString typeString;
    QString lengthString;
    QString weightString;
    QString carryPhoneNumberString;
    std::shared_ptr<DetailInfoViewController> dvc;
    std::shared_ptr<PublishCarSelectViewController> selectVC;
    std::shared_ptr<PersonalWeightViewController> weightVC;
    std::shared_ptr<UploadListViewController> upvc;
    // The thumbnail's frame in the window while its full-window view is open.
    QRect oldframe;

    // The display texts from the profile copy.
    void setUI();
    // Sends one edit: `key` as field_name, `value` as field_value.
    void requestWithKey(const QString &key, const QString &value);
    // The tapped thumbnail's photo full-window (nothing for a photo without a size); a tap closes it.
    void showImage(kit::ImageView *imageView);
    void hideImage(FullWindowPhotoView *background);
    void back();

    int numberOfSectionsInTableView(kit::TableView *tableView) override;
    int numberOfRowsInSection(kit::TableView *tableView, int section) override;
    kit::TableViewCell *cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(kit::TableView *tableView, int section) override;
    QWidget *viewForHeaderInSection(kit::TableView *tableView, int section) override;
    void didSelectRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void makeEditors();
    void selectRow(const kit::IndexPath &indexPath);
    // The text on the right of a row; none on the two image rows.
    QString valueAt(const kit::IndexPath &indexPath) const;
    void changeReceived(const ReplyEnvelope &reply);
    void carryPhoneSaved(const QString &title, const QString &text);
    void gridPicked(const QString &title, const QString &text);
    void weightConfirmed(const QString &text);
    void showGrid(const QString &title, const QStringList &items, const QString &current);
    void uploadAvatar();
    void pushCertification();
    void edited();
};
