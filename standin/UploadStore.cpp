#include "standin/UploadStore.h"

#include "standin/Database.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <QUuid>

namespace standin {
namespace {

struct ImageKind
{
    QByteArray magic; // how the file starts
    QByteArray end;   // how a whole file ends
    const char *extension;
    QByteArray contentType;
};

const QList<ImageKind> &imageKinds()
{
    static const QList<ImageKind> kinds
        = {{QByteArray("\x89PNG\r\n\x1a\n", 8), QByteArray("\0\0\0\0IEND\xae\x42\x60\x82", 12), "png", "image/png"},
           {QByteArray("\xff\xd8\xff", 3), QByteArray("\xff\xd9", 2), "jpg", "image/jpeg"}};
    return kinds;
}

// The kind of a whole image that decodes: a file cut short, or a header with something else behind it, is
// none (a cut JPEG would still decode, grey where its data is missing, hence the end marker).
const ImageKind *kindOfData(const QByteArray &data)
{
    for (const ImageKind &kind : imageKinds()) {
        if (!data.startsWith(kind.magic) || !data.endsWith(kind.end))
            continue;
        QBuffer buffer;
        buffer.setData(data);
        QImageReader reader(&buffer, QByteArray(kind.extension));
        return reader.read().isNull() ? nullptr : &kind;
    }
    return nullptr;
}

} // namespace

UploadStore::UploadStore(Database &db) : m_db(db)
{
    m_db.migrate(
        QStringLiteral("uploads"),
        {{QStringLiteral("CREATE TABLE uploads (name TEXT PRIMARY KEY, content_type TEXT NOT NULL,"
                         " data BLOB NOT NULL, created_at INTEGER NOT NULL DEFAULT (strftime('%s','now')))")}});
}

QString UploadStore::store(const FilePart &file)
{
    const ImageKind *kind = kindOfData(file.data);
    if (!kind)
        return {};
    const QString name = QUuid::createUuid().toString(QUuid::Id128) + u'.' + QLatin1String(kind->extension);
    const bool ok = m_db.exec(QStringLiteral("INSERT INTO uploads (name, content_type, data) VALUES (?, ?, ?)"),
                              {name, QString::fromLatin1(kind->contentType), file.data});
    return ok ? name : QString();
}

bool UploadStore::isPhoto(const QByteArray &data) { return kindOfData(data) != nullptr; }

QUrl UploadStore::urlFor(const QUrl &baseUrl, const QString &name)
{
    QUrl url = baseUrl;
    url.setPath(QStringLiteral("/uploads/") + name);
    return url;
}

HttpReply UploadStore::serve(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("\\A[0-9a-f]{32}\\.(png|jpg|gif|webp)\\z"));
    const QVariantMap row
        = pattern.match(name).hasMatch()
              ? m_db.row(QStringLiteral("SELECT content_type, data FROM uploads WHERE name = ?"), {name})
              : QVariantMap();
    if (row.isEmpty())
        return HttpReply::error(404, QStringLiteral("文件不存在"));
    return HttpReply::bytes(row.value(QStringLiteral("data")).toByteArray(),
                            row.value(QStringLiteral("content_type")).toByteArray());
}

} // namespace standin
