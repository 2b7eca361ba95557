#pragma once
// A button of a navigation bar: a title or an image, or a custom view, and an action.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace kit {

struct BarButtonItem
{
    QString title;
    QString imageName;
    std::function<void()> action;
    QPointer<QWidget> customView; // shown as it is; the bar does not own it
    bool isBack = false;          // drawn as the bar's back button (chevron and title), whatever the title

    // A left button that looks like the bar's own back button (the chevron and the title of the screen below) and
    // runs `action`.
    static BarButtonItem back(std::function<void()> action)
    {
        return {QString(), QString(), std::move(action), nullptr, true};
    }
};

} // namespace kit
