#pragma once
// Registers the screens of src/me with the storyboard registry.
void registerMeScenes();
