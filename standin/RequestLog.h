#pragma once
// What the stand-in's log and journal show of a request's fields: the secrets of kit core's redaction (the keys
// the server hands it), the value of a profile edit as the field it names, and identity numbers wherever they
// stand.
#include <QVariantMap>

namespace standin {

// A copy of `fields` fit for the log: identity numbers hidden whatever their JSON type, inside texts and written
// with blanks too; a `field_value` hidden as its `field_name` would be; then kit core's redaction by key.
QVariantMap redactedRequest(const QVariantMap &fields);
// The log line of a request's fields: redacted, cut after 4 KB with its whole length.
QString requestLogLine(const QVariantMap &fields);

} // namespace standin
