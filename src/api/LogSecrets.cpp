#include "api/LogSecrets.h"

#include "kit/core/Log.h"

namespace api {

void handSecretKeysToLog()
{
    // The service spells the longitude's key "logintude"; the stored position and the replies say "longitude".
    // A vehicle offer names its driver and editors by their user numbers; a certificate carries the number of an
    // identity card, a driving licence or a plate.
    kit::addSecretLogKeys({QStringLiteral("password"), QStringLiteral("new_password"), QStringLiteral("old_password"),
                           QStringLiteral("pay_password"), QStringLiteral("code"), QStringLiteral("user_no"),
                           QStringLiteral("user_id"), QStringLiteral("account"), QStringLiteral("latitude"),
                           QStringLiteral("logintude"), QStringLiteral("longitude"), QStringLiteral("driver_no"),
                           QStringLiteral("created_user"), QStringLiteral("updated_user"), QStringLiteral("card_no")});
}

} // namespace api
