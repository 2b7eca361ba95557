#pragma once
// The cargo owner's four-button bar, laid over the tab bar after a cargo owner logs in: home, publish,
// messages and personal (a cargo owner has no waybills). The three gated buttons open the login screen
// while nobody is logged in. A button counts as chosen while it is disabled.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class BaseTabBarController;

class CustomTabBar : public QWidget
{
    Q_OBJECT
public:
    explicit CustomTabBar(QWidget *parent = nullptr);

    // Rounds the marker and starts observing "Logined" and "Cancle" (also while off screen).
    Q_INVOKABLE void awakeFromNib();

    // The controller whose tabs the buttons select; held weakly, as this bar lives inside its view.
    std::weak_ptr<BaseTabBarController> baseTabCtrl;
    // Select tab 0, 1, 3 and 4 respectively; an unset block is skipped.
    std::function<void()> FirstBlock;
    std::function<void()> SecondBlock;
    std::function<void()> ThirdBlock;
    std::function<void()> ForthBlock;

    // Presses the button of tab index 0, 1, 3 or 4; any other index changes nothing.
    void setSelectedIndex(int tabIndex);
    int selectedIndex() const { return m_selectedIndex; }

    void FirstClicked();
    void SecondClicked();
    void ThirdClicked();
    void ForthClicked();
    // Chooses the button of the tab selected in baseTabCtrl.
    void changeBtnState();

    // Outlets of the layout, held weakly.
    QPointer<QPushButton> FirstBtn, SecondBtn, ThirdBtn, ForthBtn;
    QPointer<QLabel> FirstImageview, SecondImageview, ThirdImageview, ForthImageview;
    QPointer<QLabel> FirstTitleLable, SecondTitleLable, ThirdTitleLable, ForthTitleLable;
    QPointer<QWidget> RedFlagView;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Slot
    {
        int tabIndex;
        QString imageName;
        QString chosenImageName;
        QPointer<QPushButton> *button;
        QPointer<QLabel> *image;
        QPointer<QLabel> *title;
        std::function<void()> *block;
    };

    void buildSlot(const Slot &slot, const QString &title, const char *name);
    void layoutSlots();
    // Shows `chosen` as the chosen button and the others as normal, then runs its block.
    void choose(const Slot &chosen);
    // The press of a gated button: choose it when logged in, else open the login screen for its tab.
    void gatedPress(const Slot &slot);
    // 0 presses the first button, 1 the second, 3 the third, 4 the fourth; other tabs have none.
    void pressButtonOfTab(int tabIndex);

    std::array<Slot, 4> m_slots;
    int m_selectedIndex = 0;
};
