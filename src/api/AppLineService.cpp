#include "api/AppLineService.h"

namespace api::app_line {

namespace {

const QString kLineNum = QStringLiteral("app_line/io_line_num");

} // namespace

QVariantMap io_line_list(const QVariantMap &params, Answered answered, Failed failed)
{
    return post(QStringLiteral("app_line/io_line_list"), params, std::move(answered), std::move(failed));
}

QVariantMap io_line_detail(const QString &lineId, Answered answered, Failed failed)
{
    return post(QStringLiteral("app_line/io_line_detail"), {{kLineId, lineId}}, std::move(answered), std::move(failed));
}

QVariantMap io_line_num(Answered answered, Failed failed)
{
    return post(kLineNum, {}, std::move(answered), std::move(failed));
}

QVariantMap io_line_num(const QString &province, Answered answered, Failed failed)
{
    return post(kLineNum, {{kProvince, province}}, std::move(answered), std::move(failed));
}

QVariantMap io_line_num(const QString &province, const QString &city, Answered answered, Failed failed)
{
    return post(kLineNum, {{kProvince, province}, {kCity, city}}, std::move(answered), std::move(failed));
}

} // namespace api::app_line
