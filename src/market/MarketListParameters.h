#pragma once
// The request parameters of a position-based market list (goods, vehicles): one set for the screen's whole life,
// sent whole with every page. Sort, distance, position and filter stay across refreshes; a refresh changes only the
// page, and opening the filter panel sets only its filter aside.
#include "api/MarketListParams.h"
#include "common/PagedListCore.h"
#include "market/FilterSetAside.h"

template<class Filter>
class MarketListParameters
{
public:
    using Params = api::NearbyListParams<Filter>;

    // Everything the next request sends.
    const Params &selectedParams() const { return m_params; }
    // The account, the position and the condition bar's sort and radius.
    api::NearbyList &nearby() { return m_params; }

    // A refresh asks for page 1 without a cursor; a next page names the last row received.
    void setPage(const PageRequest &page) { m_params.page = {page.page, page.cursor}; }

    // Opening the filter panel: its choices are set aside while it is open; a confirm replaces them (setFilter),
    // closing it without one gives them back (restoreSetAside).
    void setAsideFilter() { m_setAside.setAside(m_params.filter); }
    void restoreSetAside() { m_setAside.giveBack(m_params.filter); }
    void setFilter(const Filter &filter) { m_setAside.replace(m_params.filter, filter); }

private:
    Params m_params;
    FilterSetAside<Filter> m_setAside;
};
