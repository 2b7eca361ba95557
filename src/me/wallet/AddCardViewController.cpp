/*
 * Builds the first add-card form: the holder's name and card number fields, a link to the
 * supported banks and the next button. The button is enabled only while both fields hold text;
 * pressing it ends editing and pushes a new AddCardInfoViewController.
 */
#include "me/wallet/AddCardViewController.h"

#include "kit/views/Keyboard.h"
#include "kit/views/TextField.h"
#include "me/wallet/AddCardInfoViewController.h"
#include "me/wallet/WalletStyle.h"

#include <QPushButton>

AddCardViewController::AddCardViewController() : DeviceScreenViewController(QStringLiteral("添加银行卡")) {}

void AddCardViewController::loadView()
{
    QWidget *page = makePage();
    cardNametextfield = wallet::makeField("cardNametextfield", QStringLiteral("请输入持卡人姓名"), page);
    cardNumberTextfield = wallet::makeField("cardNumberTextfield", QStringLiteral("请输入银行卡号"), page);
    // Number pad for the card number only; the name field keeps the default keyboard.
    cardNumberTextfield->setKeyboardType(kit::TextField::KeyboardType::NumberPad);
    checkOtherBank = wallet::makeLinkButton("checkOtherBank", QStringLiteral("查看支持的银行"), page);
    nextButton = wallet::makeNextButton("nextButton", QStringLiteral("下一步"), page);
    wallet::layOutForm(page,
                       {wallet::makeFieldRow(QStringLiteral("持卡人"), cardNametextfield, page),
                        wallet::makeFieldRow(QStringLiteral("卡号"), cardNumberTextfield, page), checkOtherBank},
                       nextButton);
    connect(nextButton, &QPushButton::clicked, this, &AddCardViewController::next);
    setView(page);
}

void AddCardViewController::viewDidLoad()
{
    DeviceScreenViewController::viewDidLoad();
    // Both fields are required; their order in the list does not matter to the check.
    followRequiredFields(nextButton, {cardNumberTextfield, cardNametextfield});
}

void AddCardViewController::next()
{
    // Editing ends before the push, so the keyboard goes away while this page is still on screen.
    kit::Keyboard::endEditing(view());
    pushScreen(std::make_shared<AddCardInfoViewController>());
}
