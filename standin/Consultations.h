#pragma once
// A driver's consultations with shippers: one thread per driver and goods offer, numbered like "ZX202612148000007919",
// with messages from both sides; the driver's own are of the type "竞价", the shipper's of the type "回复".
// A thread is named either by its number or by the goods offer's order_no (then the driver's thread about it,
// which need not exist yet).
#include <QVariantList>

#include <optional>

namespace standin {

class Clock;
class Database;

class Consultations
{
public:
    // Creates the tables the first time; the goods table must exist.
    Consultations(Database &db, Clock &clock);

    // What `consultBill` names for the driver: the goods offer's order_no with the thread's number ("" when he
    // has none about it yet); nothing with a refusal text when it names another driver's thread or no offer.
    struct Thread
    {
        QString orderNo;
        QString consultBill;
    };
    std::optional<Thread> resolve(const QString &userNo, const QString &consultBill, QString *refusal);

    // `limit` of the driver's threads from `offset`, the latest message first, each as its summary.
    QVariantList threads(const QString &userNo, qint64 limit, qint64 offset);
    // The summary of the thread (or of the bare offer while there is no thread yet).
    QVariantMap summary(const Thread &thread);
    // `limit` messages of the thread from `offset`, newest first.
    QVariantList messages(const Thread &thread, qint64 limit, qint64 offset);
    // Adds the driver's message to his thread about the offer, creating the thread; its number.
    QString addDriverMessage(const QString &userNo, const Thread &thread, const QString &content);
    // About eight threads of the driver on recent goods offers, one of 28 messages; nothing when he has some.
    void seedDemo(const QString &userNo);

private:
    QString createThread(const QString &userNo, const QString &orderNo, qint64 at);
    void addMessage(const QString &consultBill, const QString &type, const QString &content, qint64 at);

    Database &m_db;
    Clock &m_clock;
};

} // namespace standin
