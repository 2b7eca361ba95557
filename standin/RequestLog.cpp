#include "standin/RequestLog.h"

#include "kit/core/Log.h"
#include "kit/core/LogLine.h"
#include "standin/HiddenNumbers.h"
#include "standin/RequestRules.h"

#include <QJsonDocument>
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

// A free text's characters are counted this far: one of megabytes is not walked to its end.
constexpr qsizetype kMostCountedUnits = kJournalFieldsLimit;

// What a line can still show of a request, and whether something was left out for want of it. It counts at most
// the bytes of JSON an item takes (its UTF-16 units shown, and one for the quotes, colon or comma around it): a
// text is cut to what is left before its numbers are looked for, and a list of a million empty texts is not walked
// to its end either.
struct Room
{
    qsizetype left;
    bool cut = false;

    void take(qsizetype units) { left -= units + 1; }
    // Whether the next item is left out, the room being used up; the line is then a cut one.
    bool leavesOut()
    {
        cut = cut || left <= 0;
        return left <= 0;
    }
};

// The first `units` of `text`, a surrogate pair kept whole.
QString head(const QString &text, qsizetype units)
{
    if (text.size() <= units)
        return text;
    if (units > 0 && text.at(units - 1).isHighSurrogate())
        --units;
    return text.left(units);
}

// `text` as far as the room lets a line show it, its phones and identity numbers hidden (one the cut splits too);
// "…" where it is cut.
QString shownText(const QString &text, Room &room)
{
    const qsizetype kept = std::max<qsizetype>(room.left, 0);
    const bool cut = text.size() > kept;
    const QString shown = cut ? numbersHidden(head(text, kept), TextEnd::Cut) + u'…' : numbersHidden(text);
    room.cut = room.cut || cut;
    room.take(shown.size());
    return shown;
}

QString lengthOf(const QString &text, Room &room)
{
    const qsizetype count = characterCount(head(text, kMostCountedUnits));
    const QString shown = text.size() > kMostCountedUnits ? QStringLiteral("(at least %1 characters)").arg(count)
                          : count == 1                    ? QStringLiteral("(1 character)")
                                                          : QStringLiteral("(%1 characters)").arg(count);
    room.take(shown.size());
    return shown;
}

// `value` as the log shows it under a key whose rule is `rule`, in nested objects and lists too, as far as `room`
// goes: what lies past it is neither walked nor redacted.
QVariant shownValue(const QVariant &value, Shown rule, Room &room)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        QVariantMap shown;
        for (auto it = map.cbegin(); it != map.cend() && !room.leavesOut(); ++it) {
            const Shown keyRule = std::max(rule, shownAs(it.key()));
            const QString key = shownText(it.key(), room);
            shown.insert(key, keyRule == Shown::Hidden ? QVariant(kHidden) : shownValue(it.value(), keyRule, room));
        }
        return shown;
    }
    case QMetaType::QVariantList: {
        QVariantList shown;
        for (const QVariant &item : value.toList()) {
            if (room.leavesOut())
                break;
            shown.append(shownValue(item, rule, room));
        }
        return shown;
    }
    case QMetaType::QString:
        return rule == Shown::ByLength ? lengthOf(value.toString(), room) : shownText(value.toString(), room);
    case QMetaType::Bool:
    case QMetaType::Nullptr:
    case QMetaType::UnknownType:
        room.take(4); // true, null, false: four bytes or five
        return value;
    default: { // a JSON number: a phone or identity number sent as one is hidden whole
        const QString text = value.toString();
        if (rule == Shown::ByLength)
            return lengthOf(text, room);
        room.take(text.size());
        return numbersHidden(text) == text ? value : QVariant(kHidden);
    }
    }
}

QVariantMap redacted(const QVariantMap &map, Room &room)
{
    return kit::redactedForLog(shownValue(map, Shown::AsSent, room).toMap());
}

// A copy of `fields` fit for the log, as far as `room` goes: secrets hidden whatever their JSON type, phones and
// identity numbers inside texts and key names however they are written; a `field_value` shown as its `field_name`
// would be.
QVariantMap redactedRequest(const QVariantMap &fields, Room &room)
{
    QVariantMap shown = redacted(fields, room);
    // A profile edit sends the changed field's value (a phone, say) under `field_value`: shown as that field.
    const QString valueKey = QStringLiteral("field_value");
    const QString named = fields.value(QStringLiteral("field_name")).toString();
    if (shown.contains(valueKey) && !named.isEmpty()) {
        const QVariantMap asNamed = redacted({{named, fields.value(valueKey)}}, room);
        shown.insert(valueKey, asNamed.isEmpty() ? QVariant(kHidden) : asNamed.first());
    }
    return shown;
}

QByteArray compactJson(const QVariant &value)
{
    return QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact);
}

// `shown` whole when nothing was left out and its JSON fits `limit` bytes; else the text of its JSON cut there (a
// character cut in two left out), followed by how much there was in all (`whole`: "123456 bytes").
QVariant withinLimit(const QVariant &shown, const Room &room, qsizetype limit, const QString &whole)
{
    const QByteArray json = compactJson(shown);
    if (!room.cut && json.size() <= limit)
        return shown;
    return QStringLiteral("%1… (%2 in all)").arg(kit::logLineHead(json, limit), whole);
}

// A request's fields as a line of at most `limit` bytes shows them: redacted whole, or cut there with the length of
// the request as it came.
QVariant shownFields(const JournalEntry &entry, qsizetype limit)
{
    Room room{limit};
    const QVariantMap shown = redactedRequest(entry.fields, room);
    return withinLimit(shown, room, limit, QStringLiteral("%1 bytes").arg(entry.sentBytes));
}

// Each file part's field, name, type and size, as many as the journal's limit holds; cut there with their number.
QVariant shownFiles(const QList<FilePart> &files)
{
    Room room{kJournalFieldsLimit};
    QVariantList shown;
    for (const FilePart &file : files) {
        if (room.leavesOut())
            break;
        shown.append(shownValue(QVariantMap{{QStringLiteral("field"), file.field},
                                            {QStringLiteral("file_name"), file.fileName},
                                            {QStringLiteral("content_type"), file.contentType},
                                            {QStringLiteral("size"), file.data.size()}},
                                Shown::AsSent, room));
    }
    return withinLimit(shown, room, kJournalFieldsLimit, QStringLiteral("%1 parts").arg(files.size()));
}

} // namespace

QString requestLogLine(const JournalEntry &entry)
{
    const QVariant fields = shownFields(entry, kit::kLogLineLimit);
    return numbersHidden(entry.action) + u' '
           + (fields.typeId() == QMetaType::QString ? fields.toString() : QString::fromUtf8(compactJson(fields)));
}

QByteArray journalLine(const JournalEntry &entry)
{
    // A refused request of megabytes would otherwise take megabytes of the journal, each time it came.
    return compactJson(QVariantMap{{QStringLiteral("action"), numbersHidden(entry.action)},
                                   {QStringLiteral("fields"), shownFields(entry, kJournalFieldsLimit)},
                                   {QStringLiteral("files"), shownFiles(entry.files)}});
}

QString phoneInLog(const QString &phone) { return QStringLiteral("…%1").arg(phone.right(4)); }

} // namespace standin
