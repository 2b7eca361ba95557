#pragma once
// Keys the app hands to the device services: compiled-in defaults, overridable by environment.
#include <QString>

// The map kit's service key (LUMETRA_MAP_KEY).
QString mapKitServiceKey();
// The push service's application key (LUMETRA_PUSH_APP_KEY).
QString pushApplicationKey();
