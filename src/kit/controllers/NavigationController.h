#pragma once
// A stack of screens under a navigation bar; push and pop slide in about 0.3 s, and a swipe from the
// left edge pops the top screen when it allows it.
#include "kit/controllers/ViewController.h"

namespace kit {

class InputBlock;
class NavigationBar;

class NavigationController : public ViewController
{
    Q_OBJECT
public:
    explicit NavigationController(const std::shared_ptr<ViewController> &root = nullptr);

    void pushViewController(const std::shared_ptr<ViewController> &controller, bool animated);
    std::shared_ptr<ViewController> popViewControllerAnimated(bool animated);
    void popToRootViewControllerAnimated(bool animated);
    void popToViewController(ViewController *controller, bool animated);
    void setViewControllers(const std::vector<std::shared_ptr<ViewController>> &controllers, bool animated);
    const std::vector<std::shared_ptr<ViewController>> &viewControllers() const { return m_stack; }
    ViewController *topViewController() const { return m_stack.empty() ? nullptr : m_stack.back().get(); }
    ViewController *childViewControllerForStatusBarStyle() const override { return topViewController(); }

    NavigationBar *navigationBar();
    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden, bool animated = false);

    // Called by a screen of the stack when its navigation item changed.
    void navigationItemChanged(ViewController *controller);
    // True while a push or pop is sliding: the stack takes no touch or key then, and refuses another push (one
    // tap opens one screen, however fast the second tap or a late reply comes).
    bool isTransitioning() const;
    // Hides its tab bar while a pushed screen asks for that, shows it again on the root alone.
    void applyTabBarVisibility();

protected:
    void loadView() override;
    void viewDidLoad() override;
    std::vector<ViewController *> appearanceChildren() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Replaces the shown top `from` by `to`; `forward` slides from the right.
    void transition(const std::shared_ptr<ViewController> &from, const std::shared_ptr<ViewController> &to,
                    bool forward, bool animated, std::vector<std::shared_ptr<ViewController>> released);
    void layoutContent();
    QRect contentRect() const;
    void refreshBar();
    bool isOnScreen() const;

    std::vector<std::shared_ptr<ViewController>> m_stack;
    NavigationBar *m_bar = nullptr;
    QWidget *m_content = nullptr;
    bool m_barHidden = false;
    // One per running slide, held by its animation: input to the stack is swallowed while any stands.
    std::vector<std::weak_ptr<InputBlock>> m_slides;
    // Swipe-back tracking.
    bool m_swipeTracking = false;
    QPoint m_swipeStart;
};

} // namespace kit
