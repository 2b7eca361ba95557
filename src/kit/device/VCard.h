#pragma once
// vCard 3.0 text for the address book's file. Every value is escaped (backslash, comma, semicolon,
// line break), so no value can end its line and start a field of its own.
#include "kit/device/AddressBook.h"

#include <QByteArray>

namespace kit::VCard {

QByteArray write(const QList<Person> &people);
// Reads every card it can; lines it does not understand are skipped.
QList<Person> read(const QByteArray &text);

QString escaped(const QString &value);
QString unescaped(const QString &value);

} // namespace kit::VCard
