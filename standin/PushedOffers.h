#pragma once
// The transport offers the service pushes to a driver: each bundles one or more cargo offers of the goods
// market (its goods orders, which keep answering io_waybill_detail). The driver bids once on an offer: it is
// "未竞价" until he bids, "竞价中" while his bid waits, then finished with its outcome ("已中标", "未中标"),
// which the app asks for as "已竞价".
#include <QVariantList>

#include <optional>

namespace standin {

class Clock;
class Database;

class PushedOffers
{
public:
    // Creates the tables the first time; the goods table must exist.
    PushedOffers(Database &db, Clock &clock);

    // `limit` rows from `offset` of the driver's offers in the state `status` ("未竞价", "竞价中", "已竞价"),
    // newest first; nothing for another status.
    std::optional<QVariantList> page(const QString &userNo, const QString &status, qint64 limit, qint64 offset);
    // The goods orders of the driver's offer `tsNo` as cargo offers; nothing when it is not his.
    std::optional<QVariantList> orders(const QString &userNo, const QString &tsNo, qint64 limit, qint64 offset);
    // The driver's bid `price` (yuan) on his offer `tsNo`: "" when taken, otherwise why not.
    QString bid(const QString &userNo, const QString &tsNo, const QString &price);
    // A new offer for the driver, not bid on yet, of a few goods offers; its ts_no ("" without goods offers).
    QString add(const QString &userNo);
    // About 25 offers over the three states, one of twelve goods orders; nothing when the driver has some.
    void seedDemo(const QString &userNo);

private:
    enum class State { NotBid, Bidding, Finished };
    struct Offer
    {
        State state = State::NotBid;
        QString outcome;
        int orderCount = 1;
        int ageHours = 0;
    };
    QString insert(const QString &userNo, const Offer &offer, int serial);
    QStringList goodsFor(int count, int first);

    Database &m_db;
    Clock &m_clock;
};

} // namespace standin
