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

// Bodies above this many bytes are refused with 413.
constexpr qsizetype kMaxBodyBytes = 10 * 1024 * 1024;

// Parses `body` as its Content-Type says; `error` is set when it cannot be read. An empty body reads as
// no fields whatever its type.
std::optional<ParsedBody> parseRequestBody(const QByteArray &contentType, const QByteArray &body, BodyError *error);

// Parses a multipart/form-data body delimited by `boundary`; nullopt when malformed.
std::optional<ParsedBody> parseMultipart(const QByteArray &boundary, const QByteArray &body);

} // namespace standin
