/*
 * Hosts the app's screens in one fixed-size, black, top-level widget. A root controller's view
 * fills the widget, the controllers it presents form a chain above it, and a status bar child sits
 * over everything. Setting a root hands the old chain's views back, and runs appearance
 * transitions only while the window is visible; showEvent later finishes the appearance of a root
 * that was set while the window was hidden. The status bar gets its style through a callback,
 * which walks the presented chain to the deciding controller. A file-scope pointer records the key
 * window.
 */
#include "kit/controllers/Window.h"

#include "kit/controllers/ButtonFocus.h"
#include "kit/controllers/StatusBar.h"
#include "kit/views/Screen.h"

#include <QPointer>

namespace kit {
namespace {
// QPointer becomes null when the window is destroyed, so keyWindow() returns null rather than a
// dangling pointer.
QPointer<Window> g_keyWindow;
}

Window::Window(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Lumetra"));
    keepFocusOffButtons();
    setFixedSize(Screen::size());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    // The first window built becomes key on its own; a later window takes over only through
    // makeKeyAndVisible.
    if (!g_keyWindow)
        g_keyWindow = this;
    // The style is asked for through this callback rather than stored, so it follows whatever
    // statusBarDecider() picks whenever the bar asks. The bar is a child, so Qt deletes it with
    // the window.
    m_statusBar = new StatusBar([this] { return statusBarStyle(); }, this);
    m_statusBar->setGeometry(0, 0, width(), StatusBar::kHeight);
}

// This runs in the destructor body, before the QWidget base deletes the children, so the detached
// views escape that deletion.
Window::~Window() { takeViewsBack(m_root.get()); }

// Screens, presented ones included, may outlive the window or their place in it when something still holds
// them: they take their views back before the window's children are destroyed.
void Window::takeViewsBack(ViewController *root)
{
    // A view that was never loaded is left alone.
    for (ViewController *screen = root; screen; screen = screen->presentedViewController()) {
        if (screen->isViewLoaded()) {
            screen->view()->hide();
            screen->view()->setParent(nullptr);
        }
    }
}

Window *Window::keyWindow() { return g_keyWindow; }

void Window::makeKeyAndVisible()
{
    g_keyWindow = this;
    show();
}

void Window::setRootViewController(const std::shared_ptr<ViewController> &controller)
{
    // This also covers setting null twice. Without it, re-setting the same root would detach and
    // reattach its view, with a needless disappear and appear.
    if (controller == m_root)
        return;
    // Moving the old root out leaves m_root empty while the old root disappears.
    std::shared_ptr<ViewController> old = std::move(m_root);
    if (old && old->isViewLoaded()) {
        if (isVisible())
            old->beginAppearanceTransition(false, false);
        // The old root's whole presented chain is detached with it, not only the root itself.
        takeViewsBack(old.get());
        if (isVisible())
            old->endAppearanceTransition();
    }
    m_root = controller;
    if (!m_root)
        return;
    const bool visible = isVisible();
    if (visible)
        m_root->beginAppearanceTransition(true, false);
    QWidget *view = m_root->view();
    view->setParent(this);
    view->setGeometry(rect());
    view->show();
    // Lowered beneath the status bar and any presented views already in the window.
    view->lower();
    if (visible)
        m_root->endAppearanceTransition();
    // Raises the status bar back over the view that was just added.
    statusBarAppearanceDidChange();
}

ViewController *Window::topMostViewController() const
{
    ViewController *top = m_root.get();
    while (top && top->presentedViewController())
        top = top->presentedViewController();
    return top;
}

ViewController *Window::statusBarDecider() const
{
    ViewController *decider = m_root.get();
    for (ViewController *shown = decider ? decider->presentedViewController() : nullptr; shown;
         shown = shown->presentedViewController()) {
        // A presented screen takes over only when it covers what lies below or asks to decide. For
        // example, with root → sheet → full screen, the full-screen one decides; with root →
        // sheet, the root keeps deciding.
        if (shown->modalPresentationStyle() == ViewController::PresentationStyle::FullScreen
            || shown->modalPresentationCapturesStatusBarAppearance())
            decider = shown;
    }
    // From the chosen screen, descend through the children that containers name for the status bar
    // style.
    while (decider && decider->childViewControllerForStatusBarStyle())
        decider = decider->childViewControllerForStatusBarStyle();
    return decider;
}

ViewController::StatusBarStyle Window::statusBarStyle() const
{
    const ViewController *decider = statusBarDecider();
    // With no root, the bar falls back to Default.
    return decider ? decider->preferredStatusBarStyle() : ViewController::StatusBarStyle::Default;
}

void Window::statusBarAppearanceDidChange()
{
    m_statusBar->raise();
    m_statusBar->update();
}

void Window::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_statusBar->setGeometry(0, 0, width(), StatusBar::kHeight);
    if (m_root && m_root->isViewLoaded())
        m_root->view()->setGeometry(rect());
    // Presented screens are as large as the window too, wherever their presentation has brought them.
    for (ViewController *shown = m_root ? m_root->presentedViewController() : nullptr; shown;
         shown = shown->presentedViewController()) {
        if (shown->isViewLoaded())
            shown->view()->resize(size());
    }
}

void Window::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A root set while the window was hidden skipped its transition in setRootViewController, so
    // it is completed here. A root that has already appeared is not sent a second appearance.
    if (m_root && m_root->appearState() == ViewController::AppearState::Disappeared) {
        m_root->beginAppearanceTransition(true, false);
        m_root->endAppearanceTransition();
    }
}

} // namespace kit
