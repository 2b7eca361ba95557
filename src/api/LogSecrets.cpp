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
    // Phones: the login account, the registration's and the vehicle's, and those of shippers, consignees,
    // companies and drivers in the replies. A profile edit names its field and gives the value apart.
    kit::addSecretLogKeys({QStringLiteral("user_logid"), QStringLiteral("mobile"), QStringLiteral("car_tel"),
                           QStringLiteral("carrier_account"), QStringLiteral("cust_mobile"), QStringLiteral("cust_tel"),
                           QStringLiteral("custom_tel"), QStringLiteral("receiver_tel"), QStringLiteral("branch_tel"),
                           QStringLiteral("phone")});
    kit::addSecretNamedValueKeys(QStringLiteral("field_name"), QStringLiteral("field_value"));
}

} // namespace api
