#pragma once
// What every service file shares: who a request names, the blocks an action answers through, and the one way to
// post.
#include "net/QPMReuqestClient.h"

#include <QVariantMap>

namespace api {

// The decoded envelope of the service's answer.
using Answered = QPMReuqestClient::EnvelopeBlock;
// A transport failure: no answer, a timeout, an HTTP error.
using Failed = QPMReuqestClient::FailureBlock;

// Who a request names: the stored `user_no` and `user_type` (read through the login state).
struct Identity
{
    QString userNo;
    QString userType;
};

// The body's identity part, {user_no, user_type}; an action adds its own keys to it.
QVariantMap identityBody(const Identity &identity);

// POSTs `body` to the action ("module/action") through the shared client; returns `body`, so that
// a caller whose screen logs its request can log exactly what went out.
QVariantMap post(const QString &moduleAndAction, const QVariantMap &body, Answered answered, Failed failed);

// One file part of a multipart form: its name, file name, content type and data, sent unchanged.
using FilePart = MultipartFormData::FilePart;

// POSTs `fields` as text fields and `files` as file parts, in order, to the action ("module/action"); fields
// and parts are taken during the call. Returns `fields`.
QVariantMap post(const QString &moduleAndAction, const QVariantMap &fields, const QList<FilePart> &files,
                 Answered answered, Failed failed);

} // namespace api
