#pragma once
// Turns the body of an action request into fields and file parts: a JSON object, or a
// multipart form (text fields and file parts, file names in UTF-8).
#include "standin/Journal.h"

#include <optional>

namespace standin {

struct ParsedBody
{
    QVariantMap fields;
    QList<FilePart> files;
};

struct BodyError
{
    int status; // 400 malformed, 413 too large, 415 unsupported type
    QString message;
};

// Bodies above this many bytes are refused with 413; a phone camera's shot encoded as PNG (4000 x 3000, about
// 11 MB, more with its multipart frame) fits well.
constexpr qsizetype kMaxBodyBytes = 32 * 1024 * 1024;

// Parses `body` as its Content-Type says; `error` is set when it cannot be read. An empty body reads as
// no fields whatever its type.
std::optional<ParsedBody> parseRequestBody(const QByteArray &contentType, const QByteArray &body, BodyError *error);

// Parses a multipart/form-data body delimited by `boundary`; nullopt when malformed.
std::optional<ParsedBody> parseMultipart(const QByteArray &boundary, const QByteArray &body);

} // namespace standin
