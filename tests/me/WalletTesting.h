#pragma once
// What the tests of the device-only wallet and points screens share: a navigation stack on the harness's
// window, what the user sees of a view, and the next buttons' colour.
#include "common/BaseViewController.h"
#include "harness/Harness.h"
#include "harness/ScreenFixture.h"
#include "kit/controllers/NavigationController.h"

#include <QPushButton>
#include <QTest>

namespace wallettest {

// A stack whose root is a plain screen, shown as the window's root.
inline std::shared_ptr<kit::NavigationController> showStack(harness::ScreenFixture &fixture)
{
    auto navigation = std::make_shared<kit::NavigationController>(std::make_shared<BaseViewController>());
    fixture.setRoot(navigation);
    // Fields take the keyboard focus only in the active window.
    QWidget *window = navigation->view()->window();
    window->activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window);
    return navigation;
}

// Whether the user sees `view` at its centre: nothing else of the window lies over that point.
inline bool seen(QWidget *view)
{
    if (!view || !view->isVisible())
        return false;
    QWidget *window = view->window();
    QWidget *hit = window->childAt(view->mapTo(window, view->rect().center()));
    return hit == view || view->isAncestorOf(hit);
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
    return button->grab().toImage().pixelColor(button->width() / 10, button->height() / 2);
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

} // namespace wallettest
