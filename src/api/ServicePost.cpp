#include "api/ServicePost.h"

#include "net/ServiceUrls.h"

namespace api {

QVariantMap identityBody(const Identity &identity)
{
    return {{QStringLiteral("user_no"), identity.userNo}, {QStringLiteral("user_type"), identity.userType}};
}

QVariantMap post(const QString &moduleAndAction, const QVariantMap &body, Answered answered, Failed failed)
{
    QPMReuqestClient::sharedClient()->POSTEnvelope(actionUrl(moduleAndAction), body, std::move(answered),
                                                   std::move(failed));
    return body;
}

} // namespace api
