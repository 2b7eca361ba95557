/*
 * Generates the demo freight lines deterministically. demoLines walks the geocoder's city centres
 * and picks four or five destinations for each start by fixed steps along that list. It then
 * shares the companies out by index, and line fills each row from one QRandomGenerator. The fixed
 * seed and the fixed order of draws make the rows the same on every run. Adding, removing or
 * reordering a draw in line changes every row after it.
 */
#include "standin/LineSeed.h"

#include "standin/Geocoder.h"

#include <QRandomGenerator>

namespace standin {
namespace {

// How far along the table of centres each destination of a centre lies; the fifth only for every second centre.
const QList<int> kDestinationSteps = {1, 2, 5, 11, 17};

const QStringList kLineTypes = {QStringLiteral("整车"), QStringLiteral("零担"), QStringLiteral("整车、零担")};
const QStringList kFeatures = {QStringLiteral("门到门服务，时效稳定"), QStringLiteral("每日发车，准点到达"),
                               QStringLiteral("专车直达，不中转"),     QStringLiteral("可代收货款，提供保险"),
                               QStringLiteral("全程GPS跟踪"),          QStringLiteral("上门提货，送货上楼")};
const QStringList kRemarks = {QStringLiteral("大件货物请提前一天预约，节假日正常发车。"),
                              QStringLiteral("易碎品需客户自行包装，本线路可提供木架加固服务，费用另计。"),
                              QStringLiteral("冷链货物全程温控记录可查，到达后两小时内通知收货人。"),
                              QStringLiteral("月结客户享受运费九五折，欢迎来电咨询。")};

// Transport types "1" to "7"; ordinary freight most often.
QString domainCode(QRandomGenerator &random)
{
    // Rolls 0–3 give "1" (four in ten); rolls 4–9 give "2" to "7", one in ten each.
    const int roll = random.bounded(10);
    return QString::number(roll < 4 ? 1 : roll - 2);
}

// Drops only a trailing 市; any other name is kept whole.
QString shortCity(const QString &city) { return city.endsWith(u'市') ? city.chopped(1) : city; }

QVariantMap line(const Place &from, const Place &to, const QString &custId, QRandomGenerator &random)
{
    // 1 to 4 days, so the transit time runs from "1-2天" to "4-5天".
    const int days = random.bounded(1, 5);
    QVariantMap row;
    row.insert(QStringLiteral("cust_id"), custId.isEmpty() ? QVariant() : QVariant(custId));
    row.insert(QStringLiteral("line_name"),
               shortCity(from.city) + QStringLiteral("—") + shortCity(to.city) + QStringLiteral("专线"));
    row.insert(QStringLiteral("custom_province"), from.province);
    row.insert(QStringLiteral("custom_city"), from.city);
    row.insert(QStringLiteral("custom_country"), from.district);
    row.insert(QStringLiteral("receiver_province"), to.province);
    row.insert(QStringLiteral("receiver_city"), to.city);
    row.insert(QStringLiteral("receiver_country"), to.district);
    row.insert(QStringLiteral("custom_branch"), shortCity(from.city) + QStringLiteral("分公司"));
    row.insert(QStringLiteral("receiver_branch"), shortCity(to.city) + QStringLiteral("分公司"));
    row.insert(QStringLiteral("line_type"), kLineTypes.at(random.bounded(kLineTypes.size())));
    row.insert(QStringLiteral("line_domain"), domainCode(random));
    row.insert(QStringLiteral("line_feature"), kFeatures.at(random.bounded(kFeatures.size())));
    // The first rate is 25–89 divided by 100, i.e. 0.25 to 0.89 with two decimals; the second is a
    // whole number from 90 to 259.
    row.insert(QStringLiteral("line_rate"), QStringLiteral("重货%1元/公斤，泡货%2元/方")
                                                .arg(QString::number(random.bounded(25, 90) / 100.0, 'f', 2))
                                                .arg(random.bounded(90, 260)));
    // One line in nine has no stated transit time, one in five no remark.
    row.insert(QStringLiteral("line_time"),
               random.bounded(9) == 0 ? QVariant() : QVariant(QStringLiteral("%1-%2天").arg(days).arg(days + 1)));
    row.insert(QStringLiteral("line_transfer"),
               random.bounded(3) == 0 ? QStringLiteral("中转") : QStringLiteral("直达"));
    row.insert(QStringLiteral("remark"),
               random.bounded(5) == 0 ? QVariant() : QVariant(kRemarks.at(random.bounded(kRemarks.size()))));
    // A count from 0 to 2999.
    row.insert(QStringLiteral("concern_count"), random.bounded(0, 3000));
    return row;
}

} // namespace

QList<QVariantMap> demoLines(const QStringList &custIds)
{
    QRandomGenerator random(20261216);
    const QList<Place> &centres = cityCentres();
    QList<QVariantMap> lines;
    for (int i = 0; i < centres.size(); ++i) {
        // Even-indexed centres get all five steps; odd-indexed ones stop before step 17.
        const int count = i % 2 == 0 ? 5 : 4;
        for (int d = 0; d < count; ++d) {
            // The modulo wraps past the end: the last centre with step 1 goes to centre 0.
            const Place &to = centres.at((i + kDestinationSteps.at(d)) % centres.size());
            // With 10 companies, centre 2's lines go to companies 6, 7, 8, 9 and 0. With none,
            // each line has a null cust_id.
            const QString custId = custIds.isEmpty() ? QString() : custIds.at((i * 3 + d) % custIds.size());
            lines << line(centres.at(i), to, custId, random);
        }
    }
    return lines;
}

} // namespace standin
