#pragma once
// The pull-to-refresh of the device-only lists: a pull-down header and a load-more footer that never loads
// by itself; each only ends its own refreshing one second later, as nothing is loaded.
namespace kit {
class ScrollView;
} // namespace kit

namespace wallet {

constexpr int kRefreshEndMs = 1000;

void attachTimedRefresh(kit::ScrollView *scrollView);

} // namespace wallet
