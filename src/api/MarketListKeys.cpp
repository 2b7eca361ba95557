#include "api/MarketListKeys.h"

namespace api {

void writeListPage(QVariantMap &params, const ListPageKeys &keys, int page, bool nextPage, const QString &cursor)
{
    params.insert(keys.page, QString::number(page));
    if (!nextPage) {
        params.remove(keys.action);
        params.remove(keys.cursor);
        return;
    }
    if (cursor.isEmpty())
        params.remove(keys.cursor);
    else
        params.insert(keys.cursor, cursor);
    params.insert(keys.action, keys.nextPage);
}

} // namespace api
