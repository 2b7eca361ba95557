#include "standin/Database.h"

#include "kit/core/FileLocations.h"
#include "standin/Log.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlRecord>

namespace standin {
namespace {

QString newConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("lumetra-standin-%1").arg(counter.fetchAndAddRelaxed(1));
}

QVariantMap recordToMap(const QSqlQuery &query)
{
    QVariantMap map;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        map.insert(record.fieldName(i), query.value(i));
    return map;
}

} // namespace

Database::Database(const QString &filePath) : m_connectionName(newConnectionName())
{
    // Password digests and profiles: the owner's only. SQLite gives its journal files the
    // database file's permissions.
    if (!filePath.isEmpty() && !kit::makeOwnerOnlyFile(filePath))
        qCWarning(lcStandin) << "the database could not be made private to its owner:" << filePath;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(filePath.isEmpty() ? QStringLiteral(":memory:") : filePath);
    if (!db.open()) {
        qCCritical(lcStandin) << "cannot open the database" << filePath << db.lastError().text();
        return;
    }
    exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS schema_versions (name TEXT PRIMARY KEY, version INTEGER NOT NULL)"));
}

Database::~Database()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

int Database::schemaVersion(const QString &name)
{
    return value(QStringLiteral("SELECT version FROM schema_versions WHERE name = ?"), {name}).toInt();
}

bool Database::migrate(const QString &name, const QList<QStringList> &steps)
{
    for (int version = schemaVersion(name); version < steps.size(); ++version) {
        transaction();
        bool ok = true;
        for (const QString &statement : steps.at(version))
            ok = ok && exec(statement);
        ok = ok
             && exec(QStringLiteral("INSERT OR REPLACE INTO schema_versions (name, version) VALUES (?, ?)"),
                     {name, version + 1});
        if (!ok) {
            rollback();
            qCCritical(lcStandin) << "migration of" << name << "to version" << version + 1 << "failed";
            return false;
        }
        commit();
    }
    return true;
}

std::optional<QSqlQuery> Database::run(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!query.prepare(sql)) {
        qCWarning(lcStandin) << "SQL prepare failed:" << sql << query.lastError().text();
        return std::nullopt;
    }
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec()) {
        qCWarning(lcStandin) << "SQL failed:" << sql << query.lastError().text();
        return std::nullopt;
    }
    return query;
}

bool Database::exec(const QString &sql, const QVariantList &values) { return run(sql, values).has_value(); }

QVariantMap Database::row(const QString &sql, const QVariantList &values)
{
    auto query = run(sql, values);
    return query && query->next() ? recordToMap(*query) : QVariantMap();
}

QList<QVariantMap> Database::rows(const QString &sql, const QVariantList &values)
{
    QList<QVariantMap> found;
    auto query = run(sql, values);
    while (query && query->next())
        found.append(recordToMap(*query));
    return found;
}

QVariant Database::value(const QString &sql, const QVariantList &values)
{
    auto query = run(sql, values);
    return query && query->next() ? query->value(0) : QVariant();
}

bool Database::transaction() { return QSqlDatabase::database(m_connectionName, false).transaction(); }

bool Database::commit() { return QSqlDatabase::database(m_connectionName, false).commit(); }

void Database::rollback() { QSqlDatabase::database(m_connectionName, false).rollback(); }

} // namespace standin
