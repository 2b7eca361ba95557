/*
 * Builds a multipart/form-data request body from text fields and appended file parts. encoded()
 * renders each part with formPart, then picks a random boundary that no rendered part contains and
 * joins the parts behind it. describeForLog reports the same form without field values or file
 * bytes.
 */
#include "net/MultipartFormData.h"

#include "kit/core/Log.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

// A name or file name inside a quoted Content-Disposition parameter: quotes and line breaks
// would end the header early, so they are percent-encoded as browsers do.
QByteArray quotedParameter(const QString &value)
{
    // Example: the name a"b becomes a%22b inside the quotes, so the value cannot close the
    // parameter early or start a new header line.
    QByteArray bytes = value.toUtf8();
    bytes.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + bytes + '"';
}

QByteArray formPart(const QString &name, const QByteArray &body, const QString &fileName = QString(),
                    const QString &mimeType = QString())
{
    QByteArray part = "Content-Disposition: form-data; name=" + quotedParameter(name);
    // Only a null file name marks a text field; an empty but non-null one still writes
    // filename="".
    if (!fileName.isNull())
        part += "; filename=" + quotedParameter(fileName);
    part += "\r\n";
    if (!mimeType.isNull())
        part += "Content-Type: " + mimeType.toUtf8() + "\r\n";
    // The blank line ends the part's headers, and the trailing CRLF puts the next delimiter on a
    // line of its own.
    return part + "\r\n" + body + "\r\n";
}

QByteArray randomBoundary()
{
    // Sixteen random bytes, shown as 32 hex digits after the prefix.
    quint32 words[4];
    QRandomGenerator::global()->fillRange(words);
    return "lumetra-" + QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex();
}

} // namespace

MultipartFormData::MultipartFormData(const QVariantMap &fields) : m_fields(fields) {}

void MultipartFormData::appendPartWithFileData(const QByteArray &data, const QString &name, const QString &fileName,
                                               const QString &mimeType)
{
    m_fileParts.append({name, fileName, mimeType, data});
}

MultipartFormData::Encoded MultipartFormData::encoded() const
{
    QByteArrayList parts;
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        parts << formPart(it.key(), it.value().toString().toUtf8());
    for (const FilePart &file : m_fileParts)
        parts << formPart(file.name, file.data, file.fileName, file.mimeType);
    QByteArray boundary;
    // Drawn again while any rendered part contains the candidate, since a boundary inside a part
    // would split that part in two.
    do
        boundary = randomBoundary();
    while (std::any_of(parts.cbegin(), parts.cend(), [&](const QByteArray &part) { return part.contains(boundary); }));
    QByteArray body;
    for (const QByteArray &part : parts)
        body += "--" + boundary + "\r\n" + part;
    body += "--" + boundary + "--\r\n";
    return {"multipart/form-data; boundary=" + boundary, body};
}

QString MultipartFormData::describeForLog() const
{
    QString text = kit::redactedJson(m_fields);
    // Only the size of the file data is shown, never its bytes.
    for (const FilePart &file : m_fileParts)
        text += QStringLiteral(" + part %1 (%2, %3, %4 bytes)")
                    .arg(file.name, file.fileName, file.mimeType)
                    .arg(file.data.size());
    return text;
}
