/*
 * Sends every POST to the service through one QNetworkAccessManager, made lazily, and routes each
 * answer to the caller's blocks by a numeric id. A call records its blocks under a new id, checks
 * the URL, then sends the body or queues it while requests are held. watch() ties each reply's end
 * to finish(), which like fail() takes the entry out, so at most one block runs per request.
 * endSession and dropPendingRequests cut callers off, and the SendOnceBody under each reply keeps
 * a body from being sent twice.
 */
#include "net/QPMReuqestClient.h"

#include "kit/core/Log.h"
#include "kit/core/Settings.h"
#include "net/ReplyDecoding.h"
#include "net/SendOnceBody.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// Guarded by s_sharedClientMutex, so a first call from two threads still makes one client.
QPMReuqestClient *s_sharedClient = nullptr;
QBasicMutex s_sharedClientMutex;

// Dynamic property set on a reply that was aborted for a disallowed redirect.
const char *const kRefusedRedirect = "lumetraRefusedRedirect";

RequestError errorOf(const QNetworkReply *reply)
{
    RequestError error;
    error.error = reply->error();
    error.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Checked first: the abort that refuses a redirect also reports OperationCanceledError, which
    // would otherwise read as a timeout.
    if (reply->property(kRefusedRedirect).toBool())
        error.description = QStringLiteral("redirect to a URL that is not allowed");
    else if (error.error == QNetworkReply::ContentReSendError)
        error.description = QStringLiteral("the connection closed without an answer (not sent again)");
    else if (error.error == QNetworkReply::OperationCanceledError)
        error.description = QStringLiteral("timed out: no data for %1 ms").arg(reply->request().transferTimeout());
    else if (error.httpStatus != 0)
        error.description = QStringLiteral("HTTP %1: %2").arg(error.httpStatus).arg(reply->errorString());
    else
        error.description = reply->errorString();
    return error;
}

// The service answered with a redirect, which sends the body again to the new place.
bool isRedirect(const QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A 3xx status without a Location header is not treated as a redirect.
    return status >= 300 && status < 400 && reply->hasRawHeader("Location");
}

} // namespace

QPMReuqestClient *QPMReuqestClient::sharedClient()
{
    const QMutexLocker lock(&s_sharedClientMutex);
    if (!s_sharedClient) {
        if (!QCoreApplication::instance())
            qFatal("QPMReuqestClient::sharedClient() needs the application object");
        s_sharedClient = new QPMReuqestClient;
        // Moved to the application's thread, so its timers, slots and replies run there even when
        // the first call comes from another thread.
        s_sharedClient->moveToThread(QCoreApplication::instance()->thread());
        // Deletes the client when the application object is destroyed.
        qAddPostRoutine(releaseSharedClient);
    }
    return s_sharedClient;
}

void QPMReuqestClient::releaseSharedClient()
{
    const QMutexLocker lock(&s_sharedClientMutex);
    delete s_sharedClient;
    s_sharedClient = nullptr;
}

QPMReuqestClient::QPMReuqestClient()
{
    // Drops the blocks at quit, well before the post routine deletes the client.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &QPMReuqestClient::dropPendingRequests);
}

QPMReuqestClient::~QPMReuqestClient()
{
    dropPendingRequests();
    delete m_manager;
}

void QPMReuqestClient::POST(const QString &URLString, const QVariantMap &parameters, SuccessBlock success,
                            FailureBlock failure, QObject *context)
{
    // The entry exists before the URL check, so a refusal can be reported through fail() under
    // this id.
    const quint64 id = addPending(URLString, std::move(success), std::move(failure), context);
    // Only the redacted parameters are logged, and before the check, so refused requests are
    // logged too.
    qCInfo(lcNet).noquote() << "POST" << URLString << kit::redactedJson(parameters);
    const QUrl url(URLString);
    if (refuseDisallowedUrl(id, url))
        return;
    send(url, "application/json", QJsonDocument(QJsonObject::fromVariantMap(parameters)).toJson(QJsonDocument::Compact),
         id);
}

