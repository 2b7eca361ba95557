/*
 * Builds the second add-card form: a fixed card-type label, the certificate and phone fields, a
 * protocol link and the next button, all placed by layOutForm. viewDidLoad ties the next button's
 * state to both fields, and pressing it pushes a new GetverficationViewController.
 */
#include "me/wallet/AddCardInfoViewController.h"

#include "kit/views/Label.h"
#include "kit/views/TextField.h"
#include "me/wallet/GetverficationViewController.h"
#include "me/wallet/WalletStyle.h"

#include <QPushButton>

AddCardInfoViewController::AddCardInfoViewController() : DeviceScreenViewController(QStringLiteral("填写银行卡信息")) {}

void AddCardInfoViewController::loadView()
{
    QWidget *page = makePage();
    // Created with a null parent, unlike the fields, and handed to makeFieldRow below.
    cardInfoLabel = wallet::makeLabel("cardInfoLabel", QStringLiteral("中国银行 储蓄卡"), 15, Qt::black, nullptr);
    certificateNumberTextField
        = wallet::makeField("certificateNumberTextField", QStringLiteral("请输入持卡人身份证号"), page);
    phoneNumberTextField = wallet::makeField("phoneNumberTextField", QStringLiteral("请输入银行预留手机号"), page);
    // Phone pad for the reserved phone number; the certificate field keeps the default keyboard.
    phoneNumberTextField->setKeyboardType(kit::TextField::KeyboardType::PhonePad);
    seviceProtocolBtn = wallet::makeLinkButton("seviceProtocolBtn", QStringLiteral("同意《用户服务协议》"), page);
    nextButton = wallet::makeNextButton("nextButton", QStringLiteral("下一步"), page);
    wallet::layOutForm(page,
                       {wallet::makeFieldRow(QStringLiteral("卡类型"), cardInfoLabel, page),
                        wallet::makeFieldRow(QStringLiteral("身份证"), certificateNumberTextField, page),
                        wallet::makeFieldRow(QStringLiteral("手机号"), phoneNumberTextField, page), seviceProtocolBtn},
                       nextButton);
    connect(nextButton, &QPushButton::clicked, this, &AddCardInfoViewController::cornfirm);
    setView(page);
}

void AddCardInfoViewController::viewDidLoad()
{
    DeviceScreenViewController::viewDidLoad();
    // Both fields must hold text before next is enabled; the card-type label does not count.
    followRequiredFields(nextButton, {certificateNumberTextField, phoneNumberTextField});
}

// A new controller is made on each press, and none of the entered values go with it.
void AddCardInfoViewController::cornfirm() { pushScreen(std::make_shared<GetverficationViewController>()); }
