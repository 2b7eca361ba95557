#pragma once
// Logging categories and redaction of secrets from logged maps.
#include <QLoggingCategory>
#include <QStringList>
#include <QVariantMap>

Q_DECLARE_LOGGING_CATEGORY(lcKit)
Q_DECLARE_LOGGING_CATEGORY(lcNet)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcDevice)

namespace kit {

// Adds names of keys whose values never reach the log (matched in any letter case). The kit knows none of its own:
// the layers that know the service hand theirs in at start-up.
void addSecretLogKeys(const QStringList &keys);
// Adds a pair of keys by which a map names one of its fields and gives its value (an edit's "which field" and "new
// value"): where the named field is a secret key, the value is hidden too.
void addSecretNamedValueKeys(const QString &nameKey, const QString &valueKey);

// A copy of `map` (nested maps and lists included) in which the values of the secret keys (and of the fields
// named after them) and identity-card numbers are replaced by "***", so it can be logged.
QVariantMap redactedForLog(const QVariantMap &map);
// The same, as compact JSON text ready for a log line.
QString redactedJson(const QVariantMap &map);
// True for texts shaped like a mainland identity-card number (15 digits, or 17 digits and a check character).
bool looksLikeIdentityNumber(const QString &text);

} // namespace kit
