#pragma once
// The certification screen's first page: the identity card (photo, the holder's name, its number) and the driving
// licence (photo, its number), typed in the one-field editor.
#include "me/IdentificationPage.h"

class NameIdentificationViewController : public IdentificationPage
{
    Q_OBJECT
public:
    NameIdentificationViewController();

    void changeRealName();
    void inputIDNumber();
    void inputDrivingNumber();

    QPointer<kit::Label> RealNameLabel;
    QPointer<kit::Label> IDLicenceNumber;
    QPointer<kit::Label> drivingLicenceNumber;
    QPointer<kit::ImageView> IDLicenceImageview;
    QPointer<kit::ImageView> DrivingLicenceImageview;
    QString realNameString;
    QString IdNumberString;
    QString drivingNumber;

protected:
    KindTexts textsOf(Kind kind) const override;
    void fillTexts(const CertificateModel &record) override;
    QList<QWidget *> makeCards(QWidget *parent) override;
    void textSaved(const QString &title, const QString &text) override;
    void viewWillAppear(bool animated) override;
};
