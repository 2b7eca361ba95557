#include "kit/controllers/SearchController.h"

#include <QVBoxLayout>

namespace kit {

SearchController::SearchController(std::shared_ptr<ViewController> searchResultsController)
    : m_resultsController(std::move(searchResultsController))
{
}

SearchBar *SearchController::searchBar()
{
    view();
    return m_searchBar;
}

void SearchController::loadView()
{
    QWidget *view = makeFilledView(Qt::white);
    m_searchBar = new SearchBar(view);
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_searchBar);
    if (m_resultsController) {
        addChildViewController(m_resultsController);
        QWidget *results = m_resultsController->view();
        results->setParent(view);
        results->hide();
        layout->addWidget(results, 1);
    }
    layout->addStretch();
    setView(view);

    connect(m_searchBar, &SearchBar::editingChanged, this, &SearchController::showResults);
    connect(m_searchBar, &SearchBar::textChanged, this, &SearchController::updateResults);
}

std::vector<ViewController *> SearchController::appearanceChildren() const
{
    if (isActive() && m_resultsController)
        return {m_resultsController.get()};
    return {};
}

void SearchController::setActive(bool active)
{
    if (active)
        searchBar()->beginEditing();
    else
        searchBar()->endEditing();
}

void SearchController::showResults(bool active)
{
    if (m_resultsController) {
        const bool onScreen = appearState() == AppearState::Appeared;
        if (onScreen)
            m_resultsController->beginAppearanceTransition(active, false);
        m_resultsController->view()->setVisible(active);
        if (onScreen)
            m_resultsController->endAppearanceTransition();
    }
    updateResults();
}

void SearchController::updateResults()
{
    // A copy: the updater may replace itself.
    const ResultsUpdater updater = m_updater;
    if (updater)
        updater(*this);
}

} // namespace kit
