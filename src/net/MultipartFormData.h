#pragma once
// The form of a multipart POST while it is being built: text fields and file parts, in order.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

class MultipartFormData
{
public:
    struct FilePart
    {
        QString name;
        QString fileName;
        QString mimeType;
        QByteArray data;
    };

    // One text field under each key of `fields`.
    explicit MultipartFormData(const QVariantMap &fields);

    // Appends a file part; several parts may share one name. The data is sent unchanged.
    void appendPartWithFileData(const QByteArray &data, const QString &name, const QString &fileName,
                                const QString &mimeType);

    struct Encoded
    {
        QByteArray contentType; // multipart/form-data with its boundary
        QByteArray body;
    };
    // The form as a multipart/form-data body, behind a boundary that none of its parts contains.
    Encoded encoded() const;
    // The form for the log: the fields redacted, each file part by name, file name, type and size.
    QString describeForLog() const;

private:
    QVariantMap m_fields;
    QList<FilePart> m_fileParts;
};