void QPMReuqestClient::POST(const QString &URLString, const QVariantMap &parameters,
                            const ConstructingBodyBlock &constructingBody, SuccessBlock success, FailureBlock failure,
                            QObject *context)
{
    const quint64 id = addPending(URLString, std::move(success), std::move(failure), context);
    MultipartFormData form(parameters);
    // The form is complete before it is logged or sent; a null block leaves only the text fields.
    if (constructingBody)
        constructingBody(form);
    qCInfo(lcNet).noquote() << "POST multipart" << URLString << form.describeForLog();
    const QUrl url(URLString);
    if (refuseDisallowedUrl(id, url))
        return;
    const MultipartFormData::Encoded encoded = form.encoded();
    send(url, encoded.contentType, encoded.body, id);
}

void QPMReuqestClient::POSTEnvelope(const QString &URLString, const QVariantMap &parameters, EnvelopeBlock answered,
                                    FailureBlock failure, QObject *context)
{
    POST(URLString, parameters, decodingOnce(std::move(answered)), std::move(failure), context);
}

void QPMReuqestClient::POSTEnvelope(const QString &URLString, const QVariantMap &parameters,
                                    const ConstructingBodyBlock &constructingBody, EnvelopeBlock answered,
                                    FailureBlock failure, QObject *context)
{
    POST(URLString, parameters, constructingBody, decodingOnce(std::move(answered)), std::move(failure), context);
}

QPMReuqestClient::SuccessBlock QPMReuqestClient::decodingOnce(EnvelopeBlock answered)
{
    // A null `answered` still decodes and logs the reply.
    return [answered = std::move(answered)](const QByteArray &body) {
        const QVariant decoded = changeDataToDic(body);
        qCInfo(lcApp).noquote() << replyForLog(decoded);
        if (answered)
            answered(ReplyEnvelope(decoded));
    };
}

quint64 QPMReuqestClient::addPending(const QString &url, SuccessBlock success, FailureBlock failure, QObject *context)
{
    // Ids start at 1 and only grow, so no id is reused while its entry may still be looked up.
    const quint64 id = m_nextId++;
    // tiedToContext tells a context never given from one since destroyed, as both leave the
    // QPointer null.
    m_pending.emplace(id, PendingRequest{url, context != nullptr, context, std::move(success), std::move(failure)});
    return id;
}

// Plain http may only reach this machine: anything else would send passwords in the clear.
bool QPMReuqestClient::refuseDisallowedUrl(quint64 id, const QUrl &url)
{
    if (kit::Settings::isAllowedServiceUrl(url))
        return false;
    const QString why
        = QStringLiteral("not sent: %1 is not an https URL, and plain http is allowed only to this machine")
              .arg(url.toDisplayString());
    // The blocks never run inside POST, so callers see one order of events whatever the URL.
    QTimer::singleShot(0, this, [this, id, why] { fail(id, {QNetworkReply::ProtocolUnknownError, 0, why}); });
    return true;
}

