#pragma once
// What the stand-in's log and journal file show of a request: kit core's redaction (the keys the server hands it),
// and besides, under every key, inside every text and key name, phones and identity numbers however they are
// written (HiddenNumbers.h); positions and the address the position report names, names of people and companies,
// the name on a certificate; free texts (remarks, messages) by their length; a profile edit's value as the field it
// names.
#include "standin/Journal.h"

namespace standin {

// The journal file keeps a request's fields whole (tests read them back) up to this many bytes of JSON; larger ones
// are cut there with the request's whole length, and so is the list of its file parts (with their number).
constexpr qsizetype kJournalFieldsLimit = 64 * 1024;

// The log line of a request: its action and its fields redacted, cut after 4 KB with the request's whole length.
// Each text is cut before it is redacted: a field of megabytes is neither searched nor counted to its end.
QString requestLogLine(const JournalEntry &entry);
// The journal file's line of a request (action, redacted fields, each file's field, name, type and size).
QByteArray journalLine(const JournalEntry &entry);
// How the log names a phone it tells of (an SMS, a demo account): by its last four digits, as its owner knows it.
QString phoneInLog(const QString &phone);

} // namespace standin
