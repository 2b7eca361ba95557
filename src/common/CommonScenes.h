#pragma once
// Registers the shared screens and views of src/common with the storyboard and nib registries.
void registerCommonScenes();
