#pragma once
// The certification screen's second page: the vehicle head photo with the plate, typed in the one-field editor,
// and the vehicle licence (a photo only).
#include "me/IdentificationPage.h"

class CarIdentificationViewController : public IdentificationPage
{
    Q_OBJECT
public:
    CarIdentificationViewController();

    void changePlateNumber();

    QPointer<kit::Label> plateNumberLabel;
    QPointer<kit::ImageView> headPhotoImageview;
    QPointer<kit::ImageView> drivingLicenseImageview;
    QString plateNumberString;

protected:
    KindTexts textsOf(Kind kind) const override;
    void fillTexts(const CertificateModel &record) override;
    QList<QWidget *> makeCards(QWidget *parent) override;
    void textSaved(const QString &title, const QString &text) override;
    void viewWillAppear(bool animated) override;
};
