#pragma once
// The white bar above a screen's state pages: buttons side by side, the current one checked (blue) and not
// tappable, and an indicator line that slides under it.
#include <QPointer>
#include <QWidget>

#include <memory>

class QPushButton;

namespace kit {
class PageViewController;
class ViewController;
} // namespace kit

class StateTabBar : public QWidget
{
    Q_OBJECT
public:
    explicit StateTabBar(QWidget *parent = nullptr);

    // A new button at the right end, named `outlet`.
    QPushButton *addButton(const char *outlet, const QString &title);
    // `button` becomes the current one and the indicator moves under it (over 0.3 s when `animated`).
    void select(QPushButton *button, bool animated);
    QWidget *indicator() const { return m_indicator; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void placeIndicator(bool animated);

    QList<QPointer<QPushButton>> m_buttons;
    QPointer<QPushButton> m_current;
    QWidget *m_indicator;
};

// A screen's view with its state pages below a StateTabBar: the bar on top, the page area under it.
struct StatePagerView
{
    QWidget *view = nullptr;
    StateTabBar *bar = nullptr;
    QWidget *pageArea = nullptr; // named "pageVcSuperView"
};
StatePagerView layOutStatePager(QWidget *view);
// Makes `owner`'s page controller showing `firstPage`, its view filling `pageArea`.
std::shared_ptr<kit::PageViewController> embedPages(kit::ViewController &owner, QWidget *pageArea,
                                                    const std::shared_ptr<kit::ViewController> &firstPage);
