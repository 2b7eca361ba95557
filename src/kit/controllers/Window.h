#pragma once
// The phone screen: one top-level window with a root screen; presented screens lie over it.
#include "kit/controllers/ViewController.h"

#include <QWidget>

#include <memory>

namespace kit {

class StatusBar;

class Window : public QWidget
{
    Q_OBJECT
public:
    explicit Window(QWidget *parent = nullptr);
    ~Window() override;

    // The window made key last (the app has one).
    static Window *keyWindow();
    void makeKeyAndVisible();

    void setRootViewController(const std::shared_ptr<ViewController> &controller);
    ViewController *rootViewController() const { return m_root.get(); }
    // The last screen of the chain of presented screens that starts at the root.
    ViewController *topMostViewController() const;

    // The screen whose preference the status bar shows: the last presented screen that covers the ones
    // below (or asks to decide), else the root; then down through the children that containers name.
    ViewController *statusBarDecider() const;
    ViewController::StatusBarStyle statusBarStyle() const;
    // Keeps the status bar over what was just put on screen and shows the current preference.
    void statusBarAppearanceDidChange();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    static void takeViewsBack(ViewController *root);

    std::shared_ptr<ViewController> m_root;
    StatusBar *m_statusBar = nullptr;
};

} // namespace kit
