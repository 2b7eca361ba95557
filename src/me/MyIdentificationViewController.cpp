#include "me/MyIdentificationViewController.h"

#include "kit/controllers/NavigationItem.h"

MyIdentificationViewController::MyIdentificationViewController()
{
    setTitle(QStringLiteral("我的认证"));
    setHidesBottomBarWhenPushed(true);
}

void MyIdentificationViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    navigationItem()->setTitle(title());
}
