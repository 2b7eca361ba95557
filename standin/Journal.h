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

} // namespace standin

// A request of half a million parts grows its list without copying each part again.
Q_DECLARE_TYPEINFO(standin::FilePart, Q_RELOCATABLE_TYPE);

namespace standin {

// One request to POST /index.php/api/<module>/<action>.
struct JournalEntry
{
    QString action;     // "module/action", e.g. "app_login/io_user_login"
    QVariantMap fields; // JSON keys or multipart text fields
    QList<FilePart> files;
    qsizetype sentBytes = 0; // the body's length as it came
};

} // namespace standin
