#include "standin/MarketRows.h"

#include "standin/Database.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace standin {

void MarketColumns::createTable(Database &db, const QString &table) const
{
    QStringList columns;
    for (const QString &column : texts)
        columns << column
                       + (column == texts.first() ? QStringLiteral(" TEXT NOT NULL UNIQUE") : QStringLiteral(" TEXT"));
    for (const QString &column : numbers)
        columns << column + QStringLiteral(" REAL");
    for (const QString &column : arrays)
        columns << column + QStringLiteral(" TEXT NOT NULL DEFAULT '[]'");
    columns << QStringLiteral("created_ts INTEGER NOT NULL");
    db.migrate(table,
               {{QStringLiteral("CREATE TABLE %1 (seq INTEGER PRIMARY KEY, %2)").arg(table, columns.join(", "))}});
}

QString MarketColumns::selectList() const
{
    return QStringLiteral("seq, ")
           + (texts + numbers + arrays + QStringList{QStringLiteral("created_ts")}).join(QStringLiteral(", "));
}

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

QVariantList wireArray(const QVariant &stored)
{
    return QJsonDocument::fromJson(stored.toByteArray()).array().toVariantList();
}

QString storedArray(const QStringList &texts)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
}

void insertRows(Database &db, const QString &table, const QList<QVariantMap> &rows)
{
    db.transaction();
    for (const QVariantMap &row : rows) {
        QStringList columns;
        QVariantList values;
        for (auto it = row.cbegin(); it != row.cend(); ++it) {
            columns << it.key();
            values << it.value();
        }
        db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(table, columns.join(", "), QStringList(columns.size(), QStringLiteral("?")).join(", ")),
                values);
    }
    db.commit();
}

} // namespace standin
