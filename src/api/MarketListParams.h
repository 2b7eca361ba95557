#pragma once
// What the market lists (goods, vehicles, lines) are asked for, as values: the page, the position, the sort and
// radius the user chose. Each module's service file turns them, with its own filter, into its keys.
#include <QString>
#include <QStringList>

#include <optional>

namespace api {

// The page a list asks for: page 1, or a later page, which names the last row received (`cursor`, empty before
// any row came).
struct ListPage
{
    int number = 1;
    QString cursor{};

    bool operator==(const ListPage &) const = default;
};

// A position in degrees, as fixed.
struct Degrees
{
    double latitude = 0;
    double longitude = 0;

    bool operator==(const Degrees &) const = default;
};

// The sort orders as `sort_field` sends them, in the order of the sort drop-down's rows: the service's own order,
// the newest, the best rated, the most followed.
inline const QStringList kSortFields{QStringLiteral(""), QStringLiteral("line_id"), QStringLiteral("comment_score"),
                                     QStringLiteral("concern_count")};

// What a position-based market list (goods, vehicles) sends besides its filter.
struct NearbyList
{
    QString account{}; // the user number; empty for a guest: not sent
    ListPage page{};
    std::optional<Degrees> position{};  // none before the first fix
    std::optional<QString> sortField{}; // one of kSortFields; none before the user chose an order
    std::optional<QString> distance{};  // kilometres, "" for no limit; none before the user chose a radius

    bool operator==(const NearbyList &) const = default;
};

// A position-based market list with its module's filter.
template<class Filter>
struct NearbyListParams : NearbyList
{
    Filter filter{};

    bool operator==(const NearbyListParams &) const = default;
};

} // namespace api
