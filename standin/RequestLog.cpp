#include "standin/RequestLog.h"

#include "kit/core/Log.h"
#include "kit/core/LogLine.h"
#include "standin/RequestRules.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace standin {
namespace {

const QString kHidden = QStringLiteral("***");

// How the log shows the value of a key, besides the phones and identity numbers it hides in every text.
enum class Shown { AsSent, ByLength, Hidden };

// Kept here rather than handed to kit core: a test runs the app in the same process, whose log keeps to its own keys.
Shown shownAs(const QString &key)
{
    // Phones; positions and the address the position report gives with them; names of people and companies, and
    // the name on a certificate.
    static const QSet<QString> hidden
        = {QStringLiteral("longitude"),       QStringLiteral("car_city"),     QStringLiteral("car_address"),
           QStringLiteral("user_logid"),      QStringLiteral("mobile"),       QStringLiteral("phone"),
           QStringLiteral("car_tel"),         QStringLiteral("cust_mobile"),  QStringLiteral("cust_tel"),
           QStringLiteral("custom_tel"),      QStringLiteral("receiver_tel"), QStringLiteral("branch_tel"),
           QStringLiteral("carrier_account"), QStringLiteral("user_name"),    QStringLiteral("cust_name"),
           QStringLiteral("custom_name"),     QStringLiteral("custom_user"),  QStringLiteral("card_name")};
    // What the user writes freely, naming anybody: shown by its length.
    static const QSet<QString> freeTexts = {QStringLiteral("consult_content"), QStringLiteral("car_remark"),
                                            QStringLiteral("car_instruct"), QStringLiteral("remark")};
    const QString lower = key.toLower();
    if (hidden.contains(lower))
        return Shown::Hidden;
    return freeTexts.contains(lower) ? Shown::ByLength : Shown::AsSent;
}

// `text` with its identity numbers (15 digits, or 17 and a check character) and mobile phone numbers (11 digits
// from 13 to 19, with +86, 0086 or 86 before them or not, full-width digits too) hidden, blanks or dashes allowed
// between their digits.
QString numbersHidden(const QString &text)
{
    static const QRegularExpression identity(
        QStringLiteral("(?<![0-9A-Za-z])[0-9](?:\\s*[0-9]){16}\\s*[0-9Xx](?![0-9A-Za-z])"
                       "|(?<![0-9A-Za-z])[0-9](?:\\s*[0-9]){14}(?![0-9A-Za-z])"));
    static const QRegularExpression mobile(
        QStringLiteral("(?<![0-9０-９])(?:(?:\\+|＋|00)?86[\\s\\-－]*)?[1１][3-9３-９](?:[\\s\\-－]*[0-9０-９]){9}"
                       "(?![0-9０-９])"),
        QRegularExpression::UseUnicodePropertiesOption);
    QString hidden = text;
    return hidden.replace(identity, kHidden).replace(mobile, kHidden);
}

QString lengthOf(const QString &text)
{
    const qsizetype count = characterCount(text);
    return count == 1 ? QStringLiteral("(1 character)") : QStringLiteral("(%1 characters)").arg(count);
}

// `value` as the log shows it under a key whose rule is `rule`, in nested objects and lists too.
QVariant shownValue(const QVariant &value, Shown rule)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        QVariantMap shown;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            const Shown keyRule = std::max(rule, shownAs(it.key()));
            shown.insert(numbersHidden(it.key()),
                         keyRule == Shown::Hidden ? QVariant(kHidden) : shownValue(it.value(), keyRule));
        }
        return shown;
    }
    case QMetaType::QVariantList: {
        QVariantList list = value.toList();
        for (QVariant &item : list)
            item = shownValue(item, rule);
        return list;
    }
    case QMetaType::QString:
        return rule == Shown::ByLength ? lengthOf(value.toString()) : numbersHidden(value.toString());
    case QMetaType::Bool:
    case QMetaType::Nullptr:
    case QMetaType::UnknownType:
        return value;
    default: { // a JSON number: a phone or identity number sent as one is hidden whole
        const QString text = value.toString();
        if (rule == Shown::ByLength)
            return lengthOf(text);
        return numbersHidden(text) == text ? value : QVariant(kHidden);
    }
    }
}

QVariantMap redacted(const QVariantMap &map) { return kit::redactedForLog(shownValue(map, Shown::AsSent).toMap()); }

QByteArray compactJson(const QVariant &value)
{
    return QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact);
}

} // namespace

QVariantMap redactedRequest(const QVariantMap &fields)
{
    QVariantMap shown = fields;
    // A profile edit sends the changed field's value (a phone, say) under `field_value`: shown as that field.
    const QString valueKey = QStringLiteral("field_value");
    const QString named = fields.value(QStringLiteral("field_name")).toString();
    if (shown.contains(valueKey) && !named.isEmpty())
        shown.insert(valueKey, redacted({{named, fields.value(valueKey)}}).first());
    return redacted(shown);
}

QString requestLogLine(const JournalEntry &entry)
{
    return numbersHidden(entry.action) + u' ' + kit::cutLogLine(compactJson(redactedRequest(entry.fields)));
}

QByteArray journalLine(const JournalEntry &entry)
{
    QVariantList files;
    for (const FilePart &file : entry.files)
        files.append(QVariantMap{{QStringLiteral("field"), file.field},
                                 {QStringLiteral("file_name"), file.fileName},
                                 {QStringLiteral("content_type"), file.contentType},
                                 {QStringLiteral("size"), file.data.size()}});
    // A refused request of megabytes would otherwise take megabytes of the journal, each time it came.
    const QVariantMap fields = redactedRequest(entry.fields);
    const QByteArray fieldsJson = compactJson(fields);
    return compactJson(
        QVariantMap{{QStringLiteral("action"), numbersHidden(entry.action)},
                    {QStringLiteral("fields"), fieldsJson.size() <= kJournalFieldsLimit
                                                   ? QVariant(fields)
                                                   : QVariant(kit::cutLogLine(fieldsJson, kJournalFieldsLimit))},
                    {QStringLiteral("files"), shownValue(files, Shown::AsSent)}});
}

QString phoneInLog(const QString &phone) { return QStringLiteral("…%1").arg(phone.right(4)); }

} // namespace standin
