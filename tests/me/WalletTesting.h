#pragma once
// What the tests of the device-only wallet and points screens share: a navigation stack on the harness's
// window, what the user sees of a view, and the next buttons' colour.
#include "common/BaseViewController.h"
#include "harness/DrawnText.h"
#include "harness/Harness.h"
#include "harness/ScreenFixture.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Storyboard.h"
#include "kit/controllers/TabBarController.h"
#include "kit/controllers/Window.h"
#include "kit/views/Screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace wallettest {

// Plays a phone of `size`: the measures and the window.
inline void useScreen(const QSize &size)
{
    kit::Screen::setSize(size);
    if (kit::Window *window = kit::Window::keyWindow())
        window->setFixedSize(size);
}

// Shows `root` as the window's root, in the active window: fields take the keyboard focus only there.
inline void showActive(harness::ScreenFixture &fixture, const std::shared_ptr<kit::ViewController> &root)
{
    fixture.setRoot(root);
    QWidget *window = root->view()->window();
    window->activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window);
}

// A stack whose root is a plain screen, shown as the window's root.
inline std::shared_ptr<kit::NavigationController> showStack(harness::ScreenFixture &fixture)
{
    auto navigation = std::make_shared<kit::NavigationController>(std::make_shared<BaseViewController>());
    showActive(fixture, navigation);
    return navigation;
}

// The stack of the personal centre's tab, as the wallet and the points mall are opened on it.
struct TabStack
{
    std::shared_ptr<kit::TabBarController> tabs;
    std::shared_ptr<kit::NavigationController> navigation;

    // A stack whose root is a plain screen in a tab bar shown as the window's root; the storyboard scene `scene`
    // pushed on it, as a T.
    template<class T>
    T *open(harness::ScreenFixture &fixture, const QString &scene)
    {
        navigation = std::make_shared<kit::NavigationController>(std::make_shared<BaseViewController>());
        tabs = std::make_shared<kit::TabBarController>();
        tabs->setViewControllers({navigation});
        showActive(fixture, tabs);
        navigation->pushViewController(kit::Storyboard::instantiate(QStringLiteral("Main"), scene), false);
        return qobject_cast<T *>(navigation->topViewController());
    }
    // After each test: the default phone again, no secret in the log, nothing sent, the stack gone.
    void close(harness::ScreenFixture &fixture)
    {
        useScreen(harness::phoneSize());
        HARNESS_VERIFY_NO_SECRETS(fixture.finishTest());
        QVERIFY(fixture.server.journal().isEmpty());
        fixture.setRoot(nullptr);
        navigation.reset();
        tabs.reset();
        harness::settleScreens();
    }
};

// The screen on top of the stack as a T; none when it is another.
template<class T>
T *topAs(kit::NavigationController &navigation)
{
    return qobject_cast<T *>(navigation.topViewController());
}

inline QString topName(kit::NavigationController &navigation)
{
    return QString::fromLatin1(navigation.topViewController()->metaObject()->className());
}

// Whether the user sees `view` at its centre: nothing else of the window lies over that point.
inline bool seen(QWidget *view)
{
    if (!view || !view->isVisible())
        return false;
    QWidget *window = view->window();
    QWidget *hit = window->childAt(view->mapTo(window, view->rect().center()));
    // A view that lets touches through is found as the parent it lies on.
    return hit == view || view->isAncestorOf(hit) || (hit && hit->isAncestorOf(view));
}

// Whether `view` lies behind all its siblings.
inline bool atBack(QWidget *view)
{
    const QList<QWidget *> siblings = view->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return !siblings.isEmpty() && siblings.first() == view;
}

// The colour a button is drawn in, away from its title.
inline QColor drawnColour(QWidget *button)
{
    return harness::drawnAt(button, QPoint(button->width() / 10, button->height() / 2));
}

// How a button of the forms' rule looks and acts: "blue" (touchable) or "grey" (untouchable), else "other".
inline QString buttonState(QPushButton *button)
{
    const QString colour = drawnColour(button).name();
    if (colour == QLatin1String("#67a9eb") && button->isEnabled())
        return QStringLiteral("blue");
    if (colour == QLatin1String("#cccccc") && !button->isEnabled())
        return QStringLiteral("grey");
    return QStringLiteral("other: %1 %2").arg(colour, button->isEnabled() ? "enabled" : "disabled");
}

// Types `text` into `field` key by key, as a user does.
inline void typeKeys(QWidget *field, const QString &text)
{
    field->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(field, text);
}

// Erases the field's text with the keyboard, as a user does.
inline void eraseByKeys(QLineEdit *field)
{
    field->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    field->clearFocus();
}

// The buttons, fields and labels the user sees on `screen` that stick out of the window's sides or show
// their text cut (a text or a control that does not fit the phone); rows scrolled out at the bottom are fine.
inline QStringList cutOff(QWidget *screen)
{
    QStringList cut;
    const int windowWidth = screen->window()->width();
    for (QWidget *widget : screen->findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget)
                             || qobject_cast<QLabel *>(widget);
        if (!control || !seen(widget))
            continue;
        const int left = widget->mapTo(widget->window(), QPoint(0, 0)).x();
        const auto *label = qobject_cast<QLabel *>(widget);
        const bool textFits
            = !label
              || (label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                    : label->width() >= qMin(label->sizeHint().width(), label->maximumWidth()));
        if (left < 0 || left + widget->width() > windowWidth || !textFits)
            cut << QStringLiteral("%1 %2 (%3 wide, needs %4)")
                       .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()))
                       .arg(widget->width())
                       .arg(widget->sizeHint().width());
    }
    return cut;
}

} // namespace wallettest
