/*
 * Reads an action request's body into a field map and a list of file parts. parseRequestBody first
 * refuses bodies over kMaxBodyBytes, then chooses how to read the body by the Content-Type's main
 * value. A multipart form goes through parseMultipart, which cuts the body at each boundary
 * delimiter and hands every part to addPart. Any other non-empty body must be a JSON object. Every
 * refusal writes a status and message into the caller's BodyError and returns nullopt, and one
 * malformed part fails the whole form.
 */
#include "standin/RequestBody.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

namespace standin {
namespace {

// QString::fromUtf8 and the JSON parser drop a byte-order mark that starts a text: kept, the request rules refuse it
// instead of storing another text than the one sent.
QString utf8Text(const QByteArray &bytes)
{
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom).decode(bytes);
}

// `json` with a raw byte-order mark behind a quote written as its escape, which the parser keeps at the start of a
// string too. Behind an escaped quote the escape means the same; behind a closing quote the body was no JSON anyway.
QByteArray withLeadingMarksEscaped(const QByteArray &json)
{
    static const QByteArray raw("\"\xEF\xBB\xBF");
    if (!json.contains(raw))
        return json;
    QByteArray escaped = json;
    return escaped.replace(raw, "\"\\ufeff");
}

// Splits "type; a=1; b="x;y"" into its main value and parameters, honouring quotes.
struct HeaderValue
{
    QByteArray value;
    QList<QPair<QByteArray, QByteArray>> params;

    // Returns the first parameter whose name matches case-insensitively, or an empty array when
    // there is none; hasParam tells that case apart from a parameter sent empty.
    QByteArray param(const QByteArray &name) const
    {
        for (const auto &p : params)
            if (p.first.compare(name, Qt::CaseInsensitive) == 0)
                return p.second;
        return {};
    }
    bool hasParam(const QByteArray &name) const
    {
        for (const auto &p : params)
            if (p.first.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
};

HeaderValue parseHeaderValue(const QByteArray &text)
{
    HeaderValue result;
    qsizetype pos = text.indexOf(';');
    // Without a ';' the whole text is the main value. It is lowercased so the comparisons with
    // "multipart/form-data" and "form-data" ignore case.
    result.value = text.left(pos < 0 ? text.size() : pos).trimmed().toLower();
    while (pos >= 0 && pos < text.size()) {
        ++pos;
        const qsizetype eq = text.indexOf('=', pos);
        // A parameter without '=' ends the parsing, and any parameters after it are dropped.
        if (eq < 0)
            break;
        const QByteArray name = text.mid(pos, eq - pos).trimmed();
        qsizetype cur = eq + 1;
        while (cur < text.size() && text.at(cur) == ' ')
            ++cur;
        QByteArray value;
        // In a quoted value a backslash takes the next byte literally and a ';' is kept, so
        // name="a;b" gives a;b. An unclosed quote runs to the end of the text.
        if (cur < text.size() && text.at(cur) == '"') {
            for (++cur; cur < text.size() && text.at(cur) != '"'; ++cur) {
                if (text.at(cur) == '\\' && cur + 1 < text.size())
                    ++cur;
                value += text.at(cur);
            }
            pos = text.indexOf(';', cur);
        } else {
            pos = text.indexOf(';', cur);
            value = text.mid(cur, pos < 0 ? -1 : pos - cur).trimmed();
        }
        result.params.append({name, value});
    }
    return result;
}

// RFC 5987 form: UTF-8''percent%20encoded
QString decodeExtendedValue(const QByteArray &value)
{
    // Everything up to '' (the charset and language) is dropped, and the rest is always decoded as
    // UTF-8: UTF-8''a%20b gives "a b". A value without '' is percent-decoded whole.
    const qsizetype quote = value.indexOf("''");
    const QByteArray encoded = quote < 0 ? value : value.mid(quote + 2);
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded));
}

std::optional<QList<QPair<QByteArray, QByteArray>>> parsePartHeaders(const QByteArray &block)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    // Trimming each LF-split line also removes the CR of CRLF.
    for (const QByteArray &line : block.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        const qsizetype colon = trimmed.indexOf(':');
        // A line with no name before a colon makes the whole part malformed.
        if (colon <= 0)
            return std::nullopt;
        headers.append({trimmed.left(colon).trimmed().toLower(), trimmed.mid(colon + 1).trimmed()});
    }
    return headers;
}

