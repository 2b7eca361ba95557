#pragma once
// The cells a table or grid shows now, by index path, and their return to the reuse pool.
#include "kit/views/IndexPath.h"
#include "kit/views/ReusePool.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <map>

namespace kit {

template<class Cell>
class VisibleCells
{
public:
    Cell *at(const IndexPath &indexPath) const
    {
        const auto it = m_cells.find(indexPath);
        return it == m_cells.end() ? nullptr : it->second.data();
    }
    bool contains(const IndexPath &indexPath) const { return m_cells.count(indexPath) > 0; }
    void insert(const IndexPath &indexPath, Cell *cell) { m_cells[indexPath] = cell; }
    QList<Cell *> cells() const
    {
        QList<Cell *> result;
        for (const auto &[indexPath, cell] : m_cells)
            if (cell)
                result.append(cell);
        return result;
    }
    QList<IndexPath> indexPaths() const
    {
        QList<IndexPath> result;
        for (const auto &[indexPath, cell] : m_cells)
            result.append(indexPath);
        return result;
    }
    // Puts the cells `which` picks out of view, into `pool`.
    void recycle(ReusePool &pool, const std::function<bool(const IndexPath &)> &which)
    {
        for (auto it = m_cells.begin(); it != m_cells.end();) {
            if (!which(it->first)) {
                ++it;
                continue;
            }
            pool.enqueue(it->second);
            it = m_cells.erase(it);
        }
    }
    // Runs `place` for every shown cell.
    void forEach(const std::function<void(const IndexPath &, Cell *)> &place) const
    {
        for (const auto &[indexPath, cell] : m_cells)
            if (cell)
                place(indexPath, cell);
    }

private:
    std::map<IndexPath, QPointer<Cell>> m_cells;
};

} // namespace kit
