#pragma once
// The storyboard "LoginStoryboard": login, welcome overlay, registration and password reset.
#include <QString>

#include <memory>

namespace kit {
class ViewController;
}

inline const QString kLoginStoryboard = QStringLiteral("LoginStoryboard");

// Registers the storyboard's scenes with kit::Storyboard (once at start-up).
void registerLoginStoryboard();

// Instantiates the scene `identifier` of the storyboard and has `presenter` present it, animated.
// Returns the new screen (nullptr when the storyboard was never registered).
std::shared_ptr<kit::ViewController> presentLoginScene(kit::ViewController *presenter, const QString &identifier);
