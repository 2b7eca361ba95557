#pragma once
// Named notifications with a userInfo map. An observer belongs to an owner object and is
// dropped when that owner is destroyed, so a post never reaches an object that is gone.
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantMap>

#include <functional>
#include <vector>

namespace kit {

struct Notification
{
    QString name;
    QVariantMap userInfo;
};

class NotificationCenter : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(const Notification &)>;

    static NotificationCenter &defaultCenter();

    void addObserver(QObject *owner, const QString &name, Handler handler);
    // Removes the owner's observers of `name`, or all of them when `name` is empty.
    void removeObserver(QObject *owner, const QString &name = QString());
    // Every observer of `name` gets every post, in the order they registered.
    void postNotificationName(const QString &name, const QVariantMap &userInfo = QVariantMap());
    int observerCount(const QString &name) const;

private:
    struct Observer
    {
        quint64 id;
        QPointer<QObject> owner;
        QString name;
        Handler handler;
    };
    void forgetOwner(QObject *owner);

    std::vector<Observer> m_observers;
    // The owners whose destruction is watched.
    QSet<QObject *> m_watchedOwners;
    quint64 m_nextId = 1;
};

} // namespace kit
