/*
 * Serves the three app_line actions over the lines table joined with companies, and owns that
 * table's schema and demo rows. The constructor migrates the schema, install registers the actions
 * by name, and seedDemo fills an empty table from demoLines. lineList and lineDetail both select
 * kLineColumns and pass each row through lineReply, which turns ids and counts into text, the logo
 * into a URL, and adds the company's certificates with one query per row. Request values are
 * always bound as parameters; only the fixed column names and orders below are spliced into SQL.
 */
#include "standin/LineActions.h"

#include "standin/Database.h"
#include "standin/LineSeed.h"
#include "standin/Log.h"
#include "standin/MarketRows.h"
#include "standin/Paging.h"
#include "standin/UploadStore.h"

namespace standin {
namespace {

// Refusal text for a page with no lines or an unknown line.
const QString kNoData = QStringLiteral("暂无数据");
// readPage and rowsOfPage count pages in this many lines.
constexpr int kPageSize = 10;

// The qualification codes of the list's filter and the certificate each stands for.
const QMap<QString, QString> &certOfCode()
{
    // A code outside these three makes certsAskedFor fail, and lineList then refuses the request
    // instead of ignoring the filter.
    static const QMap<QString, QString> certs = {{QStringLiteral("1"), QStringLiteral("cash_insure")},
                                                 {QStringLiteral("2"), QStringLiteral("company_auto")},
                                                 {QStringLiteral("3"), QStringLiteral("cash_online")}};
    return certs;
}

// The orders of `sort_field`, newest line first on ties; the smart order is the lines' own order.
const QMap<QString, QString> &orderOfSortField()
{
    // These strings are spliced into ORDER BY, so lineList checks the key first. An absent or
    // empty sort_field picks the empty key, which sorts by line_id ascending. The CAST makes
    // scores compare as numbers; compared as text, "9.5" would come before "10" in a descending
    // sort.
    static const QMap<QString, QString> orders
        = {{QStringLiteral(""), QStringLiteral("l.line_id")},
           {QStringLiteral("line_id"), QStringLiteral("l.line_id DESC")},
           {QStringLiteral("comment_score"), QStringLiteral("CAST(c.comment_score AS REAL) DESC, l.line_id DESC")},
           {QStringLiteral("concern_count"), QStringLiteral("l.concern_count DESC, l.line_id DESC")}};
    return orders;
}

// Shared by list and detail. cust_id comes out as line_company, which lineReply and lineDetail use
// to look up certificates and branches. The LEFT JOIN keeps lines with no company or an unknown
// one; their company columns are then null.
const QString kLineColumns = QStringLiteral(
    "l.line_id, l.cust_id AS line_company, l.line_name, l.custom_province, l.custom_city, l.custom_country,"
    " l.receiver_province, l.receiver_city, l.receiver_country, l.custom_branch, l.receiver_branch, l.line_type,"
    " l.line_domain, l.line_feature, l.line_rate, l.line_time, l.line_transfer, l.remark, l.concern_count,"
    " c.cust_logo, c.cust_name, c.cust_regadd, c.cust_tel, c.comment_count, c.comment_score"
    " FROM lines l LEFT JOIN companies c ON c.cust_id = l.cust_id");

// This order sets both the INSERT's column list and the order seedDemo binds values in. line_id is
// left out, so SQLite numbers the rows in insert order.
const QStringList kSeedColumns
    = {QStringLiteral("cust_id"),         QStringLiteral("line_name"),        QStringLiteral("custom_province"),
       QStringLiteral("custom_city"),     QStringLiteral("custom_country"),   QStringLiteral("receiver_province"),
       QStringLiteral("receiver_city"),   QStringLiteral("receiver_country"), QStringLiteral("custom_branch"),
       QStringLiteral("receiver_branch"), QStringLiteral("line_type"),        QStringLiteral("line_domain"),
       QStringLiteral("line_feature"),    QStringLiteral("line_rate"),        QStringLiteral("line_time"),
       QStringLiteral("line_transfer"),   QStringLiteral("remark"),           QStringLiteral("concern_count")};

// The qualification codes asked for (an array, or one code as text); nothing when one is unknown.
std::optional<QStringList> certsAskedFor(const QVariant &codes)
{
    // A missing field gives an empty list, and so no certificate filter. Duplicate codes only
    // repeat an EXISTS clause and do not change the result.
    QStringList certs;
    for (const QString &code : codes.toStringList()) {
        // One unknown code discards the whole list: ["1","9"] gives nullopt, not ["cash_insure"].
        if (!certOfCode().contains(code))
            return std::nullopt;
        certs << certOfCode().value(code);
    }
    return certs;
}

} // namespace

LineActions::LineActions(Services &services) : m_services(services)
{
    // Both schema steps index the start province and city, the columns that lineNum and lineList
    // filter on.
    m_services.db.migrate(QStringLiteral("lines"),
                          {{QStringLiteral("CREATE TABLE lines (line_id INTEGER PRIMARY KEY,"
                                           " custom_province TEXT NOT NULL, custom_city TEXT NOT NULL,"
                                           " custom_country TEXT NOT NULL, receiver_province TEXT NOT NULL,"
                                           " receiver_city TEXT NOT NULL, receiver_country TEXT NOT NULL)"),
                            QStringLiteral("CREATE INDEX lines_start ON lines (custom_province, custom_city)")},
                           // Lines now belong to a company and describe their service; the earlier demo lines,
                           // which had neither, are dropped and seeded anew.
                           {QStringLiteral("DROP TABLE lines"),
                            QStringLiteral("CREATE TABLE lines (line_id INTEGER PRIMARY KEY, cust_id TEXT,"
                                           " line_name TEXT, custom_province TEXT NOT NULL,"
                                           " custom_city TEXT NOT NULL, custom_country TEXT NOT NULL,"
                                           " receiver_province TEXT NOT NULL, receiver_city TEXT NOT NULL,"
                                           " receiver_country TEXT NOT NULL, custom_branch TEXT, receiver_branch TEXT,"
                                           " line_type TEXT, line_domain TEXT, line_feature TEXT, line_rate TEXT,"
                                           " line_time TEXT, line_transfer TEXT, remark TEXT,"
                                           " concern_count INTEGER NOT NULL DEFAULT 0)"),
                            QStringLiteral("CREATE INDEX lines_start ON lines (custom_province, custom_city)")}});
}

void LineActions::install(ActionTable &table)
{
    // Each lambda captures this, so the table must not call these handlers after this object is
    // gone.
    table.add(QStringLiteral("app_line/io_line_num"), [this](const ActionRequest &r) { return lineNum(r); });
    table.add(QStringLiteral("app_line/io_line_list"), [this](const ActionRequest &r) { return lineList(r); });
    table.add(QStringLiteral("app_line/io_line_detail"), [this](const ActionRequest &r) { return lineDetail(r); });
}

// No key: the provinces; `province`: its cities; `province` and `city`: that city's counties.
ActionResult LineActions::lineNum(const ActionRequest &request)
{
    // Only the keys' presence is checked. A city key sent empty still picks the county query, with
    // city = ''.
    const bool byCity = request.fields.contains(QStringLiteral("city"));
    const bool byProvince = byCity || request.fields.contains(QStringLiteral("province"));
    QString sql;
    QVariantList values;
    if (byCity) {
        sql = QStringLiteral("SELECT custom_country AS wall, COUNT(*) AS num FROM lines"
                             " WHERE custom_province = ? AND custom_city = ? GROUP BY custom_country");
        values = {request.text(QStringLiteral("province")), request.text(QStringLiteral("city"))};
    } else if (byProvince) {
        sql = QStringLiteral("SELECT custom_city AS wall, COUNT(*) AS num FROM lines"
                             " WHERE custom_province = ? GROUP BY custom_city");
        values = {request.text(QStringLiteral("province"))};
    } else {
        sql = QStringLiteral("SELECT custom_province AS wall, COUNT(*) AS num FROM lines GROUP BY custom_province");
    }
    QVariantList regions;
    // Equal counts are ordered by region name, so the order stays the same between calls; e.g. two
    // cities with 3 lines each come in name order.
    for (QVariantMap region : m_services.db.rows(sql + QStringLiteral(" ORDER BY num DESC, wall"), values)) {
        region.insert(QStringLiteral("num"), wireText(region.value(QStringLiteral("num"))));
        regions << region;
    }
    // An unknown region gives no rows, and so a refusal rather than an empty list.
    if (regions.isEmpty())
        return ActionResult::refused(QStringLiteral("暂无数据"));
    return ActionResult::ok(regions);
}

// Ten lines a page, filtered by start region, transport type and the company's certificates, in the order of
// `sort_field`; "next" with a `line_id` asks for the lines after that one, else `page` counts from 1.
// A page past the end is the text "暂无数据".
ActionResult LineActions::lineList(const ActionRequest &request)
{
    // The sort check comes first, then certificates, then the page, so a request wrong in several
    // ways gets the sort message.
    const QString sortField = request.text(QStringLiteral("sort_field"));
    if (!orderOfSortField().contains(sortField))
        return ActionResult::refused(QStringLiteral("排序方式有误"));
    const std::optional<QStringList> certs = certsAskedFor(request.fields.value(QStringLiteral("cert")));
    if (!certs)
        return ActionResult::refused(QStringLiteral("资质有误"));
    const std::optional<Page> asked = readPage(request, kPageSize);
    if (!asked)
        return ActionResult::refused(badPageMessage());
    // " WHERE 1" lets every filter be appended as " AND …" without tracking which one comes first.
    QString where = QStringLiteral(" WHERE 1");
    QVariantList values;
    const QList<std::pair<QString, QString>> filters
        = {{QStringLiteral("province"), QStringLiteral("l.custom_province")},
           {QStringLiteral("city"), QStringLiteral("l.custom_city")},
           {QStringLiteral("county"), QStringLiteral("l.custom_country")},
           {QStringLiteral("line_domain"), QStringLiteral("l.line_domain")}};
    for (const auto &[key, column] : filters) {
        // An empty or absent key adds no filter, so province "" means every province.
        if (request.text(key).isEmpty())
            continue;
        where += QStringLiteral(" AND %1 = ?").arg(column);
        values << request.text(key);
    }
    // There is one EXISTS per certificate, so a company must hold every certificate asked for.
    // With cert ["1","3"], only lines whose company has both cash_insure and cash_online remain.
    // Lines without a company never match once any certificate is asked for.
    for (const QString &cert : *certs) {
        where += QStringLiteral(" AND EXISTS (SELECT 1 FROM company_certs cc WHERE cc.cust_id = l.cust_id"
                                " AND cc.cust_cert_name = ?)");
        values << cert;
    }
    // Every matching line is fetched and paged in memory. Only the lines on the page then go
    // through lineReply and its certificate query.
    const QList<QVariantMap> rows
        = m_services.db.rows(QStringLiteral("SELECT ") + kLineColumns + where + QStringLiteral(" ORDER BY ")
                                 + orderOfSortField().value(sortField),
                             values);
    const QString cursor = request.text(QStringLiteral("line_id"));
    const QList<QVariantMap> rowsAsked
        = request.text(QStringLiteral("action")) == QLatin1String("next") ? rowsOfPage<QVariantMap>(
              rows, *asked,
              [&](const QVariantMap &row) { return row.value(QStringLiteral("line_id")).toString() == cursor; })
                                                                          : rowsOfPage(rows, *asked);
    QVariantList page;
    for (QVariantMap row : rowsAsked) {
        row.remove(QStringLiteral("remark")); // the detail's only
        page << lineReply(request, row);
    }
    if (page.isEmpty())
        return ActionResult::refused(kNoData);
    return ActionResult::ok(page);
}

// The line with its company's name and logo, and the company's branches.
ActionResult LineActions::lineDetail(const ActionRequest &request)
{
    const QVariantMap row
        = m_services.db.row(QStringLiteral("SELECT ") + kLineColumns + QStringLiteral(" WHERE l.line_id = ?"),
                            {request.text(QStringLiteral("line_id"))});
    // An unknown or empty line_id finds no row and is refused.
    if (row.isEmpty())
        return ActionResult::refused(kNoData);
    QVariantList branches;
    // Branches come in insertion order. A line without a company binds null, which equals nothing
    // in SQL, so its branch list is empty.
    const QList<QVariantMap> branchRows = m_services.db.rows(
        QStringLiteral("SELECT branch_name, branch_leader, branch_tel, branch_city, branch_add FROM branches"
                       " WHERE cust_id = ? ORDER BY id"),
        {row.value(QStringLiteral("line_company"))});
    for (const QVariantMap &branch : branchRows)
        branches << branch;
    return ActionResult::ok(
        QVariantMap{{QStringLiteral("line"), lineReply(request, row)}, {QStringLiteral("branch"), branches}});
}

// The line's keys as the service sends them: the key, the company's score and the counts as text, the logo
// as a URL and the company's certificates as `cert`.
QVariantMap LineActions::lineReply(const ActionRequest &request, QVariantMap row) const
{
    // The integer key goes out as text, e.g. 12 becomes "12".
    row.insert(QStringLiteral("line_id"), row.value(QStringLiteral("line_id")).toString());
    for (const QString &count : {QStringLiteral("concern_count"), QStringLiteral("comment_count")})
        row.insert(count, wireText(row.value(count)));
    // An empty or null logo stays null instead of becoming a bare base URL.
    const QString logo = row.value(QStringLiteral("cust_logo")).toString();
    row.insert(QStringLiteral("cust_logo"),
               logo.isEmpty() ? QVariant() : QVariant(UploadStore::urlFor(request.baseUrl, logo).toString()));
    QVariantList certs;
    // One query per line, in position order; a line without a company gets an empty list.
    const QList<QVariantMap> certRows = m_services.db.rows(
        QStringLiteral("SELECT cust_cert_name FROM company_certs WHERE cust_id = ? ORDER BY position"),
        {row.value(QStringLiteral("line_company"))});
    for (const QVariantMap &cert : certRows)
        certs << cert;
    // cert is a list of maps, each holding cust_cert_name, not a list of plain strings.
    row.insert(QStringLiteral("cert"), certs);
    return row;
}

// The demo lines, run by the recommended companies.
void LineActions::seedDemo()
{
    // Seeds only an empty table, so lines already stored survive a restart unchanged.
    if (m_services.db.value(QStringLiteral("SELECT COUNT(*) FROM lines")).toInt() > 0)
        return;
    QStringList custIds;
    // Rank order gives demoLines the same company list every time, so the same lines go to the
    // same companies.
    for (const QVariantMap &company : m_services.db.rows(QStringLiteral("SELECT cust_id FROM companies ORDER BY rank")))
        custIds << company.value(QStringLiteral("cust_id")).toString();
    const QList<QVariantMap> lines = demoLines(custIds);
    // One "?" per seed column, e.g. 18 columns give 18 placeholders in the same order as the bound
    // values.
    const QString insert = QStringLiteral("INSERT INTO lines (%1) VALUES (%2)")
                               .arg(kSeedColumns.join(QStringLiteral(", ")),
                                    QStringList(kSeedColumns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    // All inserts run inside one transaction, committed after the last row.
    m_services.db.transaction();
    for (const QVariantMap &line : lines) {
        QVariantList values;
        for (const QString &column : kSeedColumns)
            values << line.value(column);
        m_services.db.exec(insert, values);
    }
    m_services.db.commit();
    qCInfo(lcStandin).noquote() << "demo lines created:" << lines.size();
}

} // namespace standin
