#pragma once
// Shows one page (a child screen) at a time and turns to another only when told: forward slides
// the new page in from the right, reverse from the left, animated or at once. No swipe and no
// data source: the owner's buttons choose the pages. A page turned away stays a child, out of view, as
// its owner keeps it for a later turn: it is still in the window, and what it has to tell waits for it.
#include "kit/controllers/ViewController.h"

#include <functional>
#include <memory>
#include <vector>

namespace kit {

class PageViewController : public ViewController
{
    Q_OBJECT
public:
    enum class NavigationDirection { Forward, Reverse };

    PageViewController();

    // The first controller becomes the shown page. `completion` gets true once the page is in place.
    void setViewControllers(const std::vector<std::shared_ptr<ViewController>> &controllers,
                            NavigationDirection direction, bool animated,
                            std::function<void(bool finished)> completion = {});
    const std::vector<std::shared_ptr<ViewController>> &viewControllers() const { return m_pages; }
    bool isTransitioning() const { return m_transitions > 0; }

protected:
    void loadView() override;
    std::vector<ViewController *> appearanceChildren() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::shared_ptr<ViewController> currentPage() const;

    std::vector<std::shared_ptr<ViewController>> m_pages;
    int m_transitions = 0;
};

} // namespace kit
