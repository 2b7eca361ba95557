#pragma once
// A list filled page by page until it holds `rows`: each page asked for, then the event loop runs (waking on each
// event) until its rows are in, then the end of the list is painted and `afterPage` runs. A page's time runs
// from `answered` (restarted when the stand-in takes the request) to the rows painted; the first page, which
// also builds the screen's first rows, is not counted.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <vector>

namespace bench {

template<typename Ask, typename Count, typename Show, typename AfterPage>
std::vector<double> fillPages(int rows, const QElapsedTimer &answered, Ask ask, Count count, Show show,
                              AfterPage afterPage)
{
    std::vector<double> pageMs;
    while (count() < rows) {
        const int before = count();
        ask();
        QElapsedTimer waited;
        waited.start();
        while (count() == before && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (count() == before)
            break;
        show();
        if (before > 0)
            pageMs.push_back(double(answered.nsecsElapsed()) / 1e6);
        afterPage();
    }
    return pageMs;
}

} // namespace bench
