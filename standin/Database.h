#pragma once
// The stand-in's SQLite store. Every value reaches SQL as a bound parameter; each
// module keeps its own tables under a named schema with its own version.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace standin {

class Database
{
public:
    // An empty path keeps everything in memory.
    explicit Database(const QString &filePath = {});
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Brings schema `name` up to date: step i (a list of statements, run in one
    // transaction) moves it from version i to version i + 1.
    bool migrate(const QString &name, const QList<QStringList> &steps);
    int schemaVersion(const QString &name);

    // Runs one statement with `values` bound in order; false (and a log line) on failure.
    bool exec(const QString &sql, const QVariantList &values = {});
    // The first row of a query as column -> value; empty when there is none.
    QVariantMap row(const QString &sql, const QVariantList &values = {});
    // Every row of a query, each as column -> value.
    QList<QVariantMap> rows(const QString &sql, const QVariantList &values = {});
    // The value of the first column of the first row.
    QVariant value(const QString &sql, const QVariantList &values = {});
    // Hands each row of a query to `visit` as it is read, for a scan too long to hold as maps; false (and a log
    // line) on failure.
    bool forEachRow(const QString &sql, const QVariantList &values,
                    const std::function<void(const QSqlQuery &)> &visit);
    // Runs one statement, prepared once, for each list of values; false (and a log line) at the first failure.
    bool execEach(const QString &sql, const QList<QVariantList> &valueLists);

    // A deterministic SQL function `name` of `arity` numbers (NULL reads as 0) giving a number, for this
    // connection; false when the driver gives no SQLite handle.
    using NumberFunction = double (*)(const double *arguments);
    bool defineFunction(const char *name, int arity, NumberFunction function);

    bool transaction();
    bool commit();
    void rollback();

private:
    std::optional<QSqlQuery> run(const QString &sql, const QVariantList &values);

    QString m_connectionName;
};

} // namespace standin
