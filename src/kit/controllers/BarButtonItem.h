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
};

} // namespace kit
