#pragma once
// The app's storyboard scenes and nibs, registered in one place at start-up (tests call it too).

void registerAppScenes();
