#pragma once
// User accounts: login id (the phone number), type, name, salted password hash and
// the profile shown by io_user_info. Shared by every module that checks a user_no.
#include <QHostAddress>
#include <QSet>
#include <QVariantMap>

namespace standin {

class Clock;
class Database;

class Accounts
{
public:
    Accounts(Database &db, Clock &clock);

    // Profile keys besides user_logid, user_type and user_name that an account keeps.
    static const QStringList &profileKeys();

    // Creates an account from `profile` (user_logid and user_type required); returns its
    // user_no, or "" when the login id is taken or missing.
    QString create(const QVariantMap &profile, const QString &password);
    // The account row (user_id, user_no, user_logid, user_type, user_name, ...); empty when unknown.
    QVariantMap findByLogin(const QString &logid);
    QVariantMap find(const QString &userNo);
    // The account of `userNo` when it exists and has type `userType`.
    QVariantMap findTyped(const QString &userNo, const QString &userType);

    static constexpr int kMaxWrongPasswords = 5;
    static constexpr int kLockSeconds = 10 * 60; // also the span in which wrong passwords count

    enum class LoginCheck { Accepted, WrongPassword, LockedOut };
    // A login's password check: the fifth wrong password within ten minutes locks the account's
    // logins for ten minutes, the right one as well.
    LoginCheck checkLogin(const QVariantMap &account, const QString &password);
    bool checkPassword(const QVariantMap &account, const QString &password);
    // Also lifts a login lock: whoever proved the phone may log in with the new password.
    void setPassword(const QString &userNo, const QString &password);

    // user_id, user_logid, user_name and every profile key (absent ones as "") of an account row.
    static QVariantMap profile(const QVariantMap &account);
    // Changes the named profile keys (user_name included); other keys are ignored.
    void updateProfile(const QString &userNo, const QVariantMap &changes);

    // Who logged in last and from where; a request from elsewhere is then answered code 4.
    void recordLogin(const QString &userNo, const QHostAddress &peer);
    static bool loggedInElsewhere(const QVariantMap &account, const QHostAddress &peer);
    void setPushKey(const QString &userNo, const QString &pushKey);

private:
    QByteArray verificationCacheKey(const QString &stored, const QString &password) const;

    Database &m_db;
    Clock &m_clock;
    // Keyed digests of (hash, password) pairs verified before, so that repeated logins
    // skip the deliberately slow key derivation. The key is random per process.
    QByteArray m_cacheSecret;
    QSet<QByteArray> m_verified;
};

} // namespace standin
