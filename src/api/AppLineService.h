#pragma once
// The service module app_line: dedicated freight lines and the regions that have them.
// One function per action; the action's keys live here and nowhere else. Each returns the body it sent.
#include "api/MarketListParams.h"
#include "api/ServicePost.h"

#include <QStringList>

#include <optional>

namespace api::app_line {

// The filter panel's choices: the start region's parts (province, city, county: as many as chosen, none for the
// whole country), the transport type ("1" to "7"; null for every type, not sent) and the company's qualifications
// ("1" deposit, "2" own vehicles, "3" online payment, in the order switched on; none before any was switched, and
// sent as an array, even empty, once one was).
struct LineFilter
{
    QStringList region{};
    QString line_domain{};
    std::optional<QStringList> cert{};

    bool operator==(const LineFilter &) const = default;
};

// The line list keeps one set for its whole life and sends it whole; a later page names the last line received
// (its `line_id`).
struct ListParams
{
    QString account{}; // the user number; null for a guest: not sent
    ListPage page{};
    std::optional<QString> sortField{}; // one of kSortFields; none before the user chose an order
    LineFilter filter{};

    bool operator==(const ListParams &) const = default;
};

// One page of lines; `result` is an array of lines, or a text when there are none.
QVariantMap io_line_list(const ListParams &params, Answered answered, Failed failed);

// One line (`line`) with its company's branches (`branch`); `result` is that object, or a text.
QVariantMap io_line_detail(const QString &lineId, Answered answered, Failed failed);

// The regions that have lines, each with `wall` (its name) and `num` (its count of lines): the provinces
// (no key at all), the cities of a province, or the counties of a city.
QVariantMap io_line_num(Answered answered, Failed failed);
QVariantMap io_line_num(const QString &province, Answered answered, Failed failed);
QVariantMap io_line_num(const QString &province, const QString &city, Answered answered, Failed failed);

} // namespace api::app_line
