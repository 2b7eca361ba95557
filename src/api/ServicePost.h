#pragma once
// What every service file shares: the blocks an action answers through, and the one way to post.
#include "net/QPMReuqestClient.h"

#include <QVariantMap>

namespace api {

// The decoded envelope of the service's answer.
using Answered = QPMReuqestClient::EnvelopeBlock;
// A transport failure: no answer, a timeout, an HTTP error.
using Failed = QPMReuqestClient::FailureBlock;

// POSTs `body` to the action ("module/action") through the shared client; returns `body`, so that
// a caller whose screen logs its request can log exactly what went out.
QVariantMap post(const QString &moduleAndAction, const QVariantMap &body, Answered answered, Failed failed);

} // namespace api
