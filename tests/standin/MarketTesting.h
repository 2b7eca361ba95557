#pragma once
// What the stand-in's market tests (cargo and vehicle offers) read alike: the rows of a page, a number of a row
// sent as text, and a request standing at the demo position.
#include "StandinClient.h"
#include "standin/DemoMaker.h"

#include <QList>
#include <QVariantMap>

namespace markettesting {

using Rows = QList<QVariantMap>;

inline double number(const QVariantMap &row, const char *key)
{
    return row.value(QLatin1String(key)).toString().toDouble();
}

inline QVariantMap withDemoPosition(QVariantMap fields)
{
    fields.insert(QStringLiteral("latitude"), QString::number(standin::kDemoLatitude, 'f', 6));
    fields.insert(QStringLiteral("logintude"), QString::number(standin::kDemoLongitude, 'f', 6));
    return fields;
}

inline Rows rowsOf(const HttpResult &reply)
{
    Rows rows;
    for (const QVariant &row : reply.result().toList())
        rows << row.toMap();
    return rows;
}

} // namespace markettesting
