#pragma once
// A market list's filter while its filter panel is open. Opening the panel sets the list's choices aside (the
// list sends none meanwhile); a confirm replaces them; closing the panel without one gives them back, since the
// panel still shows them and the next reload must be filtered as it shows.
#include <optional>
#include <utility>

template<class Filter>
class FilterSetAside
{
public:
    void setAside(Filter &filter) { m_setAside = std::exchange(filter, Filter{}); }
    void giveBack(Filter &filter)
    {
        if (m_setAside)
            filter = *std::exchange(m_setAside, std::nullopt);
    }
    void replace(Filter &filter, const Filter &choice)
    {
        filter = choice;
        m_setAside.reset();
    }

private:
    std::optional<Filter> m_setAside;
};
