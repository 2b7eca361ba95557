#pragma once
// A search controller: a search bar over the screen that shows the results. The results screen shows
// only while the search is active (the user edits the bar); the updater is told of every change of the
// text and of the active state, so it can filter what the results screen lists. A screen adds it as a
// child and places its view where the bar belongs; where that is under the status bar, the bar's colour
// continues up behind the status bar and the bar itself sits below it.
#include "kit/controllers/ViewController.h"
#include "kit/views/SearchBar.h"

#include <functional>
#include <memory>

namespace kit {

class SearchController : public ViewController
{
    Q_OBJECT
public:
    using ResultsUpdater = std::function<void(SearchController &controller)>;

    explicit SearchController(std::shared_ptr<ViewController> searchResultsController = nullptr);

    SearchBar *searchBar();
    ViewController *searchResultsController() const { return m_resultsController.get(); }
    void setSearchResultsUpdater(ResultsUpdater updater) { m_updater = std::move(updater); }

    // The search is active while the user edits the bar.
    bool isActive() const { return m_searchBar && m_searchBar->isEditing(); }
    // Activating starts editing in the bar; deactivating ends it and keeps the text.
    void setActive(bool active);

protected:
    void loadView() override;
    // The results screen appears and disappears with this one only while the search is active.
    std::vector<ViewController *> appearanceChildren() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showResults(bool active);
    void updateResults();
    void keepClearOfStatusBar();

    std::shared_ptr<ViewController> m_resultsController;
    SearchBar *m_searchBar = nullptr;
    QWidget *m_statusBarStrip = nullptr;
    ResultsUpdater m_updater;
};

} // namespace kit
