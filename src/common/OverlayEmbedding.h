#pragma once
// How an opener holds an overlay screen (a pad, a sheet, a picker): as a child controller whose view covers
// the opener's whole view, follows its size, and rests at the back, behind the opener's content, until the
// opener brings it to the front.
#include <memory>

namespace kit {
class ViewController;
} // namespace kit

void embedBehind(kit::ViewController *opener, const std::shared_ptr<kit::ViewController> &overlay);
