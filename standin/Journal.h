#pragma once
// What the stand-in records of every action request, for tests to assert on.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace standin {

// One file part of a multipart request.
struct FilePart
{
    QString field;
    QString fileName;
    QString contentType;
    QByteArray data;
};

// One request to POST /index.php/api/<module>/<action>.
struct JournalEntry
{
    QString action;     // "module/action", e.g. "app_login/io_user_login"
    QVariantMap fields; // JSON keys or multipart text fields
    QList<FilePart> files;
};

} // namespace standin
