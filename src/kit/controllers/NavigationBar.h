#pragma once
// The bar at the top of a navigation stack: status-bar strip, title, left and right buttons.
#include "kit/controllers/BarButtonItem.h"
#include "kit/controllers/StatusBar.h"

#include <QColor>
#include <QIcon>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QFontMetrics;

namespace kit {

class Label;
class NavigationItem;

class NavigationBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kStatusBarHeight = StatusBar::kHeight;
    static constexpr int kBarHeight = 44;
    static constexpr int kHeight = kStatusBarHeight + kBarHeight;
    // The back button's chevron in `color`, shared by every bar (and the screens that draw a bar themselves).
    static QIcon backChevron(const QColor &color);

    explicit NavigationBar(QWidget *parent = nullptr);

    void setBarTintColor(const QColor &color);
    QColor barTintColor() const { return m_tint; }
    void setTitleColor(const QColor &color);
    void setTitleFont(const QFont &font);
    // A transparent bar draws no background, and the screen below it extends under it.
    void setTransparent(bool transparent);
    bool isTransparent() const { return m_transparent; }

    // Shows `item`; `backAction` set means a back button when the item has no left buttons. A back button (that one,
    // or a left item made by BarButtonItem::back) is the platform's: a chevron and `backTitle`, the title of the
    // screen it goes back to, or "返回" when that is empty or too long for the bar.
    void showItem(NavigationItem *item, std::function<void()> backAction, const QString &backTitle = {});

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *makeButton(const BarButtonItem &item);
    QString shownBackTitle(const QFontMetrics &metrics) const;
    void clearButtons();
    void layoutTitle();

    QColor m_tint{103, 169, 235};
    QColor m_titleColor{Qt::white};
    bool m_transparent = false;
    QString m_backTitle;
    // One line, ended with "…" when the bar leaves it too little room, as the platform draws a long title.
    Label *m_titleLabel;
    QWidget *m_titleView = nullptr;
    QWidget *m_leftBox;
    QWidget *m_rightBox;
    QHBoxLayout *m_leftLayout;
    QHBoxLayout *m_rightLayout;
};

} // namespace kit
