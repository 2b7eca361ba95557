#include "kit/core/NotificationCenter.h"

#include <algorithm>

namespace kit {

NotificationCenter &NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(QObject *owner, const QString &name, Handler handler)
{
    if (!owner || !handler)
        return;
    m_observers.push_back({m_nextId++, owner, name, std::move(handler)});
    // One watch per owner for its whole life, however often it adds and removes its observers.
    if (!m_watchedOwners.contains(owner)) {
        m_watchedOwners.insert(owner);
        connect(owner, &QObject::destroyed, this, [this, owner] { forgetOwner(owner); });
    }
}

void NotificationCenter::removeObserver(QObject *owner, const QString &name)
{
    std::erase_if(m_observers,
                  [&](const Observer &o) { return o.owner.data() == owner && (name.isEmpty() || o.name == name); });
}

void NotificationCenter::forgetOwner(QObject *owner)
{
    m_watchedOwners.remove(owner);
    std::erase_if(m_observers, [owner](const Observer &o) { return o.owner.isNull() || o.owner.data() == owner; });
}

void NotificationCenter::postNotificationName(const QString &name, const QVariantMap &userInfo)
{
    // Handlers may add or remove observers, or destroy owners, while the post runs.
    std::vector<quint64> ids;
    for (const Observer &o : m_observers)
        if (o.name == name)
            ids.push_back(o.id);
    const Notification notification{name, userInfo};
    for (quint64 id : ids) {
        auto it = std::find_if(m_observers.begin(), m_observers.end(), [id](const Observer &o) { return o.id == id; });
        if (it == m_observers.end() || it->owner.isNull())
            continue;
        Handler handler = it->handler; // a copy: the handler may remove itself
        handler(notification);
    }
}

int NotificationCenter::observerCount(const QString &name) const
{
    return int(std::count_if(m_observers.begin(), m_observers.end(),
                             [&](const Observer &o) { return o.name == name && !o.owner.isNull(); }));
}

} // namespace kit
