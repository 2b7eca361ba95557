#include "standin/WaybillActions.h"

#include "standin/Accounts.h"
#include "standin/Clock.h"
#include "standin/Database.h"
#include "standin/GoodsQuery.h"
#include "standin/GoodsSeed.h"
#include "standin/Log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace standin {
namespace {

// The offer's keys as the service sends them, in the order of the goods table.
const QStringList &textColumns()
{
    static const QStringList columns = {
        QStringLiteral("order_no"),       QStringLiteral("created_at"),    QStringLiteral("cust_logo"),
        QStringLiteral("cust_name"),      QStringLiteral("cust_tel"),      QStringLiteral("custom_name"),
        QStringLiteral("custom_tel"),     QStringLiteral("custom_city"),   QStringLiteral("custom_address"),
        QStringLiteral("receiver_city"),  QStringLiteral("receiver_address"), QStringLiteral("goods_name"),
        QStringLiteral("goods_type"),     QStringLiteral("goods_variety"), QStringLiteral("order_date01"),
        QStringLiteral("order_date02"),   QStringLiteral("order_jstype"),  QStringLiteral("remark")};
    return columns;
}

const QStringList &numberColumns()
{
    static const QStringList columns = {
        QStringLiteral("distance"),      QStringLiteral("goods_weight"),  QStringLiteral("goods_volume"),
        QStringLiteral("latitude"),      QStringLiteral("longitude"),     QStringLiteral("comment_score"),
        QStringLiteral("comment_count"), QStringLiteral("concern_count")};
    return columns;
}

// Numbers go out as the service writes them, as text; NULL stays null (the app must cope with both).
QVariant wireNumber(const QVariant &stored)
{
    if (stored.isNull())
        return QVariant::fromValue(nullptr);
    return QString::number(stored.toDouble(), 'f', 6).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QVariant wireText(const QVariant &stored)
{
    return stored.isNull() ? QVariant::fromValue(nullptr) : QVariant(stored.toString());
}

QVariantMap offerReply(const QVariantMap &row)
{
    QVariantMap offer;
    for (const QString &column : textColumns())
        offer.insert(column, wireText(row.value(column)));
    for (const QString &column : numberColumns())
        offer.insert(column == QLatin1String("longitude") ? QStringLiteral("logintude") : column,
                     wireNumber(row.value(column)));
    offer.insert(QStringLiteral("cert"), QJsonDocument::fromJson(row.value(QStringLiteral("cert")).toByteArray())
                                             .array()
                                             .toVariantList());
    return offer;
}

QString columnList()
{
    return (textColumns() + numberColumns() + QStringList{QStringLiteral("cert"), QStringLiteral("created_ts")})
        .join(QStringLiteral(", "));
}

} // namespace

WaybillActions::WaybillActions(Services &services)
    : m_services(services)
{
    QStringList columns;
    for (const QString &column : textColumns())
        columns << column + (column == QLatin1String("order_no") ? QStringLiteral(" TEXT NOT NULL UNIQUE")
                                                                  : QStringLiteral(" TEXT"));
    for (const QString &column : numberColumns())
        columns << column + QStringLiteral(" REAL");
    columns << QStringLiteral("cert TEXT NOT NULL DEFAULT '[]'") << QStringLiteral("created_ts INTEGER NOT NULL");
    m_services.db.migrate(QStringLiteral("goods"),
                          {{QStringLiteral("CREATE TABLE goods (seq INTEGER PRIMARY KEY, %1)").arg(columns.join(", "))}});
}

void WaybillActions::install(ActionTable &table)
{
    table.add(QStringLiteral("app_waybill/io_waybill_list"), [this](const ActionRequest &r) { return waybillList(r); });
    table.add(QStringLiteral("app_waybill/io_waybill_detail"),
              [this](const ActionRequest &r) { return waybillDetail(r); });
}

// A guest browses without `account`; an account that names nobody is refused.
ActionResult WaybillActions::waybillList(const ActionRequest &request)
{
    const QString account = request.text(QStringLiteral("account"));
    if (!account.isEmpty() && m_services.accounts.find(account).isEmpty())
        return ActionResult::refused(QStringLiteral("用户不存在，请重新登录"));
    const auto read = GoodsQuery::read(request);
    if (const QString *refusal = std::get_if<QString>(&read))
        return ActionResult::refused(*refusal);
    const GoodsQuery &query = std::get<GoodsQuery>(read);
    QVariantList accepted;
    const qint64 now = m_services.clock.nowSeconds();
    for (const QVariant &row : m_services.db.rows(QStringLiteral("SELECT seq, %1 FROM goods").arg(columnList())))
        if (query.accepts(row.toMap(), now))
            accepted << row;
    query.sort(accepted);
    QVariantList page;
    for (const QVariant &row : query.pageOf(accepted))
        page << offerReply(row.toMap());
    if (page.isEmpty())
        return ActionResult::refused(QStringLiteral("暂无更多货源"));
    return ActionResult::ok(page);
}

ActionResult WaybillActions::waybillDetail(const ActionRequest &request)
{
    const QVariantMap row = m_services.db.row(QStringLiteral("SELECT %1 FROM goods WHERE order_no = ?").arg(columnList()),
                                              {request.text(QStringLiteral("order_no"))});
    if (row.isEmpty())
        return ActionResult::refused(QStringLiteral("货源不存在或已下架"));
    return ActionResult::ok(offerReply(row));
}

void WaybillActions::seedDemo()
{
    if (m_services.db.value(QStringLiteral("SELECT COUNT(*) FROM goods")).toInt() > 0)
        return;
    const QList<QVariantMap> offers = demoOffers(m_services.clock.nowSeconds());
    m_services.db.transaction();
    for (const QVariantMap &offer : offers) {
        QStringList columns;
        QVariantList values;
        for (auto it = offer.cbegin(); it != offer.cend(); ++it) {
            columns << it.key();
            values << it.value();
        }
        m_services.db.exec(QStringLiteral("INSERT INTO goods (%1) VALUES (%2)")
                               .arg(columns.join(", "), QStringList(columns.size(), QStringLiteral("?")).join(", ")),
                           values);
    }
    m_services.db.commit();
    qCInfo(lcStandin).noquote() << "demo cargo offers created:" << offers.size();
}

} // namespace standin
