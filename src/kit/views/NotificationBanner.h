#pragma once
// The banner a notification shows at the top of the app's window for a few seconds; a tap on it
// runs the tap handler once and closes it. Its text is shown as plain text.
#include <QPushButton>

#include <functional>

namespace kit {

class NotificationBanner : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int kShownMs = 5000;

    NotificationBanner(const QString &text, QWidget *window, std::function<void()> tapped);

    // The alert text of a payload: aps.alert as text, or the body of an alert object.
    static QString alertText(const QVariantMap &payload);
};

} // namespace kit
