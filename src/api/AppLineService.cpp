/*
 * Posts the app_line actions: a page of the line list, one line's detail, and the count of lines
 * per region at three depths. The list body is built in steps: the account if non-null, the page
 * under line_id, the sort field once one was chosen, then the filter through writeFilter.
 */
#include "api/AppLineService.h"

#include "api/MarketListKeys.h"

namespace api::app_line {

namespace {

const QString kLineNum = QStringLiteral("app_line/io_line_num");
constexpr QLatin1String kLineId("line_id");
const QString kProvince = QStringLiteral("province");
const QString kCity = QStringLiteral("city");

void writeFilter(QVariantMap &body, const LineFilter &filter)
{
    // Region parts map by position onto province, city and county. With fewer parts fewer keys are
    // sent: ["A","B"] sends only province and city. Parts beyond the third are not sent.
    const QStringList keys{kProvince, kCity, QStringLiteral("county")};
    for (qsizetype i = 0; i < keys.size() && i < filter.region.size(); ++i)
        body.insert(keys.at(i), filter.region.at(i));
    insertPresent(body, {{QLatin1String("line_domain"), filter.line_domain}});
    // A cert list that is set is sent even when empty, unlike the vehicle filter's cert.
    if (filter.cert)
        body.insert(QStringLiteral("cert"), *filter.cert);
}

} // namespace

QVariantMap io_line_list(const ListParams &params, Answered answered, Failed failed)
{
    QVariantMap body;
    insertPresent(body, {{QLatin1String("account"), params.account}});
    writeListPage(body, kLineId, params.page);
    if (params.sortField)
        body.insert(QStringLiteral("sort_field"), *params.sortField);
    writeFilter(body, params.filter);
    return post(QStringLiteral("app_line/io_line_list"), body, std::move(answered), std::move(failed));
}

QVariantMap io_line_detail(const QString &lineId, Answered answered, Failed failed)
{
    return post(QStringLiteral("app_line/io_line_detail"), {{kLineId, lineId}}, std::move(answered), std::move(failed));
}

// The three overloads choose the depth by the keys they send: none for provinces, the province for
// its cities, and the province and city for that city's counties.
QVariantMap io_line_num(Answered answered, Failed failed)
{
    return post(kLineNum, {}, std::move(answered), std::move(failed));
}

QVariantMap io_line_num(const QString &province, Answered answered, Failed failed)
{
    return post(kLineNum, {{kProvince, province}}, std::move(answered), std::move(failed));
}

QVariantMap io_line_num(const QString &province, const QString &city, Answered answered, Failed failed)
{
    return post(kLineNum, {{kProvince, province}, {kCity, city}}, std::move(answered), std::move(failed));
}

} // namespace api::app_line
