// The stand-in's market lists as they grow: the first page of the goods list (io_waybill_list) and of the
// vehicle list (io_carbill_list) in the smart order from the demo position, at 300, 3,000 and 30,000 offers of
// each kind, beside the single-offer lookup (io_waybill_detail, io_carbill_detail) in the same database, which
// reads one row by its key whatever the size. The demo offers are copied under new keys to reach each size.
// Medians of several sequential requests over loopback, in microseconds.
// Goal: each list at most 20 ms at 30,000 offers.
#include "BenchFigures.h"
#include "standin/Server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <map>

namespace {

constexpr int kRequests = 15;
const QList<int> kSizes = {300, 3000, 30000};

struct Market
{
    QString name;
    QString table;
    QString key;
    QString list;
    QString detail;
};

const QList<Market> kMarkets
    = {{QStringLiteral("goods"), QStringLiteral("goods"), QStringLiteral("order_no"),
        QStringLiteral("app_waybill/io_waybill_list"), QStringLiteral("app_waybill/io_waybill_detail")},
       {QStringLiteral("vehicle"), QStringLiteral("carbill"), QStringLiteral("carbill_no"),
        QStringLiteral("app_carbill/io_carbill_list"), QStringLiteral("app_carbill/io_carbill_detail")}};

int rowCount(QSqlDatabase &db, const Market &market)
{
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(market.table));
    return query.next() ? query.value(0).toInt() : 0;
}

// Copies the `demoRows` demo offers of `market` under new keys until the table holds `size` rows.
bool growTo(QSqlDatabase &db, const Market &market, int demoRows, int size)
{
    QSqlQuery query(db);
    QStringList columns;
    query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(market.table));
    while (query.next()) {
        const QString column = query.value(1).toString();
        if (column != QLatin1String("seq") && column != market.key)
            columns << column;
    }
    int rows = rowCount(db, market);
    if (demoRows == 0 || columns.isEmpty())
        return false;
    db.transaction();
    while (rows < size) {
        const int copied = qMin(demoRows, size - rows);
        query.prepare(QStringLiteral("INSERT INTO %1 (%2, %3) SELECT %2 || ?, %3 FROM %1 ORDER BY seq LIMIT ?")
                          .arg(market.table, market.key, columns.join(QStringLiteral(", "))));
        query.addBindValue(QStringLiteral("-%1").arg(rows)); // a new suffix for every copy
        query.addBindValue(copied);
        if (!query.exec())
            return false;
        rows += copied;
    }
    return db.commit();
}

QString firstKey(QSqlDatabase &db, const Market &market)
{
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY seq LIMIT 1").arg(market.key, market.table));
    return query.next() ? query.value(0).toString() : QString();
}

// Microseconds of each of kRequests sequential requests of `action` with `body`; empty when one is not answered
// with code 1.
std::vector<double> timeRequests(QNetworkAccessManager &manager, const QUrl &base, const QString &action,
                                 const QVariantMap &body)
{
    QNetworkRequest request(base.resolved(QUrl(QStringLiteral("/index.php/api/") + action)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QByteArray json = QJsonDocument::fromVariant(body).toJson(QJsonDocument::Compact);
    std::vector<double> times;
    for (int i = 0; i <= kRequests; ++i) { // the first one warms up
        QElapsedTimer timer;
        timer.start();
        QNetworkReply *reply = manager.post(request, json);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const double us = double(timer.nsecsElapsed()) / 1000.0;
        const bool answered = QJsonDocument::fromJson(reply->readAll()).toVariant().toMap().value("code").toInt() == 1;
        reply->deleteLater();
        if (!answered)
            return {};
        if (i > 0)
            times.push_back(us);
    }
    return times;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("lumetra.standin.info=false"));
    QTemporaryDir data;
    standin::Server server(data.path());
    if (!server.start())
        return 1;
    server.seedDemo();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
    db.setDatabaseName(data.filePath(QStringLiteral("standin.sqlite")));
    if (!db.open())
        return 1;

    QNetworkAccessManager manager;
    const QVariantMap listBody{{"page", "1"}, {"latitude", "30.274"}, {"logintude", "120.155"}};
    std::map<QString, double> listAtLargest;
    std::map<QString, int> demoRows;
    for (const Market &market : kMarkets)
        demoRows[market.name] = rowCount(db, market);
    for (const int size : kSizes) {
        for (const Market &market : kMarkets) {
            if (!growTo(db, market, demoRows[market.name], size)) {
                std::fprintf(stderr, "could not grow the %s offers\n", qPrintable(market.name));
                return 1;
            }
            const auto list = timeRequests(manager, server.baseUrl(), market.list, listBody);
            const auto detail
                = timeRequests(manager, server.baseUrl(), market.detail, {{market.key, firstKey(db, market)}});
            if (list.empty() || detail.empty()) {
                std::fprintf(stderr, "the %s list or lookup was refused\n", qPrintable(market.name));
                return 1;
            }
            std::printf("%-7s %6d offers: first page %9.0f us (p95 %9.0f), single-offer lookup %7.0f us\n",
                        qPrintable(market.name), rowCount(db, market), bench::median(list),
                        bench::percentile(list, 0.95), bench::median(detail));
            listAtLargest[market.name] = bench::median(list);
        }
    }
    std::fflush(stdout);
    for (const Market &market : kMarkets)
        bench::goalAtMost(market.name + QStringLiteral(" list at 30000 offers"), listAtLargest[market.name] / 1000.0,
                          20.0, QStringLiteral(" ms"));
    return 0;
}
