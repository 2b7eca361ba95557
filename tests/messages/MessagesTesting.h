#pragma once
// What the message centre's tests share: the stand-in with the demo driver's data, the driver logged in, the
// device doubles, and waiting for a list.
#include "harness/Harness.h"
#include "harness/Login.h"
#include "harness/PagedListFixture.h"
#include "harness/PositionDoubles.h"
#include "harness/ScreenFixture.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/Toast.h"
#include "kit/views/RefreshFooter.h"
#include "kit/views/RefreshHeader.h"
#include "kit/views/TableView.h"

#include <QTest>

namespace messagestest {

using harness::driverBody;
using harness::isLoading;
using harness::lastFields;
using harness::waitForList;

inline bool footerShown(kit::TableView *table) { return !table->refreshFooter()->isHidden(); }

// A page of `rows` under `list` of an object result.
inline QVariantMap listPage(const QVariantList &rows)
{
    return {{QStringLiteral("code"), 1}, {QStringLiteral("result"), QVariantMap{{QStringLiteral("list"), rows}}}};
}

} // namespace messagestest
