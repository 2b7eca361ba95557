#include "api/AppLineService.h"

#include "net/ServiceUrls.h"

namespace api::app_line {

namespace {

const QString kProvince = QStringLiteral("province");
const QString kCity = QStringLiteral("city");

void post(const QString &action, const QVariantMap &body, Answered answered, Failed failed, QObject *context)
{
    QPMReuqestClient::sharedClient()->POSTEnvelope(actionUrl(QStringLiteral("app_line/") + action), body,
                                                   std::move(answered), std::move(failed), context);
}

} // namespace

void io_line_num(Answered answered, Failed failed, QObject *context)
{
    post(QStringLiteral("io_line_num"), {}, std::move(answered), std::move(failed), context);
}

void io_line_num(const QString &province, Answered answered, Failed failed, QObject *context)
{
    post(QStringLiteral("io_line_num"), {{kProvince, province}}, std::move(answered), std::move(failed), context);
}

void io_line_num(const QString &province, const QString &city, Answered answered, Failed failed, QObject *context)
{
    post(QStringLiteral("io_line_num"), {{kProvince, province}, {kCity, city}}, std::move(answered),
         std::move(failed), context);
}

} // namespace api::app_line
