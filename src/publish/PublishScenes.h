#pragma once
// Registers the screens of src/publish with the storyboard registry.
void registerPublishScenes();
