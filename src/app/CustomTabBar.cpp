/*
 * Builds the cargo owner's bar as four slots. Each slot joins a tab index, its two icon names, and
 * pointers to the button, icon and title fields and to the block it runs. Every press goes through
 * choose, which disables the chosen button, gives it its chosen icon and colour, resets the other
 * slots, then runs the slot's block. The three gated buttons check the login first and otherwise
 * hand their tab index to presentLoginScreen. Tab indices 0, 1, 3 and 4 map to the slots, so tab 2
 * has no button.
 */
#include "app/CustomTabBar.h"

#include "app/BaseTabBarController.h"
#include "app/LoginGate.h"
#include "app/TabBarColors.h"
#include "common/LoginState.h"
#include "common/Palette.h"
#include "kit/core/NotificationCenter.h"
#include "kit/views/Image.h"
#include "kit/views/Screen.h"

#include <QPainter>

namespace {

constexpr int kIconSize = 26;
constexpr int kMarkerSize = 12;

} // namespace

CustomTabBar::CustomTabBar(QWidget *parent)
    : QWidget(parent),
      m_slots{{{0, QStringLiteral("tab_btn_home"), QStringLiteral("tab_btn_home_selected"), &FirstBtn, &FirstImageview,
                &FirstTitleLable, &FirstBlock},
               {1, QStringLiteral("tab_btn_put"), QStringLiteral("tab_btn_put_selected"), &SecondBtn, &SecondImageview,
                &SecondTitleLable, &SecondBlock},
               {3, QStringLiteral("tab_btn_new"), QStringLiteral("tab_btn_new_selected"), &ThirdBtn, &ThirdImageview,
                &ThirdTitleLable, &ThirdBlock},
               {4, QStringLiteral("tab_btn_me"), QStringLiteral("tab_btn_me_selected"), &ForthBtn, &ForthImageview,
                &ForthTitleLable, &ForthBlock}}}
{
    setObjectName(QStringLiteral("CustomTabBar"));
    // The prefixes give the widgets their outlets' object names, e.g. FirstImageview,
    // FirstTitleLable and FirstBtn.
    buildSlot(m_slots[0], QStringLiteral("首页"), "First");
    buildSlot(m_slots[1], QStringLiteral("发布"), "Second");
    buildSlot(m_slots[2], QStringLiteral("消息"), "Third");
    buildSlot(m_slots[3], QStringLiteral("我的"), "Forth");
    RedFlagView = new QWidget(this);
    RedFlagView->setObjectName(QStringLiteral("RedFlagView"));
    RedFlagView->setAttribute(Qt::WA_StyledBackground);
    RedFlagView->hide();
    connect(FirstBtn, &QPushButton::clicked, this, &CustomTabBar::FirstClicked);
    connect(SecondBtn, &QPushButton::clicked, this, &CustomTabBar::SecondClicked);
    connect(ThirdBtn, &QPushButton::clicked, this, &CustomTabBar::ThirdClicked);
    connect(ForthBtn, &QPushButton::clicked, this, &CustomTabBar::ForthClicked);
    // Every icon starts unchosen and every title in the normal colour; no slot looks chosen until
    // a press or setSelectedIndex.
    for (const Slot &slot : m_slots) {
        (*slot.image)->setPixmap(kit::pixmapNamed(slot.imageName, QSize(kIconSize, kIconSize)));
        (*slot.title)->setStyleSheet(QStringLiteral("color:%1;").arg(TabBarColors::normalTitle().name()));
    }
}

void CustomTabBar::buildSlot(const Slot &slot, const QString &title, const char *name)
{
    // Creates a slot's icon, title and transparent button into the fields the slot points at. The
    // button is made last and later raised, so once laid out it covers the icon and title and
    // takes their clicks.
    const QString prefix = QLatin1String(name);
    *slot.image = new QLabel(this);
    (*slot.image)->setObjectName(prefix + QStringLiteral("Imageview"));
    (*slot.image)->setAlignment(Qt::AlignCenter);
    *slot.title = new QLabel(title, this);
    (*slot.title)->setObjectName(prefix + QStringLiteral("TitleLable"));
    (*slot.title)->setAlignment(Qt::AlignCenter);
    (*slot.title)->setFont(kit::Screen::font(10));
    *slot.button = new QPushButton(this);
    (*slot.button)->setObjectName(prefix + QStringLiteral("Btn"));
    (*slot.button)->setFlat(true);
    (*slot.button)->setFocusPolicy(Qt::NoFocus);
    (*slot.button)->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
}

