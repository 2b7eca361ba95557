#include "market/HuoyuanDetailViewController.h"

#include "api/AppMessageService.h"
#include "api/AppWaybillService.h"
#include "common/CustomLabel.h"
#include "common/FlatColors.h"
#include "common/FloatValue.h"
#include "common/KeyValueCoding.h"
#include "common/LoginScreen.h"
#include "common/LoginState.h"
#include "common/PersonalWeightViewController.h"
#include "common/PlainAlert.h"
#include "common/ShareView.h"
#include "kit/controllers/NavigationController.h"
#include "kit/controllers/NavigationItem.h"
#include "kit/controllers/Storyboard.h"
#include "kit/controllers/Toast.h"
#include "kit/core/Log.h"
#include "kit/views/ImageView.h"
#include "kit/views/Screen.h"
#include "market/MarketImages.h"
#include "market/PhoneSheet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using kit::Screen;

namespace {

const int kStars = 5;
const QString kServerError = QStringLiteral("服务器错误。。。");

QWidget *makeCard(QWidget *parent)
{
    auto *card = new QWidget(parent);
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("background: white;"));
    return card;
}

kit::Label *makeCaption(const QString &text, QWidget *parent)
{
    auto *caption = new kit::Label(text, parent);
    caption->setFont(Screen::font(14));
    caption->setTextColor(QColor(153, 153, 153));
    caption->setFixedWidth(int(Screen::w(240)));
    return caption;
}

QPushButton *makeBarButton(const char *name, const QString &title, const QString &background, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumHeight(int(Screen::h(140)));
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; font-size: %3px; }")
                              .arg(background, background == QLatin1String("white") ? QStringLiteral("#323232")
                                                                                    : QStringLiteral("white"))
                              .arg(int(Screen::fontSize(15))));
    return button;
}

// The bid button's look: blue while it takes a bid, grey once one was sent.
QString biddingStyle(const QString &background, qreal radius)
{
    return QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: %2px;"
                          " font-size: %3px; }")
        .arg(background)
        .arg(int(radius))
        .arg(int(Screen::fontSize(15)));
}

} // namespace

HuoyuanDetailViewController::HuoyuanDetailViewController()
{
    setTitle(QStringLiteral("货源详情"));
    setHidesBottomBarWhenPushed(true);
}

HuoyuanDetailViewController::~HuoyuanDetailViewController()
{
    // The share sheet lives in the current screen's view while shown; it is ours to free otherwise.
    if (m_shareView && !m_shareView->parent())
        delete m_shareView;
}

CustomLabel *HuoyuanDetailViewController::makeValueLabel(const char *name, QWidget *parent)
{
    auto *label = new CustomLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font;
    font.setPixelSize(15);
    label->setFont(font);
    label->setTextColor(QColor(50, 50, 50));
    label->setNumberOfLines(0);
    label->awakeFromNib();
    return label;
}

QWidget *HuoyuanDetailViewController::buildConsignorCard(QWidget *parent)
{
    QWidget *card = makeCard(parent);
    commissionImageView = new kit::ImageView(card);
    commissionImageView->setObjectName(QStringLiteral("commissionImageView"));
    const int side = int(Screen::w(174));
    commissionImageView->setFixedSize(side, side);
    commissionTitleLabel = makeValueLabel("commissionTitleLabel", card);
    auto *stars = new QHBoxLayout;
    stars->setSpacing(int(Screen::w(8)));
    for (int i = 0; i < kStars; ++i) {
        auto *star = new kit::ImageView(card);
        star->setObjectName(QStringLiteral("star%1").arg(i + 1));
        star->setFixedSize(int(Screen::w(44)), int(Screen::w(44)));
        stars->addWidget(star);
        m_stars << star;
    }
    stars->addStretch(1);
    auto *text = new QVBoxLayout;
    text->addWidget(commissionTitleLabel);
    text->addLayout(stars);
    auto *row = new QHBoxLayout(card);
    const int margin = int(Screen::w(40));
    row->setContentsMargins(margin, margin, margin, margin);
    row->setSpacing(margin);
    row->addWidget(commissionImageView);
    row->addLayout(text, 1);
    return card;
}

QWidget *HuoyuanDetailViewController::buildRouteCard(QWidget *parent)
{
    QWidget *card = makeCard(parent);
    custom_addressLabel = makeValueLabel("custom_addressLabel", card);
    receiver_addressLabel = makeValueLabel("receiver_addressLabel", card);
    auto *grid = new QVBoxLayout(card);
    const int margin = int(Screen::w(40));
    grid->setContentsMargins(margin, margin, margin, margin);
    for (const auto &[caption, label] : {std::pair{QStringLiteral("起点"), custom_addressLabel.data()},
                                         {QStringLiteral("终点"), receiver_addressLabel.data()}}) {
        auto *line = new QHBoxLayout;
        line->addWidget(makeCaption(caption, card), 0, Qt::AlignTop);
        line->addWidget(label, 1);
        grid->addLayout(line);
    }
    return card;
}

