#pragma once
// Cells out of view, kept per reuse identifier, and the factories that make new ones.
#include "kit/views/ReusableView.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

namespace kit {

class ReusePool
{
public:
    using Factory = std::function<ReusableView *()>;

    void registerClass(const QString &identifier, Factory factory);
    // A cell put aside earlier (prepared for reuse), else a new one from the registered factory
    // made a child of `parent`; null when the identifier is unknown.
    ReusableView *dequeue(const QString &identifier, QWidget *parent);
    // Takes a cell out of view; one without identifier cannot be handed out again and is deleted.
    void enqueue(ReusableView *view);

private:
    QHash<QString, Factory> m_factories;
    QHash<QString, QList<QPointer<ReusableView>>> m_pool;
};

} // namespace kit
