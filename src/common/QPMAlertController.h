#pragma once
// The one-button alert that screens show for a refusal or a wrong entry.
#include "kit/controllers/AlertController.h"

#include <functional>

class QPMAlertController : public kit::AlertController
{
    Q_OBJECT
public:
    using ActionBlock = std::function<void()>;

    using kit::AlertController::AlertController;

    // Shows, on the top-most screen of the key window, an alert with `title` and `message` and one
    // button "确定" that closes it and then runs `actionBlock` (when given).
    static void alertWithOKTitle(const QString &title, const QString &message, Style preferredStyle,
                                 const ActionBlock &actionBlock = {});
};