QWidget *HuoyuanDetailViewController::buildGoodsCard(QWidget *parent)
{
    QWidget *card = makeCard(parent);
    goods_nameLabel = makeValueLabel("goods_nameLabel", card);
    goods_weightLabel = makeValueLabel("goods_weightLabel", card);
    created_atLabel = makeValueLabel("created_atLabel", card);
    order_date02Label = makeValueLabel("order_date02Label", card);
    remarkLabel = makeValueLabel("remarkLabel", card);
    auto *grid = new QVBoxLayout(card);
    const int margin = int(Screen::w(40));
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setSpacing(int(Screen::h(24)));
    for (const auto &[caption, label] : {std::pair{QStringLiteral("货物名称"), goods_nameLabel.data()},
                                         {QStringLiteral("体积重量"), goods_weightLabel.data()},
                                         {QStringLiteral("装货日期"), created_atLabel.data()},
                                         {QStringLiteral("到货日期"), order_date02Label.data()},
                                         {QStringLiteral("备注"), remarkLabel.data()}}) {
        auto *line = new QHBoxLayout;
        line->addWidget(makeCaption(caption, card), 0, Qt::AlignTop);
        line->addWidget(label, 1);
        grid->addLayout(line);
    }
    return card;
}

QWidget *HuoyuanDetailViewController::buildButtonBar(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    QPushButton *callButton = makeBarButton("callButton", QStringLiteral("电话"), QStringLiteral("white"), bar);
    m_consultButton = makeBarButton("consultButton", QStringLiteral("咨询"), QStringLiteral("white"), bar);
    QPushButton *shareButton = makeBarButton("shareButton", QStringLiteral("分享"), QStringLiteral("white"), bar);
    biddingBtn = makeBarButton("biddingBtn", QStringLiteral("竞价"), QStringLiteral("#67a9eb"), bar);
    connect(callButton, &QPushButton::clicked, this, [this] { call(); });
    connect(m_consultButton, &QPushButton::clicked, this, [this] { consult(); });
    connect(shareButton, &QPushButton::clicked, this, [this] { share(); });
    connect(biddingBtn, &QPushButton::clicked, this, [this] { bidding(); });
    row->addWidget(callButton, 1);
    row->addWidget(m_consultButton, 1);
    row->addWidget(shareButton, 1);
    row->addWidget(biddingBtn, 2);
    return bar;
}

void HuoyuanDetailViewController::loadView()
{
    QWidget *root = makeFilledView(QColor(242, 242, 242));
    auto *content = new QWidget(root);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(Screen::h(20)));
    column->addWidget(buildConsignorCard(content));
    column->addWidget(buildRouteCard(content));
    column->addWidget(buildGoodsCard(content));
    column->addStretch(1);
    // The content takes 2120/2208 of the screen's height; the button bar sits under it.
    content->setMinimumHeight(int(Screen::h(2120)) - int(Screen::h(140)));
    auto *page = new QVBoxLayout(root);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(content, 1);
    page->addWidget(buildButtonBar(root));
    setView(root);
}

void HuoyuanDetailViewController::viewDidLoad()
{
    navigationItem()->setTitle(title());
    navigationItem()->setLeftBarButtonItem({QStringLiteral("返回"), QString(), [this] { back(); }, nullptr});
    commissionImageView->setCornerRadius(Screen::w(29 * 3));
    if (!m_isBidding)
        biddingBtn->hide();
    setBiddingEnabled(true);
    setStarNumber(0);
    // Consulting needs the offer's number from the detail reply.
    m_consultButton->setEnabled(false);
    m_shareView = ShareView::initWithUrl(QString(), QString(), QString(), QString(), QString());
    requestDetail();
    setUpBidOverlay();
}

void HuoyuanDetailViewController::setUpBidOverlay()
{
    m_bidOverlay = std::make_shared<PersonalWeightViewController>();
    std::weak_ptr<HuoyuanDetailViewController> weakSelf = sharedAs<HuoyuanDetailViewController>();
    m_bidOverlay->confirmBlock = [weakSelf](const QString &text) {
        if (auto self = weakSelf.lock())
            self->bidConfirmed(text);
    };
    addChildViewController(m_bidOverlay);
    QWidget *overlayView = m_bidOverlay->view();
    overlayView->setParent(view());
    overlayView->setGeometry(view()->rect());
    overlayView->lower();
    overlayView->show();
    m_bidOverlay->titleLabel->setText(QStringLiteral("请输入报价"));
    m_bidOverlay->unitsLabel->setText(QStringLiteral("元"));
}

void HuoyuanDetailViewController::requestDetail()
{
    kit::Toast::showActivity(view());
    auto self = sharedAs<HuoyuanDetailViewController>();
    api::app_waybill::io_waybill_detail(
        m_order_no,
        [self](const ReplyEnvelope &reply) {
            kit::Toast::hideActivity(self->view());
            self->showDetail(reply);
        },
        [self](const RequestError &error) {
            kit::Toast::hideActivity(self->view());
            kit::Toast::showMessage(kServerError, 0.3, kit::Toast::Position::Center);
            qCInfo(lcApp).noquote() << error.description;
        });
}

