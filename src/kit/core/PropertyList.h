#pragma once
// XML property lists: dict, array, string, integer, real, true/false, date and data.
// Dictionaries become QVariantMap (addressed by key; callers that need an order keep their own).
#include <QVariant>

namespace kit::PropertyList {

// The root value of the file, or an invalid QVariant (with a log line) when the file is missing or damaged.
QVariant readFile(const QString &path);
QVariant readData(const QByteArray &xml, QString *error = nullptr);
// The root dictionary, or an empty map when the file is missing, damaged or not a dictionary.
QVariantMap readDictionary(const QString &path);

QByteArray toXml(const QVariant &root);
bool writeFile(const QString &path, const QVariant &root);

} // namespace kit::PropertyList
