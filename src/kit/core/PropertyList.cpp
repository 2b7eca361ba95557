/*
 * Reads and writes XML property lists as QVariant trees. Reader walks a QXmlStreamReader
 * recursively: dict becomes a QVariantMap, array a QVariantList, and each scalar element the
 * matching variant type. Only the first error is kept, and readData returns an invalid QVariant
 * whenever one was recorded, so callers never see part of a tree. writeValue maps variant types
 * back to elements, and writeFile goes through QSaveFile.
 */
#include "kit/core/PropertyList.h"

#include "kit/core/Log.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kit::PropertyList {
namespace {

class Reader
{
public:
    explicit Reader(const QByteArray &xml) : m_xml(xml) {}

    QVariant readRoot()
    {
        // Only the first top-level element is examined: each branch of the loop body returns.
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("plist")) {
                if (!m_xml.readNextStartElement())
                    return fail(QStringLiteral("empty plist"));
                // Only the plist's first child is read; any further siblings are ignored.
                return readValue();
            }
            return fail(QStringLiteral("root element is not plist"));
        }
        return fail(m_xml.hasError() ? m_xml.errorString() : QStringLiteral("no plist element"));
    }

    QString error() const { return m_error; }

private:
    QVariant fail(const QString &message)
    {
        // Callers fail again as the recursion unwinds, so keeping the first message preserves the
        // actual cause.
        if (m_error.isEmpty())
            m_error = message;
        return {};
    }

    // Called with the reader on a value's start element; leaves it on that element's end.
    QVariant readValue()
    {
        const auto tag = m_xml.name().toString();
        if (tag == QLatin1String("dict"))
            return readDict();
        if (tag == QLatin1String("array"))
            return readArray();
        if (tag == QLatin1String("true") || tag == QLatin1String("false")) {
            // true and false are empty elements. Skipping to their end keeps readValue's promise
            // to leave the reader on the end element.
            m_xml.skipCurrentElement();
            return tag == QLatin1String("true");
        }
        // readElementText leaves the reader on the end element. An element nested inside a scalar
        // sets a stream error, which the enclosing loop reports through hasError.
        const QString text = m_xml.readElementText();
        if (tag == QLatin1String("string"))
            return text;
        if (tag == QLatin1String("integer")) {
            bool ok = false;
            // Trimmed, so whitespace around the number does not fail it. Text that is not a
            // number, or that overflows a qlonglong, leaves ok false.
            const qlonglong value = text.trimmed().toLongLong(&ok);
            return ok ? QVariant(value) : fail(QStringLiteral("bad integer ") + text);
        }
        if (tag == QLatin1String("real")) {
            bool ok = false;
            const double value = text.trimmed().toDouble(&ok);
            return ok ? QVariant(value) : fail(QStringLiteral("bad real ") + text);
        }
        if (tag == QLatin1String("date"))
            return QDateTime::fromString(text.trimmed(), Qt::ISODate);
        // simplified() removes the line breaks of wrapped base64 before decoding.
        if (tag == QLatin1String("data"))
            return QByteArray::fromBase64(text.simplified().toLatin1());
        return fail(QStringLiteral("unknown element ") + tag);
    }

    QVariant readDict()
    {
        QVariantMap map;
        while (m_xml.readNextStartElement()) {
            // Each entry must begin with key; for example, a dict whose first child is string
            // fails here.
            if (m_xml.name() != QLatin1String("key"))
                return fail(QStringLiteral("dict entry without key"));
            const QString key = m_xml.readElementText();
            if (!m_xml.readNextStartElement())
                return fail(QStringLiteral("key without value: ") + key);
            const QVariant value = readValue();
            // A failure in a nested value stops this dict at once instead of inserting an empty
            // value.
            if (!m_error.isEmpty())
                return {};
            map.insert(key, value);
        }
        // readNextStartElement returns false both at the dict's end and on a parse error; hasError
        // tells the two apart.
        return m_xml.hasError() ? fail(m_xml.errorString()) : QVariant(map);
    }

    QVariant readArray()
    {
        QVariantList list;
        while (m_xml.readNextStartElement()) {
            const QVariant value = readValue();
            if (!m_error.isEmpty())
                return {};
            list << value;
        }
        return m_xml.hasError() ? fail(m_xml.errorString()) : QVariant(list);
    }

    QXmlStreamReader m_xml;
    QString m_error;
};

void writeValue(QXmlStreamWriter &xml, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        // QVariantMap is ordered by key, so entries are written in key order, whatever order they
        // were read in.
        const QVariantMap map = value.toMap();
        xml.writeStartElement(QStringLiteral("dict"));
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            xml.writeTextElement(QStringLiteral("key"), it.key());
            writeValue(xml, it.value());
        }
        xml.writeEndElement();
        break;
    }
    case QMetaType::QVariantList:
    // A QStringList converts to a list of string variants, which are written as string elements.
    case QMetaType::QStringList:
        xml.writeStartElement(QStringLiteral("array"));
        for (const QVariant &item : value.toList())
            writeValue(xml, item);
        xml.writeEndElement();
        break;
    case QMetaType::Bool:
        xml.writeEmptyElement(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // Every integer type is written as decimal text through toLongLong.
        xml.writeTextElement(QStringLiteral("integer"), QString::number(value.toLongLong()));
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        // Seventeen significant digits are enough for a double to read back to the same value.
        xml.writeTextElement(QStringLiteral("real"), QString::number(value.toDouble(), 'g', 17));
        break;
    case QMetaType::QDateTime:
        // Converted to UTC, so the ISO text carries its zone and reads back as the same instant.
        xml.writeTextElement(QStringLiteral("date"), value.toDateTime().toUTC().toString(Qt::ISODate));
        break;
    case QMetaType::QByteArray:
        xml.writeTextElement(QStringLiteral("data"), QString::fromLatin1(value.toByteArray().toBase64()));
        break;
    default:
        // Strings and every other type are written through toString. A type with no string
        // conversion gives an empty string element.
        xml.writeTextElement(QStringLiteral("string"), value.toString());
        break;
    }
}

} // namespace

QVariant readData(const QByteArray &xml, QString *error)
{
    Reader reader(xml);
    const QVariant root = reader.readRoot();
    if (error)
        *error = reader.error();
    // A partly built tree is discarded whenever an error was recorded.
    return reader.error().isEmpty() ? root : QVariant();
}

QVariant readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file and an unreadable file both read as empty, and are logged only at info
        // level.
        qCInfo(lcKit) << "property list missing or unreadable, read as empty:" << path;
        return {};
    }
    QString error;
    const QVariant root = readData(file.readAll(), &error);
    if (!error.isEmpty())
        qCWarning(lcKit) << "property list damaged, read as empty:" << path << error;
    return root;
}

// An invalid root, or one that is not a dict, gives an empty map.
QVariantMap readDictionary(const QString &path) { return readFile(path).toMap(); }

QByteArray toXml(const QVariant &root)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    writeValue(xml, root);
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

bool writeFile(const QString &path, const QVariant &root)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file, and replaces the target only on commit. If any step
    // fails, the previous file stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(toXml(root)) < 0 || !file.commit()) {
        qCWarning(lcKit) << "property list could not be written:" << path;
        return false;
    }
    return true;
}

} // namespace kit::PropertyList
