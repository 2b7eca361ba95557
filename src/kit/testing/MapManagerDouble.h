#pragma once
// MapManager for tests: records the key; the test decides whether it starts and reports states.
#include "kit/device/MapManager.h"

namespace kit {

class MapManagerDouble : public MapManager
{
public:
    bool start(const QString &key, std::weak_ptr<MapGeneralDelegate> delegate) override
    {
        m_key = key;
        m_delegate.set(std::move(delegate));
        return m_starts;
    }
    void setStarts(bool starts) { m_starts = starts; }
    QString key() const { return m_key; }

    void reportNetworkState(int state)
    {
        m_delegate.call([state](MapGeneralDelegate &d) { d.onGetNetworkState(state); });
    }
    void reportPermissionState(int state)
    {
        m_delegate.call([state](MapGeneralDelegate &d) { d.onGetPermissionState(state); });
    }

private:
    WeakDelegate<MapGeneralDelegate> m_delegate;
    QString m_key;
    bool m_starts = true;
};

} // namespace kit
