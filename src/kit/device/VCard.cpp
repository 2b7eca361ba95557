/*
 * Writes and reads vCard 3.0 text for a list of people. write emits one card per person with N, FN
 * and one TEL per phone, each value escaped. read unfolds lines, keeps at most one card open
 * between BEGIN:VCARD and END, and passes its lines to readProperty, which keeps only N, FN and
 * TEL. Phone labels travel as TYPE tokens, with the mobile label mapped to CELL both ways.
 */
#include "kit/device/VCard.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace kit::VCard {
namespace {

const QString kMobileType = QStringLiteral("CELL");

// Splits at separators that no backslash escapes.
QStringList splitUnescaped(const QString &text, QChar separator)
{
    // A backslash and the character after it are copied together, so an escaped separator stays in
    // its part for unescaped to remove: "Doe\;Jr;John" gives "Doe\;Jr" and "John". Empty text
    // gives one empty part.
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            current += c;
            current += text.at(++i);
        } else if (c == separator) {
            parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    parts << current;
    return parts;
}

QString typeOfLabel(const QString &label)
{
    if (label == AddressBook::MobileLabel)
        return kMobileType;
    // Other labels keep only letters, digits and hyphens, upper-cased: "home fax" gives "HOMEFAX";
    // a label left empty becomes VOICE.
    static const QRegularExpression notAToken(QStringLiteral("[^A-Za-z0-9-]"));
    const QString type = QString(label).remove(notAToken).toUpper();
    return type.isEmpty() ? QStringLiteral("VOICE") : type;
}

QString labelOfParameters(const QString &parameters)
{
    // Takes the text after the first case-sensitive "TYPE=" up to a comma or semicolon:
    // "TYPE=HOME;PREF" gives "home", CELL gives the mobile label, no "TYPE=" gives an empty label.
    const QString type = parameters.section(QLatin1String("TYPE="), 1)
                             .section(QLatin1Char(','), 0, 0)
                             .section(QLatin1Char(';'), 0, 0)
                             .toUpper();
    return type == kMobileType ? AddressBook::MobileLabel : type.toLower();
}

// Folded lines (a line break followed by a space or tab) are one line.
QStringList unfoldedLines(const QByteArray &text)
{
    QString unfolded = QString::fromUtf8(text);
    // CRLF is normalised first, so a CRLF followed by a space or tab unfolds too; blank lines are
    // dropped.
    unfolded.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    unfolded.replace(QLatin1String("\n "), QString()).replace(QLatin1String("\n\t"), QString());
    return unfolded.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void readProperty(Person &person, const QString &name, const QString &parameters, const QString &value)
{
    if (name == QLatin1String("N")) {
        const QStringList parts = splitUnescaped(value, QLatin1Char(';'));
        person.lastName = unescaped(parts.value(0));
        person.firstName = unescaped(parts.value(1));
    } else if (name == QLatin1String("FN") && person.firstName.isEmpty() && person.lastName.isEmpty()) {
        person.firstName = unescaped(value);
    } else if (name == QLatin1String("TEL")) {
        person.phones.append({labelOfParameters(parameters), unescaped(value)});
    }
}

} // namespace

QString escaped(const QString &value)
{
    QString text = value;
    // Backslashes are doubled before the other escapes add theirs, and CRLF becomes one \n before
    // lone CRs are replaced.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char(','), QLatin1String("\\,"));
    text.replace(QLatin1Char(';'), QLatin1String("\\;"));
    text.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\n"));
    return text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

QString unescaped(const QString &value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A lone trailing backslash is kept; \n or \N becomes a line break and any other escaped
        // character stands for itself, so "a\,b" gives "a,b".
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            text += c;
            continue;
        }
        const QChar next = value.at(++i);
        text += (next == QLatin1Char('n') || next == QLatin1Char('N')) ? QChar(QLatin1Char('\n')) : next;
    }
    return text;
}

QByteArray write(const QList<Person> &people)
{
    QString text;
    for (const Person &person : people) {
        const QString fullName = (person.lastName + person.firstName);
        text += QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\n");
        text += QStringLiteral("N:%1;%2;;;\r\n").arg(escaped(person.lastName), escaped(person.firstName));
        text += QStringLiteral("FN:%1\r\n").arg(escaped(fullName));
        for (const PhoneNumber &phone : person.phones)
            text += QStringLiteral("TEL;TYPE=%1:%2\r\n").arg(typeOfLabel(phone.label), escaped(phone.number));
        text += QStringLiteral("END:VCARD\r\n");
    }
    return text.toUtf8();
}

QList<Person> read(const QByteArray &text)
{
    QList<Person> people;
    std::optional<Person> card;
    const QStringList lines = unfoldedLines(text);
    for (const QString &line : lines) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString head = line.left(colon);
        const QString value = line.mid(colon + 1);
        // The line splits at its first colon, so the value keeps later colons; the name is
        // upper-cased, so "tel" matches TEL.
        const QString name = head.section(QLatin1Char(';'), 0, 0).toUpper();
        const QString parameters = head.section(QLatin1Char(';'), 1);
        // A BEGIN while a card is open drops that card; lines outside a card are ignored, and a
        // card without END is never returned.
        if (name == QLatin1String("BEGIN") && value.compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0)
            card = Person();
        else if (name == QLatin1String("END") && card) {
            people.append(*card);
            card.reset();
        } else if (card) {
            readProperty(*card, name, parameters, value);
        }
    }
    return people;
}

} // namespace kit::VCard
