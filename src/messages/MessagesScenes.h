#pragma once
// Registers the screens of src/messages with the storyboard registry.
void registerMessagesScenes();
