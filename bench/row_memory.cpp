// The rows of the goods, vehicle and line lists as their screens keep them: the heap that 1,000 rows take, each
// page read by the list's own row reader from its own decoding of a real first page of the seeded stand-in (so no
// two pages share their texts), and the time to read a page into rows. Beside each, a QStandardItemModel holding
// the same fields as the row keeps (the texts the row shows, the keys its detail and call take), one role each,
// filled from the same decoded pages. Decoding the reply is the net layer's and is counted in neither.
// Goal, per list: a row takes no more heap than the plain model's row.
#include "BenchFigures.h"
#include "BenchSetup.h"
#include "app/AppScenes.h"
#include "common/HuoyuanModel.h"
#include "common/list/ListRules.h"
#include "harness/Harness.h"
#include "harness/Login.h"
#include "harness/ScreenFixture.h"
#include "market/CheyuanModel.h"
#include "market/LineListModel.h"
#include "net/ReplyEnvelope.h"
#include "standin/Server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QStandardItemModel>
#include <QTextStream>

namespace {

constexpr int kRows = 1000;

// One list: its service action, and the fields a row of it keeps.
struct ListCase
{
    QString name;
    QString action;
    QStringList kept;
};

QList<ListCase> listCases()
{
    return {{QStringLiteral("goods"),
             QStringLiteral("app_waybill/io_waybill_list"),
             {"order_no", "created_at", "distance", "custom_address", "receiver_address", "goods_name", "goods_weight",
              "remark", "custom_tel"}},
            {QStringLiteral("vehicle"),
             QStringLiteral("app_carbill/io_carbill_list"),
             {"carbill_no", "car_img", "car_driver", "car_no", "cert", "car_type", "car_length", "common_city",
              "car_city", "distance", "car_tel"}},
            {QStringLiteral("line"),
             QStringLiteral("app_line/io_line_list"),
             {"line_id", "cust_logo", "cust_name", "concern_count", "custom_province", "custom_city", "custom_country",
              "receiver_province", "receiver_city", "receiver_country", "cust_regadd", "cust_tel", "cert"}}};
}

// The list's first page as the stand-in sends it, in bytes.
QByteArray firstPageOf(standin::Server &server, const QString &action)
{
    return QJsonDocument::fromVariant(harness::askService(server, action, {{"page", "1"}}).decoded()).toJson();
}

struct Figures
{
    long rows = 0;
    double bytesPerRow = 0, readMedianUs = 0;
};

// Reads pages into `store` until it holds kRows rows: the heap it then takes per row and the median time of
// reading one decoded page.
template<typename Read, typename Count>
Figures fill(const QByteArray &page, Read read, Count count)
{
    std::vector<double> readUs;
    const long before = bench::heapInUse();
    QElapsedTimer timer;
    while (count() < kRows) {
        const auto rowsBefore = count();
        const ReplyEnvelope reply = ReplyEnvelope::fromData(page);
        timer.start();
        read(reply);
        readUs.push_back(double(timer.nsecsElapsed()) / 1e3);
        if (count() == rowsBefore)
            break;
    }
    const long grown = bench::heapInUse() - before;
    return {long(count()), double(grown) / double(count()), bench::median(readUs)};
}

template<class Row>
Figures kitRows(const QByteArray &page)
{
    QList<Row> rows;
    return fill(
        page, [&rows](const ReplyEnvelope &reply) { rows.append(arrayRows<Row>(reply).value_or(QList<Row>())); },
        [&rows] { return rows.size(); });
}

Figures plainRows(const QByteArray &page, const QStringList &kept)
{
    QStandardItemModel model;
    return fill(
        page,
        [&](const ReplyEnvelope &reply) {
            for (const QVariant &element : reply.resultList()) {
                const QVariantMap row = element.toMap();
                auto *item = new QStandardItem;
                for (int i = 0; i < kept.size(); ++i)
                    item->setData(row.value(kept.at(i)), Qt::UserRole + i);
                model.appendRow(item);
            }
        },
        [&model] { return model.rowCount(); });
}

Figures kitRowsOf(const QString &name, const QByteArray &page)
{
    if (name == QLatin1String("goods"))
        return kitRows<HuoyuanModel>(page);
    if (name == QLatin1String("vehicle"))
        return kitRows<CheyuanModel>(page);
    return kitRows<LineListModel>(page);
}

void print(QTextStream &out, const QString &name, const Figures &f)
{
    out << QStringLiteral("%1 %2 rows: %3 bytes a row, a page read in %4 us (median)\n")
               .arg(name, -24)
               .arg(f.rows)
               .arg(f.bytesPerRow, 0, 'f', 0)
               .arg(f.readMedianUs, 0, 'f', 1);
}

} // namespace

int main(int argc, char *argv[])
{
    bench::runWithoutThreadCaches(argv);
    bench::runOffscreenQuietly();
    QApplication app(argc, argv);
    registerAppScenes();
    standin::Server server;
    bench::serveDemo(server);
    harness::logIn();

    QTextStream out(stdout);
    struct Result
    {
        QString name;
        Figures kit, plain;
    };
    QList<Result> results;
    for (const ListCase &list : listCases()) {
        const QByteArray page = firstPageOf(server, list.action);
        // Both once before measuring, so that neither pays for what is made once (caches, log categories).
        kitRowsOf(list.name, page);
        plainRows(page, list.kept);
        results.append({list.name, kitRowsOf(list.name, page), plainRows(page, list.kept)});
        print(out, list.name + QStringLiteral(" rows"), results.constLast().kit);
        print(out, list.name + QStringLiteral(" QStandardItemModel"), results.constLast().plain);
    }
    out.flush();
    bool complete = true;
    for (const auto &[name, kit, plain] : std::as_const(results)) {
        if (kit.rows < kRows || plain.rows < kRows) {
            std::printf("%s: a list did not fill\n", qPrintable(name));
            complete = false;
            continue;
        }
        bench::goal(name + QStringLiteral(" row memory against QStandardItemModel"),
                    kit.bytesPerRow <= plain.bytesPerRow, QStringLiteral("%1 bytes").arg(kit.bytesPerRow, 0, 'f', 0),
                    QStringLiteral("%1 bytes").arg(plain.bytesPerRow, 0, 'f', 0));
    }
    return complete ? 0 : 1;
}