void CustomTabBar::awakeFromNib()
{
    RedFlagView->setStyleSheet(QStringLiteral("background:#ff0000;border-radius:6px;"));
    auto &center = kit::NotificationCenter::defaultCenter();
    // After a login the bar follows whichever tab the controller has selected.
    center.addObserver(this, QStringLiteral("Logined"), [this](const kit::Notification &) { changeBtnState(); });
    // A cancelled login falls back to the home button, which is never gated.
    center.addObserver(this, QStringLiteral("Cancle"), [this](const kit::Notification &) { FirstClicked(); });
}

void CustomTabBar::layoutSlots()
{
    const int count = int(m_slots.size());
    for (int i = 0; i < count; ++i) {
        const Slot &slot = m_slots[i];
        // Edges come from width*i/count, so the slots fill the whole width with no rounding gap:
        // at 414 wide the edges are 0, 103, 207, 310 and 414.
        const int x0 = width() * i / count;
        const int slotWidth = width() * (i + 1) / count - x0;
        (*slot.image)->setGeometry(x0, 4, slotWidth, kIconSize);
        (*slot.title)->setGeometry(x0, 4 + kIconSize + 2, slotWidth, height() - kIconSize - 8);
        (*slot.button)->setGeometry(x0, 0, slotWidth, height());
        (*slot.button)->raise();
    }
    // The marker sits at the top right of the message button's icon.
    const int messageCentre = width() * 5 / (2 * count);
    // width*5/(2*count) is the middle of the third slot. At 414 wide that is 258, so the marker's
    // left edge is 258+13-6 = 265.
    RedFlagView->setGeometry(messageCentre + kIconSize / 2 - kMarkerSize / 2, 2, kMarkerSize, kMarkerSize);
}

void CustomTabBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSlots();
}

void CustomTabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A light background with a one-pixel grey line along the top edge.
    painter.fillRect(rect(), QColor(250, 250, 250));
    painter.fillRect(QRect(0, 0, width(), 1), palette::disabledGrey());
}

void CustomTabBar::choose(const Slot &chosen)
{
    for (const Slot &slot : m_slots) {
        // Slots are compared by address, so chosen must be an element of m_slots and not a copy.
        const bool isChosen = &slot == &chosen;
        (*slot.button)->setEnabled(!isChosen);
        (*slot.image)
            ->setPixmap(
                kit::pixmapNamed(isChosen ? slot.chosenImageName : slot.imageName, QSize(kIconSize, kIconSize)));
        const QColor color = isChosen ? TabBarColors::selectedTitle() : TabBarColors::normalTitle();
        (*slot.title)->setStyleSheet(QStringLiteral("color:%1;").arg(color.name()));
    }
    // An unset block is skipped, but the buttons have already changed their look.
    if (*chosen.block)
        (*chosen.block)();
}

void CustomTabBar::gatedPress(const Slot &slot)
{
    if (LoginState::isLoggedIn()) {
        choose(slot);
        return;
    }
    // lock() gives a null controller once it is gone. The buttons keep their look while the login
    // screen is asked for.
    presentLoginScreen(baseTabCtrl.lock(), slot.tabIndex);
}

// Home is never gated, so it is chosen even while nobody is logged in.
void CustomTabBar::FirstClicked() { choose(m_slots[0]); }
void CustomTabBar::SecondClicked() { gatedPress(m_slots[1]); }
void CustomTabBar::ThirdClicked() { gatedPress(m_slots[2]); }
void CustomTabBar::ForthClicked() { gatedPress(m_slots[3]); }

void CustomTabBar::pressButtonOfTab(int tabIndex)
{
    // Tab 2 has no button, so index 2 and any unknown index change nothing.
    switch (tabIndex) {
    case 0:
        FirstClicked();
        break;
    case 1:
        SecondClicked();
        break;
    case 3:
        ThirdClicked();
        break;
    case 4:
        ForthClicked();
        break;
    default:
        break;
    }
}

void CustomTabBar::setSelectedIndex(int tabIndex)
{
    // The index is stored even when no button matches it, and for a gated tab the press may open
    // the login screen instead of choosing.
    m_selectedIndex = tabIndex;
    pressButtonOfTab(tabIndex);
}

void CustomTabBar::changeBtnState()
{
    // Does nothing once the controller is gone.
    if (const auto tabs = baseTabCtrl.lock())
        pressButtonOfTab(tabs->selectedIndex());
}
