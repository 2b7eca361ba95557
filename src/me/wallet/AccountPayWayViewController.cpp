/*
 * Builds the payment-way sheet as a SlideUpSheet whose panel holds a title row with a close mark,
 * three way rows each carrying its own check mark, and a new-card row, then drives it. viewDidLoad
 * parks the sheet below the edge with the alipay mark shown; show() raises it and animates the
 * bottom constant to 0, and hide() animates it back down and lowers the view after the same
 * kSlideMs. A choice hides the sheet, reports its code through selectedPayWayBlock when one is
 * set, and leaves only that way's mark visible. The three mark pointers are shared by loadView,
 * viewDidLoad and showOnlyMark, so loadView must run first.
 */
#include "me/wallet/AccountPayWayViewController.h"

#include "common/Palette.h"
#include "kit/core/MainQueue.h"
#include "kit/views/Animation.h"
#include "kit/views/Image.h"
#include "kit/views/Label.h"
#include "kit/views/Screen.h"
#include "me/wallet/SlideUpSheet.h"
#include "me/wallet/WalletStyle.h"

#include <QBoxLayout>
#include <QPushButton>

using kit::Screen;

namespace {

// Minus the fixed height loadView gives the panel (Screen::h(1050)), so lowering moves the panel
// exactly its own height past the bottom edge.
qreal loweredConstant() { return -Screen::h(1050); }

// A way's row: icon, title and subtitle, and its check mark on the right.
QPushButton *makeWayRow(const char *name, const QString &icon, const QString &title, const QString &subtitle,
                        QPushButton *mark, QWidget *parent)
{
    // The mark goes in as the row's trailing widget, so toggling its visibility later shows or
    // hides the check inside this row.
    QPushButton *row = wallet::makeTapRow(name, parent);
    const QColor grey = palette::captionGrey();
    wallet::layOutRow(
        row, wallet::makeIcon("icon", icon, qRound(Screen::w(90)), row),
        {wallet::makeLabel("title", title, 15, Qt::black, row), wallet::makeLabel("subtitle", subtitle, 12, grey, row)},
        {mark});
    return row;
}

QPushButton *makeCheckMark(const char *name, QWidget *parent)
{
    // Flat, focusless and given a transparent, borderless style, so only the icon, a square of
    // Screen::w(60) a side, shows.
    auto *mark = new QPushButton(parent);
    mark->setObjectName(QLatin1String(name));
    mark->setFlat(true);
    mark->setFocusPolicy(Qt::NoFocus);
    const int side = qRound(Screen::w(60));
    mark->setIcon(kit::imageNamed(QStringLiteral("picker_ic_check")));
    mark->setIconSize(QSize(side, side));
    mark->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    return mark;
}

} // namespace

