#pragma once
// The region file `area` among the app's resources, read into the three lists the region pickers and the
// address wheel show: provinces, each province's city list ("全境" first) and, per city, its county list
// ("全境" first). City row r (r >= 1) of a province belongs to county list r - 1 of that province.
#include <QList>
#include <QStringList>

class RegionFile
{
public:
    // The row that stands for the whole province (city lists) or the whole city (county lists).
    static const QString kWholeRegion;

    // Where the shipped region file lives.
    static QString defaultPath();
    // Reads the file; a missing file, or one that breaks the layout anywhere, reads as empty lists and
    // says why in one log line, so no picker ever shows half a country.
    static RegionFile read(const QString &path = defaultPath());

    QStringList provinces;
    QList<QStringList> cityLists;
    QList<QList<QStringList>> countyLists;
};
