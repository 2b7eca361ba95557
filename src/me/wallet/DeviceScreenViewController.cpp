/*
 * The shared base for the wallet's pushed screens. It sets the title, hides the bottom bar when
 * pushed, and puts in a back item that ends editing and pops. It also offers pushScreen, makePage
 * and followRequiredFields. Both navigation helpers do nothing when the controller is not on a
 * navigation stack.
 */
#include "me/wallet/DeviceScreenViewController.h"

#include "kit/controllers/NavigationController.h"
#include "kit/views/Keyboard.h"
#include "me/wallet/WalletStyle.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

DeviceScreenViewController::DeviceScreenViewController(const QString &title)
{
    setTitle(title);
    setHidesBottomBarWhenPushed(true);
    navigationItem()->setLeftBarButtonItem(kit::BarButtonItem::back([this] { back(); }));
}

void DeviceScreenViewController::back()
{
    // Editing ends before the pop, so the keyboard goes away with the screen that raised it.
    kit::Keyboard::endEditing(view());
    if (kit::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void DeviceScreenViewController::pushScreen(const std::shared_ptr<kit::ViewController> &screen)
{
    if (kit::NavigationController *navigation = navigationController())
        navigation->pushViewController(screen, true);
}

void DeviceScreenViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    kit::Keyboard::endEditingOnBackgroundTouch(view());
}

QWidget *DeviceScreenViewController::makePage() { return makeFilledView(wallet::pageColor()); }

void DeviceScreenViewController::followRequiredFields(QPushButton *button, const QList<const QLineEdit *> &required)
{
    // The fields are copied into QPointers, so a field deleted later is null in the list instead
    // of dangling.
    QList<QPointer<const QLineEdit>> fields(required.begin(), required.end());
    auto rule = [button = QPointer<QPushButton>(button), fields] {
        wallet::setNextButtonState(button, wallet::allFilled(QList<const QLineEdit *>(fields.begin(), fields.end())));
    };
    // Runs once now so the button starts grey while the fields are empty, before any text changes.
    rule();
    // Runs again on every observed text change; for example, typing "5" into an empty amount field
    // re-evaluates the rule and enables next.
    wallet::observeTextChanges(this, rule);
}
