#pragma once
// Sending a guest to the login screen from a screen that needs a logged-in user.
namespace kit {
class ViewController;
}

// Presents the login screen from `screen`, animated, with the tab bar controller of the screen's navigation
// stack as its baseTabContrl; the tab shown stays selected once logged in.
void presentLoginScreenFrom(kit::ViewController *screen);
