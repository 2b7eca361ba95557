#pragma once
// Registers the screens of src/waybill with the storyboard registry.
void registerWaybillScenes();
