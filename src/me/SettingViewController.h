#pragma once
// Settings: the size of the app's cache folder and its clearing, the change of the login password,
// feedback, rating, and the logout, which leaves the user at the login screen over the personal tab.
#include "common/BaseViewController.h"
#include "kit/controllers/AlertController.h"

#include <QString>

class CustomLabel;

class SettingViewController : public BaseViewController
{
    Q_OBJECT
public:
    SettingViewController();

    CustomLabel *cacheLabel = nullptr;

    void back();
    // The clear-cache sheet: "取消" or "清除缓存".
    void clearCache();
    // The logout sheet: "取消" or "退出登录".
    void ExitBtnClicked();
    void changeSecret();
    void feedback();
    // Opens the store link of the setting LUMETRA_STORE_URL; none set, nothing opens.
    void grade();

    // The app's cache folder.
    static QString getCachesPath();
    // Measures `path` and shows its size in megabytes once measured, no figure until then; a folder not made yet
    // reads 0.0M, a refused one shows no figure.
    void getCacheSizeAtPath(const QString &path);

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;

private:
    void presentSheet(const QString &confirm, kit::AlertAction::Style style, void (SettingViewController::*action)());
    void emptyCache();
    void logout();

    int m_cacheMeasureTurn = 0;
};
