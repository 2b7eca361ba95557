#pragma once
// What the lists of src/waybill share: the waybill lists (the state pages and the orders of one waybill)
// and the receivables lists (the clients who owe the driver and the bills of one client).
#include "common/KeyValueCoding.h"
#include "common/PagedList.h"
#include "kit/views/TableView.h" // PagedListCore.h reads the table inline

namespace waybill {

// The footer shows after a page that brought ten rows or more while the list holds ten or more; after
// page 1, whatever its reply, it shows exactly while the list holds ten or more; a refused next page
// leaves it as it is.
PagedListCore::FooterRule footerRule();

// For a list whose user defaults hold no `user_no`: nothing is sent, and on the next turn of the event
// loop (while `context` lives) the list hears an empty page, which ends its refresh controls.
void answerWithoutRequest(QObject *context, PagedListCore::Answered answered);

// The rows of a receivables page: those under `list` of an object `result`, or none when the reply has
// no result (or is not JSON). A text or an array `result` is no page: no rows, the footer left as it is.
template<class Model>
std::optional<QList<Model>> receivableRowsOf(const ReplyEnvelope &reply)
{
    if (reply.resultIsText() || reply.result().typeId() == QMetaType::QVariantList)
        return std::nullopt;
    return modelsWithArray<Model>(reply.resultMap().value(QStringLiteral("list")).toList());
}

// Names a list's table "tableview", greys it, drops its separators and lays it over the whole of `view`.
void fillViewWithTable(QWidget *view, kit::TableView *table);

} // namespace waybill
