#include "standin/LineActions.h"

#include "standin/Database.h"
#include "standin/Geocoder.h"
#include "standin/Log.h"

namespace standin {

LineActions::LineActions(Services &services)
    : m_services(services)
{
    m_services.db.migrate(QStringLiteral("lines"),
                          {{QStringLiteral("CREATE TABLE lines (line_id INTEGER PRIMARY KEY,"
                                           " custom_province TEXT NOT NULL, custom_city TEXT NOT NULL,"
                                           " custom_country TEXT NOT NULL, receiver_province TEXT NOT NULL,"
                                           " receiver_city TEXT NOT NULL, receiver_country TEXT NOT NULL)"),
                            QStringLiteral("CREATE INDEX lines_start ON lines (custom_province, custom_city)")}});
}

void LineActions::install(ActionTable &table)
{
    table.add(QStringLiteral("app_line/io_line_num"), [this](const ActionRequest &r) { return lineNum(r); });
}

// No key: the provinces; `province`: its cities; `province` and `city`: that city's counties.
ActionResult LineActions::lineNum(const ActionRequest &request)
{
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
    for (const QVariantMap &region : m_services.db.rows(sql + QStringLiteral(" ORDER BY num DESC, wall"), values))
        regions << region;
    if (regions.isEmpty())
        return ActionResult::refused(QStringLiteral("暂无数据"));
    return ActionResult::ok(regions);
}

// Lines from each city centre of the geocoder's table to the next two.
void LineActions::seedDemo()
{
    if (m_services.db.value(QStringLiteral("SELECT COUNT(*) FROM lines")).toInt() > 0)
        return;
    const QList<Place> &centres = cityCentres();
    for (int i = 0; i < centres.size(); ++i) {
        for (int step = 1; step <= 2; ++step) {
            const Place &from = centres.at(i);
            const Place &to = centres.at((i + step) % centres.size());
            m_services.db.exec(QStringLiteral("INSERT INTO lines (custom_province, custom_city, custom_country,"
                                              " receiver_province, receiver_city, receiver_country)"
                                              " VALUES (?, ?, ?, ?, ?, ?)"),
                               {from.province, from.city, from.district, to.province, to.city, to.district});
        }
    }
    qCInfo(lcStandin).noquote() << "demo lines created:" << centres.size() * 2;
}

} // namespace standin
