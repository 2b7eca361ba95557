#pragma once
// The three guide pages shown instead of the tab bar until the user has once left them through
// "立即体验" on the last page.
#include "common/BaseViewController.h"

#include <QPointer>
#include <QPushButton>

namespace kit {
class PageControl;
class ScrollView;
} // namespace kit

class GuideViewController : public BaseViewController
{
    Q_OBJECT
public:
    QPointer<kit::ScrollView> scrollview;
    QPointer<kit::PageControl> pageControl;
    QPointer<QPushButton> button;

    // Shows the button on the last page and the page dots on the others.
    void scrollViewDidEndDecelerating();
    // Leaves the guide for good: sets `first` and fades in the tab bar controller.
    void Go();

protected:
    void viewDidLoad() override;

private:
    void writeCityFile();
    void buildScrollView(const QSize &bounds);
    void buildPageControl(const QSize &bounds);
    void buildButton();
    void addPages(const QSize &bounds);
};
