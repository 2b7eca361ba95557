#pragma once
// The keys the two position-based market lists (io_waybill_list, io_carbill_list) share in shape: who asks, the
// page and its cursor, the position, the sort and the radius. Each module's service file names its own.
#include <QLatin1String>

namespace api {

struct MarketListKeys
{
    QLatin1String account;
    QLatin1String page;
    // `action` with the value `nextPage` asks for the page after the row named by `cursor`.
    QLatin1String action;
    QLatin1String nextPage;
    QLatin1String cursor;
    QLatin1String latitude;
    QLatin1String longitude;
    QLatin1String sortField;
    QLatin1String distance;
};

} // namespace api
