#pragma once
// The login screen: account (phone number) and password, sent to the service; on acceptance the
// login state goes into user defaults, the shell hears of it and the opener's tab is selected.
#include "common/BaseViewController.h"

#include <QVariantMap>

#include <optional>

class FormTextField;
class ReplyEnvelope;
class QPushButton;

namespace kit {
class NavigationBar;
class TabBarController;
} // namespace kit

class LoginViewController : public BaseViewController
{
    Q_OBJECT
public:
    LoginViewController();

    // The tab bar whose selected tab this screen changes; may stay unset. The openers set both
    // properties through the meta-object, so they need not know this class.
    void setBaseTabContrl(const std::shared_ptr<kit::TabBarController> &controller) { m_baseTabContrl = controller; }
    const std::shared_ptr<kit::TabBarController> &baseTabContrl() const { return m_baseTabContrl; }
    // The tab to select after a login; 0 means the opener recorded none.
    void setTabBarSelectItem(int index) { m_tabBarSelectItem = index; }
    int tabBarSelectItem() const { return m_tabBarSelectItem; }

    // Logs in with the captured account and password.
    void Login();
    // Closes the screen without logging in.
    void exit();
    // Opens registration.
    void zhuce();
    // Opens the reset of a forgotten password.
    void wangjimima();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QWidget *buildForm(QWidget *parent);
    QWidget *buildOtherLogins(QWidget *parent);
    void textFieldDidEndEditing();
    void loginAnswered(const ReplyEnvelope &reply, const QString &sentAccount, const QString &sentPassword);

    std::shared_ptr<kit::TabBarController> m_baseTabContrl;
    int m_tabBarSelectItem = 0;

    FormTextField *phoneNumber = nullptr;
    FormTextField *mima = nullptr;
    kit::NavigationBar *navBar = nullptr;
    QPushButton *rememberMeBtn = nullptr;
    QPushButton *loginBtn = nullptr;

    // Texts as captured when a field last ended editing; unset until then.
    std::optional<QString> account;
    std::optional<QString> passWord;
};
