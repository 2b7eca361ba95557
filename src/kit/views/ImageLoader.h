#pragma once
// Loads remote images for image views: http and https only, a memory cache in front of a disk
// cache under the app's cache folder (files named by a hash of the URL), and one download per
// URL however many views ask for it at the same time.
#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkDiskCache;
class QNetworkReply;

namespace kit {

class ImageLoader : public QObject
{
    Q_OBJECT
public:
    // Gets the image, or a null image when the URL is refused or the load failed.
    using Completion = std::function<void(const QImage &image)>;

    static ImageLoader &shared();
    explicit ImageLoader(const QString &cacheDirectory, QObject *parent = nullptr);
    ~ImageLoader() override;

    static bool isSupportedUrl(const QUrl &url);

    // Answers at once from memory, else later (on the main thread) from disk or network, decoded off it.
    // `context` guards the completion: once it is gone the completion is dropped.
    void loadImage(const QUrl &url, QObject *context, Completion completion);
    QImage cachedImage(const QUrl &url) const;
    void clearMemoryCache();
    QString cacheDirectory() const;
    // Downloads begun since creation; tells tests whether two views shared one.
    int downloadsStarted() const { return m_downloadsStarted; }
    // True while an image asked for has not been answered yet.
    bool isLoading() const { return !m_waiting.isEmpty(); }

private:
    struct Waiter
    {
        QPointer<QObject> context;
        Completion completion;
    };
    std::optional<QByteArray> diskCachedData(const QUrl &url) const;
    void decodeAway(QByteArray data, std::function<void(const QImage &)> decoded);
    void storeOnDisk(const QUrl &url, const QByteArray &data);
    void finished(QNetworkReply *reply);
    void deliver(const QUrl &url, const QImage &image);

    QNetworkAccessManager m_network;
    QNetworkDiskCache *m_disk;
    QCache<QUrl, QImage> m_memory;
    QHash<QUrl, QList<Waiter>> m_waiting;
    int m_downloadsStarted = 0;
};

} // namespace kit
