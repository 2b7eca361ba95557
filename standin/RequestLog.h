#pragma once
// What the stand-in's log and journal file show of a request: kit core's redaction (the keys the server hands it),
// and besides, under every key and inside every text, phones and identity numbers; positions and the address the
// position report names, names of people and companies, the name on a certificate; free texts (remarks, messages)
// by their length; a profile edit's value as the field it names.
#include "standin/Journal.h"

namespace standin {

// The journal file keeps a request's fields whole (tests read them back) up to this many bytes of JSON; a larger
// one is cut there with its whole length.
constexpr qsizetype kJournalFieldsLimit = 64 * 1024;

// A copy of `fields` fit for the log: secrets hidden whatever their JSON type, phones and identity numbers inside
// texts and key names and written with blanks too; a `field_value` shown as its `field_name` would be.
QVariantMap redactedRequest(const QVariantMap &fields);
// The log line of a request: its action and its fields redacted, cut after 4 KB with their whole length.
QString requestLogLine(const JournalEntry &entry);
// The journal file's line of a request (action, redacted fields, each file's field, name, type and size).
QByteArray journalLine(const JournalEntry &entry);
// How the log names a phone it tells of (an SMS, a demo account): by its last four digits, as its owner knows it.
QString phoneInLog(const QString &phone);

} // namespace standin
