#pragma once
// Sending a guest to the login screen from a screen that needs a logged-in user.
namespace kit {
class ViewController;
}

// Presents the login screen (scene "LoginViewController" of storyboard "LoginStoryboard") from `screen`,
// animated, with the tab bar controller of the screen's navigation stack as its baseTabContrl.
void presentLoginScreenFrom(kit::ViewController *screen);
