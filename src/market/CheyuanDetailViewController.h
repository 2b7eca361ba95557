#pragma once
// One vehicle offer in full: the driver's picture, name and qualification badges, the plate (whole, also for a
// guest), when and where the vehicle is available, its distance, the publication time, type, length and load.
// From it the user calls the driver or adds him to the address book. The vehicle market opens it:
// setCarbill_no, setDistance, push.
#include "common/BaseViewController.h"
#include "market/CheyuanDetailModel.h"

#include <QPointer>
#include <QVariantMap>

class CustomLabel;
class QPushButton;
class ReplyEnvelope;

namespace kit {
class AddressBook;
class ImageView;
class Label;
} // namespace kit

class CheyuanDetailViewController : public BaseViewController
{
    Q_OBJECT
public:
    CheyuanDetailViewController();

    // The offer shown; required before the view loads.
    void setCarbill_no(const QString &carbillNo) { m_carbill_no = carbillNo; }
    QString carbill_no() const { return m_carbill_no; }
    // The distance text shown as it is ("距离%.1f公里" from the list).
    void setDistance(const QString &distance) { m_distance = distance; }
    QString distance() const { return m_distance; }

    void back();
    void call();
    // Adds the driver to the address book once the detail has named him and his phone field.
    void addToContact();
    void consult() {}

    const CheyuanDetailModel &detailModel() const { return m_detailModel; }
    const QVariantMap &infoDictionary() const { return m_infoDictionary; }

    // Whether a contact's first name is exactly `name` (no trimming, no other name field).
    static bool isExistContactPerson(const kit::AddressBook &book, const QString &name);
    // Adds a contact with first name `name` and one mobile phone entry holding the whole `phone` text, and
    // saves the book; false when either step failed, and then the book is as it was.
    static bool creatNewRecord(kit::AddressBook &book, const QString &name, const QString &phone);

    QPointer<kit::ImageView> company_imgView;
    QPointer<CustomLabel> company_nameLabel;
    QPointer<kit::ImageView> isq_selfView;
    QPointer<kit::ImageView> isq_carView;
    QPointer<kit::Label> car_noLabel;
    QPointer<CustomLabel> validityTimeLabel;
    QPointer<CustomLabel> currentAddressLabel;
    QPointer<CustomLabel> distanceLabel;
    QPointer<kit::Label> publishTimeLabel;
    QPointer<CustomLabel> car_typeLabel;
    QPointer<CustomLabel> car_lengthLabel;
    QPointer<CustomLabel> car_weightLabel;
    QPointer<QPushButton> addToContactBtn;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    QWidget *buildDriverCard(QWidget *parent);
    QWidget *buildPlaceCard(QWidget *parent);
    QWidget *buildVehicleCard(QWidget *parent);
    QWidget *buildButtonBar(QWidget *parent);
    void requestDetail();
    void showDetail(const ReplyEnvelope &reply);
    // Asks for access; the answer (on a worker thread) is taken up on the main thread.
    void gotoAddContacts();
    // On the main thread, with the access answer: the alert of what happened.
    void contactAccessAnswered(kit::AddressBook &book, const QString &name, const QString &phone, bool granted);
    void presentContactAlert(const QString &title, const QString &message, const QString &button);

    QString m_carbill_no;
    QString m_distance;
    CheyuanDetailModel m_detailModel;
    QString m_car_tel;
    QVariantMap m_infoDictionary;
};
