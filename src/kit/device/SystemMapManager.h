#pragma once
// The map kit's manager over the stand-in service: a key of letters and digits is accepted, and the
// network is reachable when the geocoder's base URL is one the app may use.
#include "kit/device/MapManager.h"

#include <QObject>

namespace kit {

class SystemMapManager : public QObject, public MapManager
{
    Q_OBJECT
public:
    bool start(const QString &key, std::weak_ptr<MapGeneralDelegate> delegate) override;

private:
    WeakDelegate<MapGeneralDelegate> m_delegate;
};

} // namespace kit
