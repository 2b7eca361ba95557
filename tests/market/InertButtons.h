#pragma once
// The buttons a screen names but gives no action: each is there and visible, and tapping them all sends, shows and
// opens nothing (`top` stays the top of `stack`). A failure is reported by the QTest macros of the caller's test.
#include "harness/Harness.h"
#include "kit/controllers/NavigationController.h"
#include "standin/Server.h"

#include <QPushButton>
#include <QTest>

inline void verifyInertButtons(const standin::Server &server, const kit::NavigationController &stack,
                               const kit::ViewController *top, std::initializer_list<const char *> names)
{
    const qsizetype sent = server.journal().size();
    for (const char *name : names) {
        auto *button = qobject_cast<QPushButton *>(harness::findByName(QLatin1String(name)));
        QVERIFY2(button && button->isVisible(), name);
        QVERIFY(harness::tap(button));
    }
    QCoreApplication::processEvents();
    QCOMPARE(server.journal().size(), sent);
    QVERIFY(!harness::visibleAlert());
    QCOMPARE(stack.topViewController(), top);
}
