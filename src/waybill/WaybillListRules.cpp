#include "waybill/WaybillListRules.h"

#include "common/FlatColors.h"
#include "kit/core/Log.h"

#include <QTimer>
#include <QVBoxLayout>

namespace waybill {

PagedListCore::FooterRule footerRule()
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

void fillViewWithTable(QWidget *view, kit::TableView *table)
{
    table->setObjectName(QStringLiteral("tableview"));
    table->setSeparatorStyle(kit::TableView::SeparatorStyle::None);
    table->setBackgroundColor(colorWithHexCode(QStringLiteral("#f2f2f2")));
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table);
}

} // namespace waybill
