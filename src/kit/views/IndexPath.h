#pragma once
// A row (or item) of a section in a table or a grid.
#include <QMetaType>

#include <compare>

namespace kit {

struct IndexPath
{
    int section = 0;
    int row = 0;

    int item() const { return row; }
    friend auto operator<=>(const IndexPath &, const IndexPath &) = default;
};

} // namespace kit

Q_DECLARE_METATYPE(kit::IndexPath)
