/*
 * loadImage answers from the memory cache at once; otherwise it queues the completion under the
 * URL in m_waiting. Only the first waiter for a URL starts work, reading from the disk cache or
 * making a network GET. Both paths decode off the main thread through decodeAway and end in
 * deliver. deliver fills the memory cache and calls each waiter whose context still lives,
 * emptying that URL's queue. Network data that decodes is written to the disk cache by
 * storeOnDisk.
 */
#include "kit/views/ImageLoader.h"

#include "kit/core/FileLocations.h"
#include "kit/core/Log.h"
#include "kit/core/OffMainThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>

namespace kit {
namespace {
// The memory limit is in bytes, used as the QCache's total cost.
constexpr qint64 kMemoryCacheBytes = 32 * 1024 * 1024;
constexpr qint64 kDiskCacheBytes = 100 * 1024 * 1024;
constexpr int kTimeoutMs = 15000;

// Cost is the image's byte size capped at the cache's total, so a huge image still fits as one
// entry instead of being refused by QCache.
int costOf(const QImage &image) { return int(qMin<qint64>(image.sizeInBytes(), kMemoryCacheBytes)); }
} // namespace

ImageLoader &ImageLoader::shared()
{
    // Goes with the application, not at the program's end: its network's thread must stop while there is still an
    // application to deliver that thread's last events.
    static QPointer<ImageLoader> loader;
    // Created on first use and deleted by a post routine when the application object goes away;
    // the QPointer then reads null, so a later call would build a new loader.
    if (!loader) {
        loader = new ImageLoader(cachesDirectory() + QStringLiteral("/images"));
        qAddPostRoutine([] { delete loader.data(); });
    }
    return *loader;
}

ImageLoader::ImageLoader(const QString &cacheDirectory, QObject *parent)
    : QObject(parent),
      m_disk(new QNetworkDiskCache(this)),
      m_memory(int(kMemoryCacheBytes))
{
    // The folder is created up front so the disk cache has somewhere to write.
    QDir().mkpath(cacheDirectory);
    m_disk->setCacheDirectory(cacheDirectory);
    m_disk->setMaximumCacheSize(kDiskCacheBytes);
    m_network.setTransferTimeout(kTimeoutMs);
    // Redirects are followed except those going from https to http.
    m_network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    connect(&m_network, &QNetworkAccessManager::finished, this, &ImageLoader::finished);
}

ImageLoader::~ImageLoader() = default;

bool ImageLoader::isSupportedUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString ImageLoader::cacheDirectory() const { return m_disk->cacheDirectory(); }

QImage ImageLoader::cachedImage(const QUrl &url) const
{
    const QImage *image = m_memory.object(url);
    return image ? *image : QImage();
}

void ImageLoader::clearMemoryCache() { m_memory.clear(); }

void ImageLoader::loadImage(const QUrl &url, QObject *context, Completion completion)
{
    if (!completion)
        return;
    if (!isSupportedUrl(url)) {
        qCWarning(lcKit) << "image not loaded, only http and https are allowed:" << url.toDisplayString();
        completion(QImage());
        return;
    }
    if (const QImage *image = m_memory.object(url)) {
        completion(*image);
        return;
    }
    auto &waiters = m_waiting[url];
    waiters.append({context, std::move(completion)});
    // A second request for the same URL only adds its waiter; for example, two views asking at
    // once share one download and m_downloadsStarted rises by one.
    if (waiters.size() > 1)
        return; // already on its way
    if (std::optional<QByteArray> fromDisk = diskCachedData(url)) {
        decodeAway(std::move(*fromDisk), [this, url](const QImage &image) { deliver(url, image); });
        return;
    }
    QNetworkRequest request(url);
    // The request skips Qt's HTTP cache both ways; storeOnDisk keeps the bytes only once they have
    // decoded as an image.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    ++m_downloadsStarted;
    m_network.get(request);
}

std::optional<QByteArray> ImageLoader::diskCachedData(const QUrl &url) const
{
    // The caller owns the device that data() returns, hence the unique_ptr; a null device means
    // the URL is not on disk.
    std::unique_ptr<QIODevice> device(m_disk->data(url));
    if (!device)
        return std::nullopt;
    return device->readAll();
}

// Decoding a picture takes milliseconds, too long for a frame while a list scrolls. Once the loader is gone nothing
// is called.
void ImageLoader::decodeAway(QByteArray data, std::function<void(const QImage &)> decoded)
{
    runOffMainThread<QImage>(
        this, [data = std::move(data)] { return QImage::fromData(data); }, std::move(decoded));
}

void ImageLoader::storeOnDisk(const QUrl &url, const QByteArray &data)
{
    // The cache's folders may have been emptied since (the settings screen clears the app's cache
    // folder): lay them out again, so the image is kept all the same.
    m_disk->setCacheDirectory(m_disk->cacheDirectory());
    QNetworkCacheMetaData meta;
    meta.setUrl(url);
    meta.setSaveToDisk(true);
    QIODevice *device = m_disk->prepare(meta);
    // A null device from prepare leaves the image uncached on disk, but it is still delivered.
    if (!device)
        return;
    device->write(data);
    m_disk->insert(device);
}

void ImageLoader::finished(QNetworkReply *reply)
{
    // deleteLater, because the reply is still inside its finished signal.
    reply->deleteLater();
    const QUrl url = reply->request().url();
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcKit) << "image load failed:" << url.toDisplayString() << reply->errorString();
        deliver(url, QImage());
        return;
    }
    const QByteArray data = reply->readAll();
    // The raw bytes are captured so they can be written to disk once the decode succeeds.
    decodeAway(data, [this, url, data](const QImage &image) {
        if (image.isNull())
            qCWarning(lcKit) << "not an image:" << url.toDisplayString();
        else
            storeOnDisk(url, data);
        // Null images also go through deliver, so waiters hear of the failure and the URL's queue
        // is cleared.
        deliver(url, image);
    });
}

void ImageLoader::deliver(const QUrl &url, const QImage &image)
{
    if (!image.isNull())
        m_memory.insert(url, new QImage(image), costOf(image));
    // take removes the queue before any call, so a completion that asks for the same URL again
    // starts a fresh queue, or, if the image decoded, is answered from memory.
    const QList<Waiter> waiters = m_waiting.take(url);
    for (const Waiter &waiter : waiters)
        if (waiter.context)
            waiter.completion(image);
}

} // namespace kit
