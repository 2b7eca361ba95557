#pragma once
// A phone draws no focus frame on a tapped button: every button of the application takes no keyboard focus,
// while text fields keep theirs.
namespace kit {

// Installs the rule on the application once; later calls do nothing.
void keepFocusOffButtons();

} // namespace kit
