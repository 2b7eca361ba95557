#include "common/RegionFile.h"

#include "kit/core/Log.h"
#include "kit/core/PropertyList.h"

#include <QVariantMap>

const QString RegionFile::kWholeRegion = QStringLiteral("全境");

namespace {

// Walks the file's layout; the first fault stops it and is kept for the log.
class LayoutReader
{
public:
    bool readProvinces(const QVariant &file, RegionFile &regions)
    {
        if (!file.isValid())
            return true; // missing or unreadable: the property list reader has said so
        if (file.typeId() != QMetaType::QVariantMap)
            return fail(QStringLiteral("the root is not a dictionary"));
        const QVariantMap root = file.toMap();
        // Province i lives under the key i written in decimal, whatever order the file stores them in.
        for (int i = 0; i < root.size(); ++i) {
            const QString key = QString::number(i);
            if (!root.contains(key))
                return fail(QStringLiteral("province ") + key + QStringLiteral(" is missing"));
            if (!readProvince(root.value(key), QStringLiteral("province ") + key, regions))
                return false;
        }
        return true;
    }

    QString fault() const { return m_fault; }

private:
    bool fail(const QString &fault)
    {
        m_fault = fault;
        return false;
    }

    // A record is a dictionary with exactly one entry: a name and what that name holds.
    bool readRecord(const QVariant &record, const QString &where, QString &name, QVariant &content)
    {
        if (record.typeId() != QMetaType::QVariantMap)
            return fail(where + QStringLiteral(" is not a dictionary"));
        const QVariantMap map = record.toMap();
        if (map.size() != 1 || map.firstKey().isEmpty())
            return fail(where + QStringLiteral(" does not hold exactly one name"));
        name = map.firstKey();
        content = map.first();
        return true;
    }

    bool readProvince(const QVariant &record, const QString &where, RegionFile &regions)
    {
        QString province;
        QVariant cities;
        if (!readRecord(record, where, province, cities))
            return false;
        if (cities.typeId() != QMetaType::QVariantMap)
            return fail(QStringLiteral("the cities of ") + province + QStringLiteral(" are not a dictionary"));
        QStringList cityList{RegionFile::kWholeRegion};
        QList<QStringList> countyLists;
        // In the order the dictionary yields its keys (sorted): the file's keys fix the city order.
        for (const QVariant &cityRecord : cities.toMap()) {
            QString city;
            QVariant counties;
            if (!readRecord(cityRecord, QStringLiteral("a city of ") + province, city, counties))
                return false;
            cityList << city;
            countyLists << QStringList{RegionFile::kWholeRegion};
            if (!readCounties(counties, city, countyLists.last()))
                return false;
        }
        regions.provinces << province;
        regions.cityLists << cityList;
        regions.countyLists << countyLists;
        return true;
    }

    bool readCounties(const QVariant &array, const QString &city, QStringList &counties)
    {
        if (array.typeId() != QMetaType::QVariantList)
            return fail(QStringLiteral("the counties of ") + city + QStringLiteral(" are not an array"));
        for (const QVariant &county : array.toList()) {
            if (county.typeId() != QMetaType::QString)
                return fail(QStringLiteral("a county of ") + city + QStringLiteral(" is not a text"));
            counties << county.toString();
        }
        return true;
    }

    QString m_fault;
};

} // namespace

QString RegionFile::defaultPath() { return QStringLiteral(":/area.plist"); }

RegionFile RegionFile::read(const QString &path)
{
    RegionFile regions;
    LayoutReader reader;
    if (!reader.readProvinces(kit::PropertyList::readFile(path), regions)) {
        qCWarning(lcApp).noquote() << "region file damaged, no regions to offer:" << path << "-" << reader.fault();
        return {};
    }
    return regions;
}
