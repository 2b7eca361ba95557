/*
 * Keeps one parameter map per list, written key by key under the names in api::MarketListKeys. A
 * set of keys can be taken out and put back while the filter panel is open.
 */
#include "market/MarketListParameters.h"

MarketListParameters::MarketListParameters(const api::MarketListKeys &keys) : m_keys(keys) {}

void MarketListParameters::setAccount(const QString &userNo)
{
    // An empty account removes the key, so the request carries no account rather than an empty
    // one.
    if (userNo.isEmpty())
        m_params.remove(m_keys.account);
    else
        m_params.insert(m_keys.account, userNo);
}

void MarketListParameters::setPage(const PageRequest &page)
{
    api::writeListPage(m_params, m_keys.paging, page.page, page.isNextPage(), page.cursor);
}

void MarketListParameters::setPosition(double latitude, double longitude)
{
    m_params.insert(m_keys.latitude, sixDecimals(latitude));
    m_params.insert(m_keys.longitude, sixDecimals(longitude));
}

void MarketListParameters::setSortField(const QString &value) { m_params.insert(m_keys.sortField, value); }

void MarketListParameters::setDistance(const QString &value) { m_params.insert(m_keys.distance, value); }

void MarketListParameters::setAsideKeys(const QList<QLatin1String> &keys)
{
    // Only keys that are present are moved. An earlier set-aside is discarded, not restored.
    m_setAside.clear();
    for (const QLatin1String key : keys) {
        if (const auto it = m_params.constFind(key); it != m_params.cend())
            m_setAside.insert(key, m_params.take(key));
    }
}

void MarketListParameters::restoreSetAside()
{
    m_params.insert(m_setAside);
    m_setAside.clear();
}

void MarketListParameters::setValuesForKeys(const QVariantMap &entries)
{
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        // A null value clears the key, so a filter can drop a condition it set before.
        if (it.value().isNull())
            m_params.remove(it.key());
        else
            m_params.insert(it.key(), it.value());
    }
}

// QString::number ignores the locale: a German or French system still sends "30.270000".
QString MarketListParameters::sixDecimals(double degrees) { return QString::number(degrees, 'f', 6); }
