#pragma once
// What the stand-in's log and journal show of a request's fields: kit core's redaction (the keys the server hands
// it), and besides phones, positions, names on certificates, identity numbers wherever they stand, and a profile
// edit's value as the field it names.
#include <QVariantMap>

namespace standin {

// A copy of `fields` fit for the log: secrets hidden whatever their JSON type, identity numbers inside texts and
// written with blanks too; a `field_value` hidden as its `field_name` would be.
QVariantMap redactedRequest(const QVariantMap &fields);
// The log line of a request's fields: redacted, cut after 4 KB with its whole length.
QString requestLogLine(const QVariantMap &fields);

} // namespace standin