// Adds one part (headers + content) to `parsed`; false when it is not a form-data part with a name.
bool addPart(const QByteArray &part, ParsedBody &parsed)
{
    // The first blank line ends the headers, and the content is every byte after it.
    const qsizetype headerEnd = part.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    const auto headers = parsePartHeaders(part.left(headerEnd));
    if (!headers)
        return false;
    const QByteArray content = part.mid(headerEnd + 4);
    HeaderValue disposition;
    QByteArray contentType;
    for (const auto &header : *headers) {
        if (header.first == "content-disposition")
            disposition = parseHeaderValue(header.second);
        else if (header.first == "content-type")
            contentType = header.second;
    }
    const QString name = utf8Text(disposition.param("name"));
    // A part without Content-Disposition has an empty main value and no name, so it is refused
    // here.
    if (disposition.value != "form-data" || name.isEmpty())
        return false;
    if (!disposition.hasParam("filename") && !disposition.hasParam("filename*")) {
        // A part with neither filename nor filename* is a text field, and a repeated name replaces
        // the earlier value.
        parsed.fields.insert(name, utf8Text(content));
        return true;
    }
    const QString fileName = disposition.hasParam("filename*") ? decodeExtendedValue(disposition.param("filename*"))
                                                               : QString::fromUtf8(disposition.param("filename"));
    parsed.files.append({name, fileName, QString::fromUtf8(contentType), content});
    return true;
}

} // namespace

std::optional<ParsedBody> parseMultipart(const QByteArray &boundary, const QByteArray &body)
{
    if (boundary.isEmpty())
        return std::nullopt;
    // With boundary xyz the delimiter is --xyz, and anything before its first occurrence is
    // skipped.
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    if (pos < 0)
        return std::nullopt;
    ParsedBody parsed;
    for (;;) {
        pos += delimiter.size();
        // Right after a delimiter, "--" closes the form and CRLF opens a part; anything else is
        // malformed.
        if (body.mid(pos, 2) == "--")
            return parsed; // closing delimiter
        if (body.mid(pos, 2) != "\r\n")
            return std::nullopt;
        pos += 2;
        // A part ends at the CRLF before the next delimiter, so that CRLF stays out of its
        // content.
        const qsizetype next = body.indexOf("\r\n" + delimiter, pos);
        if (next < 0)
            return std::nullopt; // no closing delimiter: truncated body
        if (!addPart(body.mid(pos, next - pos), parsed))
            return std::nullopt;
        pos = next + 2;
    }
}

std::optional<ParsedBody> parseRequestBody(const QByteArray &contentType, const QByteArray &body, BodyError *error)
{
    // The size is checked before any parsing, so an oversized body gets 413 even when it is
    // malformed.
    if (body.size() > kMaxBodyBytes) {
        *error = {413, QStringLiteral("上传内容过大")};
        return std::nullopt;
    }
    const HeaderValue type = parseHeaderValue(contentType);
    if (type.value == "multipart/form-data") {
        auto parsed = parseMultipart(type.param("boundary"), body);
        if (!parsed)
            *error = {400, QStringLiteral("表单格式错误")};
        return parsed;
    }
    // This is reached only for non-multipart bodies: a body of blanks gives no fields even when
    // its type is missing or not JSON.
    if (body.trimmed().isEmpty())
        return ParsedBody{};
    if (type.value != "application/json") {
        *error = {415, QStringLiteral("不支持的请求格式")};
        return std::nullopt;
    }
    QJsonParseError jsonError;
    const QJsonDocument document = QJsonDocument::fromJson(withLeadingMarksEscaped(body), &jsonError);
    // An array or scalar parses as JSON but is refused, because only an object maps to fields.
    if (jsonError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = {400, QStringLiteral("请求格式错误")};
        return std::nullopt;
    }
    return ParsedBody{document.object().toVariantMap(), {}};
}

} // namespace standin
