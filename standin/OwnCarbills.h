#pragma once
// The drivers' own vehicle offers (车源) with their review state: "0" waiting for review, "1" a new offer that
// was approved, "-1" rejected, "2" expired. Each belongs to the account that published it; the table keeps
// one column per key of the service's offer record.
#include <QStringList>
#include <QVariantList>

namespace standin {

class Database;

// The table of the offers, with a column `user_no` (the owner) and one text column per record key.
extern const QString kOwnCarbillsTable;
// The keys of one offer as the service sends it.
const QStringList &ownCarbillKeys();
// Creates the table the first time.
void createOwnCarbills(Database &db);
// `limit` offers of `userNo` from `offset`, newest first, each with every key (null where nothing is stored).
QVariantList ownCarbillPage(Database &db, const QString &userNo, qint64 limit, qint64 offset);
// Twelve offers of the demo driver in the four states, from his `profile`; nothing when he has some.
void seedOwnCarbills(Database &db, const QVariantMap &profile, qint64 nowSeconds);

} // namespace standin
