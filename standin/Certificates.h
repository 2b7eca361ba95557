#pragma once
// The users' certificates (identity card, driving licence, vehicle licence, vehicle head photo): one record per
// user and kind, its photo among the uploads, its review state as display text.
#include <QUrl>
#include <QVariantMap>

namespace standin {

class Database;

class Certificates
{
public:
    explicit Certificates(Database &db);

    // The cert_name of an upload's cust_cert_id ("1" to "4"); "" for any other.
    static QString certNameOf(const QString &custCertId);

    // Keeps `userNo`'s certificate of `certName`, replacing the one before, with its photo's upload name.
    bool store(const QString &userNo, const QString &certName, const QString &cardName, const QString &cardNo,
               const QString &imageName, const QString &status);
    // The user's records in kind order: cert_name, card_name, card_no, img (an URL under `baseUrl`), status.
    QVariantList recordsOf(const QString &userNo, const QUrl &baseUrl);
    bool hasAny(const QString &userNo);

private:
    Database &m_db;
};

} // namespace standin
