/*
 * Writes the keys shared by the market list requests into a QVariantMap: the page and cursor, the
 * asker, the position, the sort and radius, and the filter entries that were chosen.
 */
#include "api/MarketListKeys.h"

namespace api {

namespace {

// QString::number ignores the locale: a German or French system still sends "30.270000".
QString sixDecimals(double degrees) { return QString::number(degrees, 'f', 6); }

} // namespace

void writeListPage(QVariantMap &body, QLatin1String cursorKey, const ListPage &page)
{
    body.insert(QStringLiteral("page"), QString::number(page.number));
    // Page 1, and also 0 or any negative number, gets only page. Page 3 with cursor "C" adds the
    // cursor under cursorKey and action "next"; with an empty cursor it adds only the action.
    if (page.number <= 1)
        return;
    if (!page.cursor.isEmpty())
        body.insert(cursorKey, page.cursor);
    body.insert(QStringLiteral("action"), QStringLiteral("next"));
}

QVariantMap nearbyListBody(QLatin1String cursorKey, const NearbyList &list)
{
    QVariantMap body;
    if (!list.account.isEmpty())
        body.insert(QStringLiteral("account"), list.account);
    writeListPage(body, cursorKey, list.page);
    if (list.position) {
        // Both coordinates go through sixDecimals, e.g. 30.27 becomes "30.270000".
        body.insert(QStringLiteral("latitude"), sixDecimals(list.position->latitude));
        body.insert(QStringLiteral("logintude"), sixDecimals(list.position->longitude));
    }
    if (list.sortField)
        body.insert(QStringLiteral("sort_field"), *list.sortField);
    if (list.distance)
        body.insert(QStringLiteral("distance"), *list.distance);
    return body;
}

void insertPresent(QVariantMap &body, std::initializer_list<std::pair<QLatin1String, QString>> entries)
{
    for (const auto &[key, value] : entries) {
        if (!value.isNull())
            body.insert(key, value);
    }
}

} // namespace api
