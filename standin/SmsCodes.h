#pragma once
// Verification codes "sent" by SMS: the stand-in has no SMS gateway, so each message
// is written to its log (and nowhere else). A code is bound to one phone, one purpose and the id it
// was answered with; it expires, is used once, allows a few wrong tries and is void once a newer
// code for the same phone and purpose is out. A phone gets at most one code a minute and ten a
// day, so the tries per code cannot be multiplied. The database keeps only a digest of each code,
// keyed per process: codes do not outlive a restart.
#include <QHash>
#include <QString>

#include <functional>

namespace standin {

class Clock;
class Database;

class SmsCodes
{
public:
    static constexpr int kLifetimeSeconds = 10 * 60;
    static constexpr int kMaxWrongTries = 5;
    static constexpr int kResendSeconds = 60;
    static constexpr int kMaxCodesPerDay = 10;

    struct Issued
    {
        QString codeId;
        QString refusal; // the text to show when no code was sent
    };

    SmsCodes(Database &db, Clock &clock);

    // Issues a new 6-digit code for `phone` and `purpose`, voiding the older ones; refused while the
    // phone's last code is less than a minute old or it had ten codes in the last day.
    Issued issue(const QString &phone, const QString &purpose);
    // Checks `code` for `phone` and `purpose` (by `codeId`, or the latest code when the id
    // is empty) and uses it up; returns "" when accepted, else the refusal text.
    QString consume(const QString &phone, const QString &purpose, const QString &codeId, const QString &code);

    // Writes a text message to the log, as the SMS the stand-in cannot send; it is not stored (a new
    // account's initial password is one).
    void sendText(const QString &phone, const QString &text);
    QString lastCode(const QString &phone) const;
    QString lastText(const QString &phone) const;

    std::function<void(const QString &phone, const QString &code)> onSent;

private:
    QString digest(const QString &codeId, const QString &code) const;
    QString refusalToIssue(const QString &phone) const;

    Database &m_db;
    Clock &m_clock;
    QByteArray m_digestKey;
    QHash<QString, QString> m_lastCodes; // phone -> code, for lastCode()
    QHash<QString, QString> m_lastTexts; // phone -> text, for lastText()
};

} // namespace standin
