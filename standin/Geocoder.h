#pragma once
// Reverse geocoding for GET /geocode/reverse?lat=..&lng=..: the nearest of a table of
// Chinese city centres, named as the region file names them.
#include "standin/HttpReply.h"

#include <QList>
#include <QUrlQuery>

#include <optional>

namespace standin {

struct Place
{
    QString province;
    QString city;
    QString district;
    double latitude;
    double longitude;
};

// The table of city centres the geocoder answers from, in the region file's names (demo data draws its
// places from it too).
const QList<Place> &cityCentres();
// A latitude (`limit` 90) or longitude (`limit` 180) in decimal degrees; nullopt for
// anything else, NaN and infinities included.
std::optional<double> parseCoordinate(const QString &text, double limit);
// The place of the table nearest to the coordinates (great-circle distance).
const Place &nearestPlace(double latitude, double longitude);
// The whole reply for the query; HTTP 400 with status 1 for bad or missing coordinates.
HttpReply reverseGeocode(const QUrlQuery &query);

} // namespace standin
