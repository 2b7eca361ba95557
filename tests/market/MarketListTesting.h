#pragma once
// What the two position-based market lists' tests (goods, vehicles) share: the list pushed over a plain root
// screen, a page of scripted rows, and the last page request.
#include "common/BaseViewController.h"
#include "harness/Harness.h"
#include "harness/PagedListFixture.h"
#include "harness/ScreenFixture.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Storyboard.h"

#include <functional>
#include <memory>

namespace markettest {

// Pushes the list of scene `identifier` over a plain root screen (the lists hide the stack's bar) into `navigation`,
// and waits for its first page request of `listAction`.
template<class Screen>
std::shared_ptr<Screen> pushList(harness::ScreenFixture &fixture,
                                 std::shared_ptr<kit::NavigationController> &navigation, const QString &identifier,
                                 const QString &listAction)
{
    auto list = kit::Storyboard::instantiateAs<Screen>(QStringLiteral("Main"), identifier);
    navigation = std::make_shared<kit::NavigationController>(std::make_shared<BaseViewController>());
    fixture.setRoot(navigation);
    navigation->pushViewController(list, false);
    harness::waitForRequests(fixture.server, listAction, 1);
    return list;
}

// A page with the rows `rowOf` makes for the numbers `first` to `first + count - 1`.
inline standin::ScriptedReply pageOfRows(int first, int count, const std::function<QVariantMap(int)> &rowOf)
{
    QVariantList rows;
    for (int n = first; n < first + count; ++n)
        rows << rowOf(n);
    return standin::ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", rows}});
}

// The rows the stand-in answers `body` of `action` with now, as it sends them. A list row keeps only what it
// shows: a test checks the rest of what a list was sent here, once it has checked that the rows shown are these.
// Asked for off the journal, so a test's count of the list's requests stays as it is.
inline QVariantList replyRowsOf(standin::Server &server, const QString &action, const QVariantMap &body)
{
    return harness::askService(server, action, body).resultList();
}

// The texts of `key` in `rows`, in order.
inline QStringList textsOf(const QVariantList &rows, const QString &key)
{
    QStringList texts;
    for (const QVariant &row : rows)
        texts << row.toMap().value(key).toString();
    return texts;
}

} // namespace markettest