void AccountPayWayViewController::loadView()
{
    // The sheet becomes the controller's view through setView at the end; the panel inside it is
    // the part that is sized and laid out.
    m_sheet = new SlideUpSheet;
    QWidget *panel = m_sheet->panel();
    panel->setFixedHeight(qRound(Screen::h(1050)));
    // makeTitleRow hands back the close button through this out-parameter, and the clicked
    // connection below depends on it.
    QPushButton *closeMark = nullptr;
    QHBoxLayout *top
        = wallet::makeTitleRow("backButton", QStringLiteral("×"), QStringLiteral("选择充值方式"), panel, &closeMark);
    // The marks are made before the rows because each way row takes its mark as an argument.
    ZFBSelectedIcon = makeCheckMark("ZFBSelectedIcon", panel);
    WXSelectedIcon = makeCheckMark("WXSelectedIcon", panel);
    YLSelectedIconn = makeCheckMark("YLSelectedIconn", panel);
    const QString recommended = QStringLiteral("推荐已安装客户端的用户使用");
    QPushButton *zfb = makeWayRow("ZFBRow", QStringLiteral("shop_recharge_ic_zfb"), QStringLiteral("支付宝支付"),
                                  recommended, ZFBSelectedIcon, panel);
    QPushButton *wx = makeWayRow("WXRow", QStringLiteral("shop_recharge_ic_weixin"), QStringLiteral("微信支付"),
                                 recommended, WXSelectedIcon, panel);
    QPushButton *yl = makeWayRow("YLRow", QStringLiteral("wallet_ic_bank"), QStringLiteral("银联支付"),
                                 QStringLiteral("可用额度10,000,00元"), YLSelectedIconn, panel);
    QPushButton *newCard = wallet::makeMenuRow("newCardRow", QStringLiteral("添加新卡"), nullptr, panel);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addLayout(top);
    // All four rows get the same fixed height of Screen::h(150); spacing 1 leaves a one-pixel gap
    // between rows, and the stretch after them keeps them at the top.
    for (QPushButton *row : {zfb, wx, yl, newCard}) {
        row->setFixedHeight(qRound(Screen::h(150)));
        layout->addWidget(row);
    }
    layout->addStretch();
    connect(closeMark, &QPushButton::clicked, this, &AccountPayWayViewController::backButtonClicked);
    connect(zfb, &QPushButton::clicked, this, &AccountPayWayViewController::ZFBSelected);
    connect(wx, &QPushButton::clicked, this, &AccountPayWayViewController::WXSelected);
    connect(yl, &QPushButton::clicked, this, &AccountPayWayViewController::YLSelected);
    connect(newCard, &QPushButton::clicked, this, &AccountPayWayViewController::newCardSelected);
    setView(m_sheet);
}

// The sheet starts below the bottom edge, with alipay checked as the form's first way is.
void AccountPayWayViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    showOnlyMark(ZFBSelectedIcon);
    m_sheet->setBottomConstant(loweredConstant());
}

qreal AccountPayWayViewController::buttomConstraint() const { return m_sheet->bottomConstant(); }

void AccountPayWayViewController::slideTo(qreal constant)
{
    // Animates from the current constant, so a slide started while another is under way continues
    // from where the sheet is instead of jumping.
    kit::Animation::animate(m_sheet, "bottomConstant", m_sheet->bottomConstant(), constant, kSlideMs);
}

void AccountPayWayViewController::show()
{
    view()->raise();
    slideTo(0);
}

void AccountPayWayViewController::hide()
{
    slideTo(loweredConstant());
    // A weak reference, so the delayed lowering does nothing if the controller is gone by the time
    // kSlideMs has passed.
    const std::weak_ptr<AccountPayWayViewController> weakSelf = sharedAs<AccountPayWayViewController>();
    kit::MainQueue::after(kSlideMs, [weakSelf] {
        if (const auto self = weakSelf.lock())
            self->takeBack();
    });
}

void AccountPayWayViewController::takeBack() { view()->lower(); }

void AccountPayWayViewController::backButtonClicked() { hide(); }

// Hides first, then reports the code, then moves the mark; YLSelected takes the same three steps
// with the report and the mark swapped.
void AccountPayWayViewController::choose(const QString &code, QPushButton *mark)
{
    hide();
    if (selectedPayWayBlock)
        selectedPayWayBlock(code);
    showOnlyMark(mark);
}

void AccountPayWayViewController::ZFBSelected() { choose(QStringLiteral("ZFB"), ZFBSelectedIcon); }

void AccountPayWayViewController::WXSelected() { choose(QStringLiteral("WX"), WXSelectedIcon); }

void AccountPayWayViewController::YLSelected()
{
    hide();
    showOnlyMark(YLSelectedIconn);
    if (selectedPayWayBlock)
        selectedPayWayBlock(QStringLiteral("YL"));
}

// Adding a card from the sheet is not offered on the device; the sheet stays up.
void AccountPayWayViewController::newCardSelected() {}

// Shows the given mark and hides the other two; a pointer that is none of the three hides all of
// them.
void AccountPayWayViewController::showOnlyMark(QPushButton *mark)
{
    for (QPushButton *each : {ZFBSelectedIcon.data(), WXSelectedIcon.data(), YLSelectedIconn.data()})
        each->setVisible(each == mark);
}
