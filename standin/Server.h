#pragma once
// The local stand-in of the back-end service: action requests at
// POST /index.php/api/<module>/<action>, uploads at /uploads/<name>, reverse geocoding
// at /geocode/reverse and push at the WebSocket /push (POST /push/send notifies, POST /push/offer adds a
// pushed transport offer for the demo driver). Tests link it in-process on
// port 0, journal what the app sent and script what it answers.
#include "standin/Journal.h"
#include "standin/ScriptedReply.h"

#include <QFile>
#include <QHash>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QHttpServerRequest;
class QTcpSocket;

namespace standin {

class Accounts;
class ActionModule;
class ActionTable;
class Clock;
class Database;
class HttpListener;
class PushHub;
class SmsCodes;
class UploadStore;
struct HttpReply;
struct Services;

class Server : public QObject
{
    Q_OBJECT
public:
    // An empty `dataDir` keeps everything in memory; otherwise the database lives there.
    explicit Server(const QString &dataDir = {}, QObject *parent = nullptr);
    ~Server() override;

    // Listens on 127.0.0.1 (`port` 0 picks a free one).
    bool start(quint16 port = 0);
    void stop();
    quint16 port() const;
    QUrl baseUrl() const; // http://127.0.0.1:PORT
    QUrl pushUrl() const; // ws://127.0.0.1:PORT/push

    // Demo accounts and whatever demo data the modules bring.
    void seedDemo();
    // `count` demo cargo offers and as many vehicle offers, in a market that holds none yet; seedDemo() then
    // builds on them instead of its own.
    void seedOffers(int count);
    // Creates an account from profile keys (user_logid, user_type, user_name, ...); returns its user_no.
    QString createUser(const QVariantMap &profile, const QString &password);

    const QList<JournalEntry> &journal() const;
    void clearJournal();
    // Whether journal() keeps every request, uploads included (on by default, for tests);
    // a long-running stand-in turns it off and relies on requestReceived and the file.
    void setJournalKept(bool kept);
    // While paused, requests are not added to journal(), which keeps what it holds (a test's own look-ups).
    void setJournalPaused(bool paused);
    // Writes every later request as one JSON line to `path` (secrets redacted).
    bool setJournalFile(const QString &path);

    // Queues a reply for `action` ("module/action"); used once unless sticky.
    void scriptReply(const QString &action, const ScriptedReply &reply);
    void clearScriptedReplies();
    // Puts what `twist` makes of each action's own envelope in its place, from now on (a test's hostile replies);
    // an empty function answers plainly again. Scripted replies go first.
    using ReplyTwist = std::function<ScriptedReply(const QString &action, const QVariant &envelope)>;
    void setReplyTwist(ReplyTwist twist);

    // The latest SMS code sent to `phone` ("" when none).
    QString lastSmsCode(const QString &phone) const;
    // The latest other text message to `phone`, e.g. a new account's initial password.
    QString lastSmsText(const QString &phone) const;
    // A new transport offer pushed to the demo driver, not bid on yet (POST /push/offer); its ts_no, "" when
    // there is no demo driver.
    QString addDemoPushedOffer();
    // Sends a notification or message (same body as POST /push/send); returns the devices reached.
    int sendPush(const QVariantMap &target, const QVariantMap &push);
    // Moves the stand-in's clock forward (code expiry and the like).
    void advanceClock(qint64 seconds);
    // Stops the clock: from then on only advanceClock moves it.
    void freezeClock();

Q_SIGNALS:
    void requestReceived(const standin::JournalEntry &entry);
    // A device registered on the push channel.
    void pushDeviceRegistered(const QString &registrationId);
    void smsSent(const QString &phone, const QString &code);

private:
    void handle(const QHttpServerRequest &request, QTcpSocket *socket);
    HttpReply handleAction(const QString &action, const QHttpServerRequest &request, QTcpSocket *socket,
                           bool *answered);
    void answerScripted(const ScriptedReply &reply, QTcpSocket *socket, bool closeAfter);
    void record(const JournalEntry &entry);
    std::optional<ScriptedReply> takeScriptedReply(const QString &action);

    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<SmsCodes> m_sms;
    std::unique_ptr<UploadStore> m_uploads;
    std::unique_ptr<PushHub> m_push;
    std::unique_ptr<Accounts> m_accounts;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<ActionTable> m_actions;
    std::vector<std::unique_ptr<ActionModule>> m_modules;
    std::unique_ptr<HttpListener> m_listener;
    quint16 m_port = 0;
    QList<JournalEntry> m_journal;
    bool m_journalKept = true;
    bool m_journalPaused = false;
    QFile m_journalFile;
    QHash<QString, QList<ScriptedReply>> m_scripted;
    ReplyTwist m_twist;
};

} // namespace standin
