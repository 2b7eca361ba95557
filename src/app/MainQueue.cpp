#include "app/MainQueue.h"

#include <QTimer>

void dispatchAfter(int milliseconds, std::function<void()> block)
{
    // No parent on purpose: a parent would destroy the block (and the screens it keeps alive) in the
    // middle of the application's own teardown.
    auto *timer = new QTimer;
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, block = std::move(block)] {
        timer->deleteLater();
        block();
    });
    timer->start(milliseconds);
}
