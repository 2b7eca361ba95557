#include "net/MultipartFormData.h"

#include "kit/core/Log.h"

#include <QHttpMultiPart>
#include <QHttpPart>
#include <QNetworkRequest>

namespace {

// A name or file name inside a quoted Content-Disposition parameter: quotes and line breaks
// would end the header early, so they are percent-encoded as browsers do.
QByteArray quotedParameter(const QString &value)
{
    QByteArray bytes = value.toUtf8();
    bytes.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + bytes + '"';
}

QHttpPart formPart(const QString &name, const QByteArray &body, const QString &fileName = QString())
{
    QByteArray disposition = "form-data; name=" + quotedParameter(name);
    if (!fileName.isNull())
        disposition += "; filename=" + quotedParameter(fileName);
    QHttpPart part;
    part.setRawHeader("Content-Disposition", disposition);
    part.setBody(body);
    return part;
}

} // namespace

MultipartFormData::MultipartFormData(const QVariantMap &fields)
    : m_fields(fields)
{
}

void MultipartFormData::appendPartWithFileData(const QByteArray &data, const QString &name,
                                               const QString &fileName, const QString &mimeType)
{
    m_fileParts.append({name, fileName, mimeType, data});
}

QHttpMultiPart *MultipartFormData::toHttpMultiPart() const
{
    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        multiPart->append(formPart(it.key(), it.value().toString().toUtf8()));
    for (const FilePart &file : m_fileParts) {
        QHttpPart part = formPart(file.name, file.data, file.fileName);
        part.setHeader(QNetworkRequest::ContentTypeHeader, file.mimeType);
        multiPart->append(part);
    }
    return multiPart;
}

QString MultipartFormData::describeForLog() const
{
    QString text = kit::redactedJson(m_fields);
    for (const FilePart &file : m_fileParts)
        text += QStringLiteral(" + part %1 (%2, %3, %4 bytes)").arg(file.name, file.fileName, file.mimeType).arg(file.data.size());
    return text;
}
