#pragma once
// Reading one value of a reply row into a compact row, as the generic assigner (KeyValueCoding.h) reads it into
// a text property: a text as it is, a number or a flag as its text, null or another shape absent. A row model
// that keeps only what its row shows reads its keys with these instead of keeping the whole reply row.
#include <QStringList>
#include <QVariantMap>

// The text of `key`: a text as it is, a number or a flag as its text; a null QString when the key is missing,
// null or of another shape.
QString replyText(const QVariantMap &row, const QString &key);
// The number of `key` as a text reads as a float (floatValue): a number as it is, a text by its leading
// number; 0 otherwise.
float replyFloat(const QVariantMap &row, const QString &key);
// The elements of the array under `key` as texts (each as replyText reads it); empty when it is no array.
QStringList replyTexts(const QVariantMap &row, const QString &key);
// The array under `key`; empty when it is no array.
QVariantList replyArray(const QVariantMap &row, const QString &key);
