#include "common/KeyValueCoding.h"

#include "kit/core/Log.h"

#include <QMetaProperty>
#include <QSet>

namespace {

// Between class name and key; a record may name its own with the class info "skippedKeySeparator".
QString skippedKeySeparator(const QMetaObject &metaObject)
{
    const int index = metaObject.indexOfClassInfo("skippedKeySeparator");
    return index < 0 ? QStringLiteral("--------") : QString::fromLatin1(metaObject.classInfo(index).value());
}

// A record logs each unknown key once: replies repeat the same keys on every row and page.
void logSkippedKey(const QMetaObject &metaObject, const QString &key)
{
    static QSet<QString> logged;
    const QString line = QString::fromLatin1(metaObject.className()) + skippedKeySeparator(metaObject) + key;
    if (!logged.contains(line)) {
        logged.insert(line);
        qCInfo(lcApp).noquote() << line;
    }
}

bool isScalar(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isList(const QMetaProperty &property)
{
    return property.isValid() && property.typeId() == QMetaType::QVariantList;
}

} // namespace

void setValuesForKeysWithDictionary(void *gadget, const QMetaObject &metaObject, const QVariantMap &dictionary)
{
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it) {
        if (it.value().isNull())
            continue;
        const int index = metaObject.indexOfProperty(it.key().toUtf8().constData());
        const QMetaProperty property = index < 0 ? QMetaProperty() : metaObject.property(index);
        if (isList(property) && it.value().typeId() == QMetaType::QVariantList) {
            property.writeOnGadget(gadget, it.value());
            continue;
        }
        if (index < 0 || isList(property) || !isScalar(it.value())) {
            logSkippedKey(metaObject, it.key());
            continue;
        }
        const QString text = it.value().toString();
        // A MEMBER property skips a write equal to its value, and an empty text equals the absent (null)
        // one: a present empty text must still be written, so the property is first made different.
        if (text.isEmpty())
            property.writeOnGadget(gadget, QStringLiteral("-"));
        property.writeOnGadget(gadget, text.isNull() ? QStringLiteral("") : text);
    }
}
