/*
 * Builds the condition bar's three buttons and its two drop-downs, and keeps the two selection
 * flags in step with which list is open. zoneClicked and sortClicked are toggles that call each
 * other to close the other list before opening their own. The lists' choice callbacks route back
 * through them to close. Button geometry is recomputed on every resize and whenever a title
 * changes, because each arrow follows its title's width.
 */
#include "market/MarketConditionBar.h"

#include "common/Palette.h"
#include "kit/views/ImageView.h"
#include "kit/views/Screen.h"
#include "market/MarketImages.h"
#include "market/SortForDistance.h"
#include "market/SortListView.h"
#include "market/SortVocabulary.h"

#include <QFontMetrics>
#include <QPushButton>

namespace {

const QString kArrowUp = QStringLiteral("list_btn_up");
const QString kArrowDown = QStringLiteral("list_btn_down");
constexpr int kArrowWidth = 10;
constexpr int kArrowHeight = 7;
constexpr int kArrowGap = 4;

} // namespace

MarketConditionBar::MarketConditionBar(QWidget *contentView, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("conditionBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(palette::styleSheet(
        QStringLiteral("MarketConditionBar { background: white; border-bottom: 1px solid {ruleGrey}; }")));
    zoneBtn = makeButton("zoneBtn", QStringLiteral("附近"));
    zoneImageIcon = makeArrow("zoneImageIcon", zoneBtn);
    // Needs at least one sort title, since the first one becomes the initial button text.
    sortBtn = makeButton("sortBtn", sorting::sortTitles().first());
    sortImageIcon = makeArrow("sortImageIcon", sortBtn);
    shaixuanBtn = makeButton("shaixuanBtn", QStringLiteral("筛选"));
    connect(zoneBtn, &QPushButton::clicked, this, &MarketConditionBar::zoneClicked);
    connect(sortBtn, &QPushButton::clicked, this, &MarketConditionBar::sortClicked);
    connect(shaixuanBtn, &QPushButton::clicked, this, &MarketConditionBar::shaixuanClicked);
    createListViews(contentView);
}

int MarketConditionBar::conditionHeight()
{
    // On narrow screens the height scales with the screen's height: a screen 480 points tall gives
    // 480 × 35 / 568 ≈ 29.6, rounded to 30.
    return kit::Screen::width() > 320 ? qRound(kit::Screen::h(110)) : qRound(kit::Screen::height() * 35.0 / 568);
}

QPushButton *MarketConditionBar::makeButton(const char *name, const QString &title)
{
    auto *button = new QPushButton(title, this);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(kit::Screen::font(14));
    button->setStyleSheet(palette::styleSheet(
        QStringLiteral("QPushButton { border: none; background: transparent; color: {darkText}; }")));
    return button;
}

kit::ImageView *MarketConditionBar::makeArrow(const char *name, QPushButton *button)
{
    auto *arrow = new kit::ImageView(button);
    arrow->setObjectName(QLatin1String(name));
    // The arrow is a child of the button, and letting mouse events through makes taps on it reach
    // the button.
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrow->setContentMode(kit::ImageView::ContentMode::AspectFit);
    // The arrow is sized before its first image is set, because setNamedImage renders the pixmap
    // at the view's current size.
    arrow->resize(kArrowWidth, kArrowHeight);
    setArrow(arrow, false);
    return arrow;
}

void MarketConditionBar::createListViews(QWidget *contentView)
{
    const QRectF bounds(contentView->rect());
    sortlistView = SortListView::initWithFrame(bounds, kit::Screen::width(), kit::Screen::h(150),
                                               sorting::sortIconNames(), sorting::sortTitles());
    sortlistView->selectBlock = [this](const QString &title, const QString &value) { sortChosen(title, value); };
    sortlistView->setParent(contentView);
    sortlistView->setVisible(true);
    disdanceView = new SortForDistance(bounds, contentView);
    disdanceView->SelectBlock = [this](const QString &title, const QString &value) { distanceChosen(title, value); };
    disdanceView->lower();
}

void MarketConditionBar::zoneClicked()
{
    // An unset locateBlock, or one that returns false, leaves the button and the list untouched.
    // It is asked again on every tap, including the tap that closes the list.
    if (!locateBlock || !locateBlock())
        return;
    m_zoneSelected = !m_zoneSelected;
    if (m_zoneSelected) {
        // Opening closes the sort list through its own toggle, so both flags and both arrows stay
        // consistent.
        if (m_sortSelected)
            sortClicked();
        setArrow(zoneImageIcon, true);
        // The distance list is told the current choice, taken from the button's title, before each
        // opening.
        disdanceView->selectedStr = zoneBtn->text();
        disdanceView->setDataArray(distanceArray);
        disdanceView->show();
    } else {
        setArrow(zoneImageIcon, false);
        disdanceView->close();
    }
}

void MarketConditionBar::sortClicked()
{
    m_sortSelected = !m_sortSelected;
    if (m_sortSelected) {
        if (m_zoneSelected)
            zoneClicked();
        setArrow(sortImageIcon, true);
        sortlistView->show();
    } else {
        setArrow(sortImageIcon, false);
        sortlistView->close();
    }
}

void MarketConditionBar::shaixuanClicked()
{
    if (shaixuanBlock)
        shaixuanBlock();
}

// A tap outside the list reports the current choice and counts as a choice.
void MarketConditionBar::sortChosen(const QString &title, const QString &value)
{
    // Closes only when the list is open, because sortClicked toggles and would otherwise reopen
    // it.
    if (m_sortSelected)
        sortClicked();
    sortBtn->setText(title);
    layOutButtons();
    if (sortBlock)
        sortBlock(value);
}

void MarketConditionBar::distanceChosen(const QString &title, const QString &value)
{
    if (distanceBlock)
        distanceBlock(value);
    zoneBtn->setText(title);
    layOutButtons();
    // Toggles the distance list closed after the title is set. The block has already run with the
    // old title still showing.
    zoneClicked();
}

void MarketConditionBar::setArrow(kit::ImageView *arrow, bool open)
{
    setNamedImage(arrow, open ? kArrowUp : kArrowDown);
}

void MarketConditionBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutButtons();
}

// Three equal columns; an arrow sits right after its button's title.
void MarketConditionBar::layOutButtons()
{
    const int column = width() / 3;
    const QList<QPushButton *> buttons{zoneBtn, sortBtn, shaixuanBtn};
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setGeometry(i * column, 0, i == 2 ? width() - 2 * column : column, height());
    for (const auto &[button, arrow] : {std::pair{zoneBtn, zoneImageIcon}, {sortBtn, sortImageIcon}}) {
        const int textWidth = QFontMetrics(button->font()).horizontalAdvance(button->text());
        // The title is centred, so its right edge lies at (button width + text width) / 2. The
        // arrow starts kArrowGap after that edge and is clamped to stay inside the button. For
        // example, a 106-wide button with a 28-wide title puts the arrow at 71.
        const int left = (button->width() + textWidth) / 2 + kArrowGap;
        arrow->move(qMin(left, button->width() - kArrowWidth), (button->height() - kArrowHeight) / 2);
    }
}
