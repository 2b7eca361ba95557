#pragma once
// Registers the screens of src/market with the storyboard registry.
void registerMarketScenes();
