#include "common/list/ListRules.h"

#include "kit/core/Log.h"

#include <QTimer>

PagedListCore::FooterRule firstPageCountFooter()
{
    return [](const PageOutcome &outcome) -> std::optional<bool> {
        constexpr int kPageSize = 10;
        if (outcome.page == 1)
            return outcome.total >= kPageSize;
        if (outcome.batch)
            return *outcome.batch >= kPageSize && outcome.total >= kPageSize;
        return std::nullopt;
    };
}

void answerWithoutRequest(QObject *context, PagedListCore::Answered answered)
{
    qCInfo(lcApp) << "no user_no stored: nothing sent";
    const ReplyEnvelope emptyPage(QVariantMap{{QStringLiteral("code"), 1}, {QStringLiteral("result"), QVariantList()}});
    QTimer::singleShot(0, context, [answered = std::move(answered), emptyPage] { answered(emptyPage); });
}