// The body goes out at most once: see SendOnceBody.
void QPMReuqestClient::send(const QUrl &url, const QByteArray &contentType, const QByteArray &body, quint64 id)
{
    // Stored with its id; releaseRequests later passes it through this same function.
    if (m_held) {
        m_heldRequests.push_back({url, contentType, body, id});
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(m_transferTimeout);
    // Under this policy a redirect is followed only after redirectAllowed is emitted, which
    // watch() decides.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    auto *sendOnce = new SendOnceBody(body);
    QNetworkReply *reply = manager()->post(request, sendOnce);
    // Owned by the reply, so the body and its rewind check, which captures the reply, go with it.
    sendOnce->setParent(reply);
    // The network layer may rewind the body only to follow a redirect; any other rewind fails and
    // surfaces as ContentReSendError.
    sendOnce->setRewindAllowed([reply] { return isRedirect(reply); });
    watch(reply, id);
}

// Made with the first request that goes out, so that a client holding its requests costs the start nothing.
QNetworkAccessManager *QPMReuqestClient::manager()
{
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    return m_manager;
}

void QPMReuqestClient::releaseRequests()
{
    // Cleared first so that send() below sends instead of holding again.
    m_held = false;
    // Taken out whole, so the member list is empty while the loop runs.
    const std::vector<HeldRequest> held = std::exchange(m_heldRequests, {});
    for (const HeldRequest &request : held) {
        // One dropped meanwhile (at quit) stays unsent.
        if (m_pending.count(request.id) != 0)
            send(request.url, request.contentType, request.body, request.id);
    }
}

void QPMReuqestClient::endSession()
{
    for (auto &[id, request] : m_pending) {
        // The entries stay so their answers are recognised and dropped; nulling the blocks frees
        // what they captured right away.
        request.sessionEnded = true;
        request.success = nullptr;
        request.failure = nullptr;
    }
}

const char *QPMReuqestClient::PendingRequest::droppedBecause() const
{
    // Checked before the receiver, so a request from before the logout reports the logout.
    if (sessionEnded)
        return "it was asked before the logout";
    if (receiverGone())
        return "its receiver is gone";
    return nullptr;
}

void QPMReuqestClient::watch(QNetworkReply *reply, quint64 id)
{
    // A redirect must obey the same rule as the URL the caller gave.
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &target) {
        if (kit::Settings::isAllowedServiceUrl(target)) {
            Q_EMIT reply->redirectAllowed();
            return;
        }
        qCWarning(lcNet).noquote() << "Refused redirect to" << target.toDisplayString();
        // Marked before abort() so that errorOf can tell this abort from a timeout.
        reply->setProperty(kRefusedRedirect, true);
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, id] { finish(reply, id); });
}

std::optional<QPMReuqestClient::PendingRequest> QPMReuqestClient::takePending(quint64 id)
{
    // Extracting removes the entry, so a later answer or refusal for the same id finds nothing.
    auto node = m_pending.extract(id);
    if (node.empty())
        return std::nullopt;
    return std::move(node.mapped());
}

void QPMReuqestClient::finish(QNetworkReply *reply, quint64 id)
{
    // Scheduled first so the reply is freed on every path below.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        // Any network error or HTTP error status goes to fail(), which takes the entry itself.
        fail(id, errorOf(reply));
        return;
    }
    std::optional<PendingRequest> request = takePending(id);
    if (!request)
        return;
    const QByteArray body = reply->readAll();
    // The screens log what they decode; here only that an answer came.
    qCDebug(lcNet).noquote() << "Reply from" << request->url << body.size() << "bytes";
    if (const char *why = request->droppedBecause())
        qCInfo(lcNet).noquote() << "Reply from" << request->url << "dropped:" << why;
    else if (request->success)
        request->success(body);
}

void QPMReuqestClient::fail(quint64 id, const RequestError &error)
{
    std::optional<PendingRequest> request = takePending(id);
    if (!request)
        return;
    qCWarning(lcNet).noquote() << "Request to" << request->url << "failed:" << error.description;
    // A dropped request's failure is still logged but reaches no block.
    if (!request->droppedBecause() && request->failure)
        request->failure(error);
}

void QPMReuqestClient::dropPendingRequests()
{
    // Moved to a local first, so m_pending is already empty while the aborted replies finish and
    // when the blocks are destroyed at the end; clear() leaves the moved-from map in a known empty
    // state.
    const auto dropped = std::move(m_pending);
    m_pending.clear();
    m_heldRequests.clear();
    if (!m_manager)
        return;
    // Each abort finishes its reply, and finish() then finds no entry and calls no block.
    for (QNetworkReply *reply : m_manager->findChildren<QNetworkReply *>())
        reply->abort();
}
