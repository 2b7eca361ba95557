#include "standin/DemoMaker.h"

#include "kit/core/PropertyList.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>

#include <cmath>

namespace standin {
namespace {

// The region file, compiled into the stand-in.
const QString kRegionFile = QStringLiteral(":/standin/area.plist");

} // namespace

QString DemoMaker::phone()
{
    static const QList<int> prefixes = {35, 37, 38, 39, 58, 86, 89};
    return QStringLiteral("1%1%2").arg(pick(prefixes)).arg(m_random.bounded(10000000, 99999999));
}

QString demoDate(qint64 seconds, const char *format)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone(8 * 3600)).toString(QLatin1String(format));
}

QStringList countiesOf(const Place &place)
{
    static const QVariantMap regions = kit::PropertyList::readData([] {
                                           QFile file(kRegionFile);
                                           return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                                       }())
                                           .toMap();
    for (const QVariant &entry : regions) {
        const QVariantMap cities = entry.toMap().value(place.province).toMap();
        for (const QVariant &byCode : cities) {
            const QStringList counties = byCode.toMap().value(place.city).toStringList();
            if (!counties.isEmpty())
                return counties;
        }
    }
    return {place.district};
}

const Place &demoCity()
{
    return nearestPlace(kDemoLatitude, kDemoLongitude);
}

QPair<double, double> pointFromDemo(double km, double bearing)
{
    return {kDemoLatitude + km / 111.0 * std::cos(bearing),
            kDemoLongitude + km / (111.0 * std::cos(kDemoLatitude * M_PI / 180)) * std::sin(bearing)};
}

} // namespace standin
