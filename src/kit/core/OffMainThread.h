#pragma once
// Work that would hold up a frame (decoding a picture, walking a folder) runs on a worker thread of the shared
// pool; its result comes back to `done` on the main thread through a watcher that `context` owns, so once the
// context is gone nothing is called. The work touches nothing but what it captured by value.
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace kit {

template<typename Result>
void runOffMainThread(QObject *context, std::function<Result()> work, std::function<void(const Result &)> done)
{
    auto promise = std::make_shared<QPromise<Result>>();
    auto *watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, work = std::move(work)] {
        promise->start();
        promise->addResult(work());
        promise->finish();
    });
}

} // namespace kit
