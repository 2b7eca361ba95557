#pragma once
// A screen: owns its view (made on first use), takes part in appearance transitions, holds child
// screens and presents others modally. Screens are shared: a stack, a tab or a presenter keeps a
// strong reference, and so may a pending reply that must still reach its screen.
#include "kit/controllers/NavigationItem.h"
#include "kit/controllers/TabBarItem.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kit {

class NavigationController;
class TabBarController;

class ViewController : public QObject, public std::enable_shared_from_this<ViewController>
{
    Q_OBJECT
public:
    enum class PresentationStyle { FullScreen, OverFullScreen };
    enum class AppearState { Disappeared, Appearing, Appeared, Disappearing };
    // Dark text for light bars, or light text for dark ones.
    enum class StatusBarStyle { Default, LightContent };

    ViewController();
    ~ViewController() override;

    // The view, loaded on first use: loadView() then viewDidLoad(). A view destroyed with the window it was in is
    // not loaded again: view() is then null and isViewLoaded() false, for a screen that outlives its window.
    QWidget *view();
    bool isViewLoaded() const { return m_viewLoaded && m_view; }

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    NavigationItem *navigationItem() { return &m_navigationItem; }
    TabBarItem *tabBarItem() { return &m_tabBarItem; }

    // Asks a navigation stack to hide the tab bar while this screen is in it.
    bool hidesBottomBarWhenPushed() const { return m_hidesBottomBarWhenPushed; }
    void setHidesBottomBarWhenPushed(bool hides) { m_hidesBottomBarWhenPushed = hides; }
    // This screen's wish about the tab bar above it. The tab bar controller alone sets its bar, which every tab
    // shares: the wish of the screen on top of the shown tab holds, whenever the screen said it (a screen on a tab
    // not shown changes nothing until its tab comes back).
    void setWantsTabBarHidden(bool hidden);
    // The wish that holds for this screen: its own, else that of the first child screen with one (a form laid in
    // its tab's root); none when no screen said one.
    virtual std::optional<bool> tabBarHiddenWish() const;
    // Whether a swipe from the left edge may pop this screen off its stack.
    virtual bool allowsInteractivePop() const { return true; }

    PresentationStyle modalPresentationStyle() const { return m_presentationStyle; }
    void setModalPresentationStyle(PresentationStyle style) { m_presentationStyle = style; }

    // The status bar's style while this screen decides it.
    virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::Default; }
    // A container hands the decision to the child it shows.
    virtual ViewController *childViewControllerForStatusBarStyle() const { return nullptr; }
    // A presented screen decides when it covers its presenter, or when it asks to although it does not.
    bool modalPresentationCapturesStatusBarAppearance() const { return m_capturesStatusBarAppearance; }
    void setModalPresentationCapturesStatusBarAppearance(bool captures) { m_capturesStatusBarAppearance = captures; }
    // Asks the window to show this screen's current preference.
    void setNeedsStatusBarAppearanceUpdate();

    // Child screens whose views this screen lays out itself.
    void addChildViewController(const std::shared_ptr<ViewController> &child);
    void removeFromParentViewController();
    ViewController *parentViewController() const { return m_parent; }
    const std::vector<std::shared_ptr<ViewController>> &childViewControllers() const { return m_children; }

    // Modal presentation. Like the platform, the root-most ancestor presents; a screen that is already
    // presenting another refuses (with a log line) and the completion does not run.
    void presentViewController(const std::shared_ptr<ViewController> &controller, bool animated,
                               std::function<void()> completion = {});
    // Dismisses what this screen (or its root-most ancestor) presents, or else the screen itself.
    void dismissViewControllerAnimated(bool animated, std::function<void()> completion = {});
    ViewController *presentedViewController() const;
    ViewController *presentingViewController() const;
    bool isBeingPresented() const;

    NavigationController *navigationController() const;
    TabBarController *tabBarController() const;

    // Appearance transitions, driven by containers, the window and presentation.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    AppearState appearState() const { return m_appearState; }

    std::shared_ptr<ViewController> sharedSelf() { return shared_from_this(); }
    template<class T>
    std::shared_ptr<T> sharedAs()
    {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

protected:
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated) }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated) }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated) }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated) }
    // The children that appear and disappear with this screen: all of them by default; a stack only
    // its top, a tab bar only its selected tab.
    virtual std::vector<ViewController *> appearanceChildren() const;
    void setView(QWidget *view);
    // Asks the tab bar controller above to decide its bar again: a wish under it may have changed.
    void setNeedsTabBarUpdate();
    // A plain view filled with `color`, as screens start from.
    static QWidget *makeFilledView(const QColor &color);

private:
    ViewController *rootAncestor();
    const ViewController *rootAncestor() const;
    void dismissPresented(bool animated, std::function<void()> completion);

    QPointer<QWidget> m_view;
    bool m_viewLoaded = false;
    bool m_transitionAnimated = false;
    AppearState m_appearState = AppearState::Disappeared;
    QString m_title;
    NavigationItem m_navigationItem;
    TabBarItem m_tabBarItem;
    bool m_hidesBottomBarWhenPushed = false;
    std::optional<bool> m_wantsTabBarHidden;
    PresentationStyle m_presentationStyle = PresentationStyle::FullScreen;
    bool m_capturesStatusBarAppearance = false;
    ViewController *m_parent = nullptr;
    std::vector<std::shared_ptr<ViewController>> m_children;
    std::shared_ptr<ViewController> m_presented;
    ViewController *m_presenting = nullptr;
};

} // namespace kit
