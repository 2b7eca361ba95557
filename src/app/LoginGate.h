#pragma once
// Opening the login screen in place of a gated tab: it gets the tab bar controller and the tab to
// select once the user has logged in.
#include <QString>

#include <memory>

namespace kit {
class TabBarController;
}

// The tab a gated tab button stands for, read from its item title ("发布" 1, "运单" 2, "消息" 3,
// "我的" 4); 0 for any other title.
int tabBarSelectItemForTitle(const QString &title);

// Presents the login screen, animated, from `tabs`, with its `baseTabContrl` set to `tabs` and its
// `tabBarSelectItem` to `selectItem`.
void presentLoginScreen(const std::shared_ptr<kit::TabBarController> &tabs, int selectItem);
