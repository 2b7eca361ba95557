#include "me/wallet/TimedRefresh.h"

#include "kit/core/MainQueue.h"
#include "kit/views/RefreshFooter.h"
#include "kit/views/RefreshHeader.h"
#include "kit/views/ScrollView.h"

namespace wallet {
namespace {

// Ends `control`'s refreshing a second from now, unless it is gone by then.
void endLater(kit::RefreshControl *control)
{
    kit::MainQueue::after(kRefreshEndMs, control, [control] { control->endRefreshing(); });
}

} // namespace

void attachTimedRefresh(kit::ScrollView *scrollView)
{
    auto *header = new kit::RefreshHeader(scrollView, {});
    header->setRefreshingBlock([header] { endLater(header); });
    auto *footer = new kit::RefreshFooter(scrollView, {});
    footer->setAutomaticallyRefresh(false);
    footer->setRefreshingBlock([footer] { endLater(footer); });
}

} // namespace wallet
