#pragma once
// The request parameters of a position-based market list (goods, vehicles): one dictionary for the screen's whole
// life, sent whole with every page. Sort, distance, position and filter choices stay across refreshes; a refresh
// changes only the paging keys, and opening a filter panel removes only that panel's keys.
#include "api/MarketListKeys.h"
#include "common/PagedListCore.h"

#include <QList>
#include <QVariantMap>

class MarketListParameters
{
public:
    explicit MarketListParameters(const api::MarketListKeys &keys);

    // Everything the next request sends.
    const QVariantMap &selectedParams() const { return m_params; }

    // The user number as `account`; a guest (no number) sends none.
    void setAccount(const QString &userNo);
    // Page 1: `page` "1" without `action` and cursor. A next page: its number, `action` "next" and the cursor
    // (no cursor key before any row came).
    void setPage(const PageRequest &page);
    // Degrees with six decimals and a "." whatever the locale (the user defaults keep two).
    void setPosition(double latitude, double longitude);
    void setSortField(const QString &value);
    void setDistance(const QString &value);
    // Opening a filter panel: its keys are set aside while it is open; a confirm replaces them
    // (setValuesForKeys), closing it without one gives them back (restoreSetAside).
    void setAsideKeys(const QList<QLatin1String> &keys);
    void restoreSetAside();
    // A filter panel's confirm: each entry replaces the key of its name; a null value removes it.
    void setValuesForKeys(const QVariantMap &entries);

    static QString sixDecimals(double degrees);

private:
    api::MarketListKeys m_keys;
    QVariantMap m_params;
    QVariantMap m_setAside;
};