void HuoyuanDetailViewController::showDetail(const ReplyEnvelope &reply)
{
    // A text (or any other shape) is not shown: the screen stays unfilled.
    if (reply.result().typeId() != QMetaType::QVariantMap)
        return;
    m_detailModel = modelWithDictionary<HuoyuanDetailModel>(reply.resultMap());
    m_custom_tel = m_detailModel.custom_tel;
    setStarNumber(int(std::trunc(floatValue(m_detailModel.comment_score) * 10 / 5)));
    const QUrl logo(m_detailModel.cust_logo);
    if (!m_detailModel.cust_logo.isEmpty())
        commissionImageView->setImageWithURL(logo);
    commissionTitleLabel->setText(m_detailModel.custom_name);
    order_date02Label->setText(m_detailModel.order_date02);
    custom_addressLabel->setText(m_detailModel.custom_address);
    receiver_addressLabel->setText(m_detailModel.receiver_address);
    goods_nameLabel->setText(m_detailModel.goods_name);
    goods_weightLabel->setText(QString::asprintf("%.2f立方 %.2f吨", double(floatValue(m_detailModel.goods_volume)),
                                                 double(floatValue(m_detailModel.goods_weight))));
    remarkLabel->setText(m_detailModel.remark);
    created_atLabel->setText(m_detailModel.order_date01);
    m_consultButton->setEnabled(!m_detailModel.order_no.isEmpty());
}

// Counts outside 0 to 10 (a score outside 0 to 5) show as the nearest end of the scale.
void HuoyuanDetailViewController::setStarNumber(int starNumber)
{
    m_starNumber = showStarRating(QList<kit::ImageView *>(m_stars.cbegin(), m_stars.cend()), starNumber);
}

void HuoyuanDetailViewController::back()
{
    if (kit::NavigationController *navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void HuoyuanDetailViewController::call()
{
    callPhoneNumbers(m_custom_tel);
}

bool HuoyuanDetailViewController::loggedInOrSentToLogin()
{
    if (LoginState::isLoggedIn() && LoginState::hasIdentity())
        return true;
    presentLoginScreenFrom(this);
    return false;
}

void HuoyuanDetailViewController::consult()
{
    if (m_detailModel.order_no.isEmpty() || !loggedInOrSentToLogin())
        return;
    auto thread = kit::Storyboard::instantiate(QStringLiteral("Main"), QStringLiteral("ConsultDetailViewController"));
    kit::NavigationController *navigation = navigationController();
    if (!thread || !navigation)
        return;
    // The consultation thread belongs to the message centre: its number is handed over through the meta-object.
    QMetaObject::invokeMethod(thread.get(), "setConsult_bill", Qt::DirectConnection,
                              Q_ARG(QString, m_detailModel.order_no));
    navigation->pushViewController(thread, true);
}

void HuoyuanDetailViewController::share()
{
    if (m_shareView)
        m_shareView->show();
}

void HuoyuanDetailViewController::bidding()
{
    if (!loggedInOrSentToLogin())
        return;
    m_bidOverlay->show();
}

void HuoyuanDetailViewController::bidConfirmed(const QString &weightText)
{
    // Once a bid is on its way or taken, the screen takes no other.
    if (weightText.isEmpty() || !biddingBtn->isEnabled())
        return;
    // The overlay answers "%.1f吨"; the price is the number without the unit.
    const QString price = weightText.chopped(1);
    bool ok = false;
    const double value = price.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0 || !LoginState::hasIdentity())
        return;
    auto self = sharedAs<HuoyuanDetailViewController>();
    const QVariantMap params = api::app_message::grab_bill(
        LoginState::userNo(), LoginState::userType(), m_order_no, price,
        [self](const ReplyEnvelope &reply) { self->bidAnswered(reply); },
        [self](const RequestError &error) {
            qCInfo(lcApp).noquote() << error.description;
            kit::Toast::showMessage(kServerError, 0.3, kit::Toast::Position::Center);
            // Nothing was taken: the driver may bid again.
            self->setBiddingEnabled(true);
        });
    qCInfo(lcApp).noquote() << "params---" << kit::redactedJson(params);
    setBiddingEnabled(false);
}

void HuoyuanDetailViewController::bidAnswered(const ReplyEnvelope &reply)
{
    if (reply.code() == 1) {
        kit::Toast::showMessage(QStringLiteral("货源竞价成功"), 0.3, kit::Toast::Position::Center);
        return;
    }
    presentPlainAlert(this, reply.resultText());
}

void HuoyuanDetailViewController::setBiddingEnabled(bool enabled)
{
    biddingBtn->setStyleSheet(biddingStyle(enabled ? QStringLiteral("#67a9eb") : QStringLiteral("#cccccc"),
                                           Screen::w(3 * 3)));
    biddingBtn->setEnabled(enabled);
}
