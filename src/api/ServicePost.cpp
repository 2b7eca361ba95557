#include "api/ServicePost.h"

#include "net/ServiceUrls.h"

namespace api {

QVariantMap post(const QString &moduleAndAction, const QVariantMap &body, Answered answered, Failed failed)
{
    QPMReuqestClient::sharedClient()->POSTEnvelope(actionUrl(moduleAndAction), body, std::move(answered),
                                                   std::move(failed));
    return body;
}

} // namespace api
