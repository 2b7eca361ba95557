#pragma once
// The one HTTP client through which every exchange with the service goes.
#include "net/MultipartFormData.h"
#include "net/ReplyEnvelope.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class QNetworkAccessManager;

// Why a request failed. Callers act only on the fact of failure and log `description`.
struct RequestError
{
    QNetworkReply::NetworkError error = QNetworkReply::UnknownNetworkError;
    int httpStatus = 0; // 0 when no HTTP answer came
    QString description;
};

class QPMReuqestClient : public QObject
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void(const QByteArray &responseObject)>;
    using FailureBlock = std::function<void(const RequestError &error)>;
    using ConstructingBodyBlock = std::function<void(MultipartFormData &formData)>;
    using EnvelopeBlock = std::function<void(const ReplyEnvelope &reply)>;

    // The process's one client, made on first use; it lives until the application object goes.
    static QPMReuqestClient *sharedClient();

    // POSTs `parameters` to the absolute URL as one JSON object. Exactly one of the blocks runs
    // later on the main thread, never inside this call: `success` with the raw reply body,
    // `failure` on any transport failure (no answer, 10 s without data, an HTTP error status,
    // a URL that is not allowed). When `context` is given and is destroyed first, neither runs.
    // A request goes out at most once: a connection that closes without an answer is a failure,
    // never a silent second send.
    void POST(const QString &URLString, const QVariantMap &parameters, SuccessBlock success, FailureBlock failure,
              QObject *context = nullptr);
    // POSTs a multipart form: each parameter as a text field, then the file parts that
    // `constructingBody` appends. The form is complete when this returns.
    void POST(const QString &URLString, const QVariantMap &parameters, const ConstructingBodyBlock &constructingBody,
              SuccessBlock success, FailureBlock failure, QObject *context = nullptr);

    // As the two POSTs above, for callers that read the {code, result} envelope: the reply is decoded
    // once and logged once (redacted), and `answered` gets its envelope. A reply that is not JSON (or
    // not shaped as an envelope) reads as code 0 without result; transport failures go to `failure`.
    void POSTEnvelope(const QString &URLString, const QVariantMap &parameters, EnvelopeBlock answered,
                      FailureBlock failure, QObject *context = nullptr);
    void POSTEnvelope(const QString &URLString, const QVariantMap &parameters,
                      const ConstructingBodyBlock &constructingBody, EnvelopeBlock answered, FailureBlock failure,
                      QObject *context = nullptr);

    // How long a request may go without receiving data before it fails (10 s).
    int transferTimeout() const { return m_transferTimeout; }
    void setTransferTimeout(int milliseconds) { m_transferTimeout = milliseconds; }

    int pendingRequestCount() const { return int(m_pending.size()); }

    // While held, requests wait and go out on release in the order they were asked for. The app holds them until
    // its first frame is out: starting the transport (its thread, the proxy lookup) would delay that frame.
    void holdRequests() { m_held = true; }
    void releaseRequests();

    // Ends the logged-in user's session: the answers to requests asked before now are dropped when they come, and
    // what their blocks hold is released at once, so that nothing asked for one user reaches the next one's
    // screens. The transfers go on: the logout's own request must still reach the service.
    void endSession();

private:
    struct PendingRequest
    {
        QString url;
        bool tiedToContext = false;
        QPointer<QObject> context;
        SuccessBlock success;
        FailureBlock failure;
        bool sessionEnded = false;

        bool receiverGone() const { return tiedToContext && !context; }
        // Why its answer reaches no one, or nothing when it still has a receiver.
        const char *droppedBecause() const;
    };

    QPMReuqestClient();
    ~QPMReuqestClient() override;
    static SuccessBlock decodingOnce(EnvelopeBlock answered);
    static void releaseSharedClient();

    quint64 addPending(const QString &url, SuccessBlock success, FailureBlock failure, QObject *context);
    bool refuseDisallowedUrl(quint64 id, const QUrl &url);
    void send(const QUrl &url, const QByteArray &contentType, const QByteArray &body, quint64 id);
    QNetworkAccessManager *manager();
    void watch(QNetworkReply *reply, quint64 id);
    // The request's blocks, unless it was dropped or already answered.
    std::optional<PendingRequest> takePending(quint64 id);
    void finish(QNetworkReply *reply, quint64 id);
    void fail(quint64 id, const RequestError &error);
    // Drops every block still waiting (and what they hold) and aborts the transfers: at quit,
    // nothing may call into screens that are being torn down.
    void dropPendingRequests();

    struct HeldRequest
    {
        QUrl url;
        QByteArray contentType;
        QByteArray body;
        quint64 id = 0;
    };

    QNetworkAccessManager *m_manager = nullptr;
    std::unordered_map<quint64, PendingRequest> m_pending;
    bool m_held = false;
    std::vector<HeldRequest> m_heldRequests;
    quint64 m_nextId = 1;
    int m_transferTimeout = 10000;
};
