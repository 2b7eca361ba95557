#pragma once
// Running a block on the main thread after a delay, as a timer on the main run loop does. The block
// holds what it captures until it runs; a block still waiting when the process ends is dropped
// without running and without releasing what it holds.
#include <functional>

void dispatchAfter(int milliseconds, std::function<void()> block);
