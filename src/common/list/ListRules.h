#pragma once
// What the lists of the app share about replies and footers: the two shapes a page comes in, and the footer
// rule of the lists that show their footer by the count after page 1.
#include "common/KeyValueCoding.h"
#include "common/PagedListCore.h"

#include <QList>

#include <optional>

// The rows of an array `result`. A text `result` (a message) is no page; anything else that is no array
// is a page without rows.
template<class Row>
std::optional<QList<Row>> arrayRows(const ReplyEnvelope &reply)
{
    if (reply.resultIsText())
        return std::nullopt;
    return modelsWithArray<Row>(reply.resultList());
}

// The rows under `list` of an object `result`, or none when the reply has no result (or is not JSON). A
// text or an array `result` is no page: no rows, the footer left as it is.
template<class Row>
std::optional<QList<Row>> rowsUnderList(const ReplyEnvelope &reply)
{
    if (reply.resultIsText() || reply.result().typeId() == QMetaType::QVariantList)
        return std::nullopt;
    return modelsWithArray<Row>(reply.resultMap().value(QStringLiteral("list")).toList());
}

// The footer shows after a page that brought ten rows or more while the list holds ten or more; after
// page 1, whatever its reply, it shows exactly while the list holds ten or more; a refused next page
// leaves it as it is.
PagedListCore::FooterRule firstPageCountFooter();
