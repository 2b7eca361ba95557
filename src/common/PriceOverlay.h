#pragma once
// The number overlay as a price popup: "请输入报价" in "元", laid over the whole of its opener's view (following
// its size) and kept at the back until shown.
#include <functional>
#include <memory>

class PersonalWeightViewController;
class QString;

namespace kit {
class ViewController;
} // namespace kit

// Makes the overlay a child of `opener` over its view; `confirmBlock` gets the overlay's answer.
std::shared_ptr<PersonalWeightViewController> addPriceOverlay(kit::ViewController &opener,
                                                              std::function<void(const QString &)> confirmBlock);
