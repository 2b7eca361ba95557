#pragma once
// Uploaded images, kept in the database under names the stand-in chooses and served
// back at GET /uploads/<name>.
#include "standin/HttpReply.h"
#include "standin/Journal.h"

#include <QUrl>

namespace standin {

class Database;

class UploadStore
{
public:
    explicit UploadStore(Database &db);

    // Stores the photo in `file` (see isPhoto; its kind by its content, whatever the client called it);
    // returns the new name, or "" when the data is no photo.
    QString store(const FilePart &file);
    // True for a whole PNG or JPEG that decodes.
    static bool isPhoto(const QByteArray &data);
    // The absolute URL at which `name` is served.
    static QUrl urlFor(const QUrl &baseUrl, const QString &name);
    // The reply for GET /uploads/<name>.
    HttpReply serve(const QString &name);

private:
    Database &m_db;
};

} // namespace standin
