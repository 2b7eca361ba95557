// The stand-in's market lists as they grow: pages of the goods list (io_waybill_list) and of the vehicle list
// (io_carbill_list) at 300, 3,000 and 30,000 offers of each kind, seeded as --seed-offers seeds them, beside the
// single-offer lookup (io_waybill_detail, io_carbill_detail) in the same database, which reads one row by its key
// whatever the size. Three orders of each list: the smart order from near the demo position (the nearest first),
// a guest's (the newest first), and a filtered one (start region, a range, a radius and another order); of each the
// pages 1, 100 and 1,000 (a page past the end answers the list's empty reply, which counts as an answer).
// Medians of several sequential requests over loopback, in microseconds; the seeding time beside.
// Goal: every page of each list at most 20 ms at 30,000 offers.
#include "BenchFigures.h"
#include "standin/Server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <map>
#include <optional>

namespace {

constexpr int kRequests = 15;
const QList<int> kSizes = {300, 3000, 30000};
const QList<int> kPageNumbers = {1, 100, 1000};

struct Page
{
    QString name;
    QVariantMap body;
};

struct Market
{
    QString name;
    QString key;
    QString list;
    QString detail;
    QString end; // the empty reply's text
    QList<Page> pages;
};

const QVariantMap kNearDemo{{"page", "1"}, {"latitude", "30.274"}, {"logintude", "120.155"}};

QVariantMap with(QVariantMap body, const QVariantMap &more)
{
    body.insert(more);
    return body;
}

const QList<Market> &markets()
{
    static const QList<Market> list = {
        {QStringLiteral("goods"),
         QStringLiteral("order_no"),
         QStringLiteral("app_waybill/io_waybill_list"),
         QStringLiteral("app_waybill/io_waybill_detail"),
         QStringLiteral("暂无更多货源"),
         {{QStringLiteral("nearest"), kNearDemo},
          {QStringLiteral("newest"), {{"page", "1"}}},
          {QStringLiteral("filtered"), with(kNearDemo, {{"custom_city", "浙江省,杭州市"},
                                                        {"goods_weight", "1-20"},
                                                        {"distance", "50"},
                                                        {"sort_field", "comment_score"}})}}},
        {QStringLiteral("vehicle"),
         QStringLiteral("carbill_no"),
         QStringLiteral("app_carbill/io_carbill_list"),
         QStringLiteral("app_carbill/io_carbill_detail"),
         QStringLiteral("暂无更多车源"),
         {{QStringLiteral("nearest"), kNearDemo},
          {QStringLiteral("newest"), {{"page", "1"}}},
          {QStringLiteral("filtered"), with(kNearDemo, {{"custom_city", "浙江省,杭州市"},
                                                        {"car_length", "4-10"},
                                                        {"distance", "50"},
                                                        {"sort_field", "concern_count"}})}}},
    };
    return list;
}

struct Timed
{
    std::vector<double> us;
    QVariantMap firstRow; // of the last reply's page (none past the end), or the offer of a lookup
};

// Microseconds of each of kRequests sequential requests of `action` with `body`; nothing when one is not
// answered with code 1 or, when `end` is given, with that empty reply.
std::optional<Timed> timeRequests(QNetworkAccessManager &manager, const QUrl &base, const QString &action,
                                  const QVariantMap &body, const QString &end = {})
{
    QNetworkRequest request(base.resolved(QUrl(QStringLiteral("/index.php/api/") + action)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QByteArray json = QJsonDocument::fromVariant(body).toJson(QJsonDocument::Compact);
    Timed timed;
    for (int i = 0; i <= kRequests; ++i) { // the first one warms up
        QElapsedTimer timer;
        timer.start();
        QNetworkReply *reply = manager.post(request, json);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const double us = double(timer.nsecsElapsed()) / 1000.0;
        const QVariantMap answer = QJsonDocument::fromJson(reply->readAll()).toVariant().toMap();
        reply->deleteLater();
        const QVariant result = answer.value("result");
        const bool pastEnd = !end.isEmpty() && answer.value("code").toInt() == 0 && result.toString() == end;
        if (answer.value("code").toInt() != 1 && !pastEnd)
            return std::nullopt;
        timed.firstRow = result.typeId() == QMetaType::QVariantList ? result.toList().value(0).toMap() : result.toMap();
        if (i > 0)
            timed.us.push_back(us);
    }
    return timed;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("lumetra.standin.info=false"));
    QNetworkAccessManager manager;
    std::map<QString, double> slowestAtLargest;
    for (const int size : kSizes) {
        QTemporaryDir data;
        standin::Server server(data.path());
        if (!server.start())
            return 1;
        QElapsedTimer seeding;
        seeding.start();
        server.seedOffers(size);
        std::printf("%6d offers of each kind seeded in %.0f ms\n", size, double(seeding.nsecsElapsed()) / 1e6);
        for (const Market &market : markets()) {
            double slowest = 0;
            QString key;
            for (const Page &page : market.pages) {
                for (const int number : kPageNumbers) {
                    const auto list = timeRequests(manager, server.baseUrl(), market.list,
                                                   with(page.body, {{"page", QString::number(number)}}), market.end);
                    if (!list) {
                        std::fprintf(stderr, "the %s list (%s, page %d) was refused\n", qPrintable(market.name),
                                     qPrintable(page.name), number);
                        return 1;
                    }
                    std::printf("%-7s %6d offers: %-8s page %4d %7.0f us (p95 %7.0f)%s\n", qPrintable(market.name),
                                size, qPrintable(page.name), number, bench::median(list->us),
                                bench::percentile(list->us, 0.95), list->firstRow.isEmpty() ? " past the end" : "");
                    slowest = std::max(slowest, bench::median(list->us));
                    if (key.isEmpty())
                        key = list->firstRow.value(market.key).toString();
                }
            }
            const auto detail = timeRequests(manager, server.baseUrl(), market.detail, {{market.key, key}});
            if (!detail) {
                std::fprintf(stderr, "the %s lookup was refused\n", qPrintable(market.name));
                return 1;
            }
            std::printf("%-7s %6d offers: single-offer lookup %7.0f us\n", qPrintable(market.name), size,
                        bench::median(detail->us));
            slowestAtLargest[market.name] = slowest;
        }
    }
    std::fflush(stdout);
    for (const Market &market : markets())
        bench::goalAtMost(market.name + QStringLiteral(" list at 30000 offers (its slowest page)"),
                          slowestAtLargest[market.name] / 1000.0, 20.0, QStringLiteral(" ms"));
    return 0;
}
