#pragma once
// How the market modules (cargo and vehicle offers) keep their rows and send them: a table of text, number and
// JSON-array columns, filled once with demo rows, and each value written as the service writes it.
#include <QStringList>
#include <QVariantMap>

namespace standin {

class Database;

// An index of a market table: the end of its name ("<table>_<name>") and its column list, expressions included.
struct TableIndex
{
    QString name;
    QString columns;
};

// The columns of a market table: texts (the first is the offer's unique key), numbers (REAL), JSON arrays of
// texts, and the creation time `created_ts` (seconds) that dates and sorts the offers.
struct MarketColumns
{
    QStringList texts;
    QStringList numbers;
    QStringList arrays;

    // Creates `table` (with a `seq` that orders ties) the first time, then its `indexes`.
    void createTable(Database &db, const QString &table, const QList<TableIndex> &indexes) const;
    // Every column, for a SELECT.
    QString selectList() const;
};

// Numbers go out as the service writes them, as text without trailing zeros; NULL stays null (the app must
// cope with both).
QVariant wireNumber(const QVariant &stored);
QVariant wireText(const QVariant &stored);
// A column holding a JSON array of texts, as a list.
QVariantList wireArray(const QVariant &stored);
// `texts` as the JSON array a column stores.
QString storedArray(const QStringList &texts);

// Whether `table` holds any row.
bool hasRows(Database &db, const QString &table);
// Inserts `rows` (column -> value) into `table` in one transaction, preparing the statement once for each run of
// rows with the same columns.
void insertRows(Database &db, const QString &table, const QList<QVariantMap> &rows);

} // namespace standin
