#include "api/AppLoginService.h"

#include "net/ServiceUrls.h"

namespace api::app_login {

namespace {

// The company every account of this app belongs to.
const QString kCompanyNo = QStringLiteral("c01");

void post(const QString &action, const QVariantMap &body, Answered answered, Failed failed)
{
    QPMReuqestClient::sharedClient()->POSTEnvelope(actionUrl(QStringLiteral("app_login/") + action), body,
                                                   std::move(answered), std::move(failed));
}

} // namespace

void io_user_login(const QString &userLogid, const QString &password, Answered answered, Failed failed)
{
    post(QStringLiteral("io_user_login"),
         {{QStringLiteral("c_no"), kCompanyNo}, {QStringLiteral("user_logid"), userLogid},
          {QStringLiteral("password"), password}},
         std::move(answered), std::move(failed));
}

} // namespace api::app_login
