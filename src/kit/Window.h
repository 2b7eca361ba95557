#pragma once
// The phone screen: one top-level window with a root screen; presented screens lie over it.
#include <QWidget>

#include <memory>

namespace kit {

class ViewController;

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

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    static void takeViewsBack(ViewController *root);

    std::shared_ptr<ViewController> m_root;
};

} // namespace kit
