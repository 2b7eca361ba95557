#include "market/ShaixuanGoodsView.h"

#include "api/AppWaybillService.h"
#include "common/CustomLabel.h"
#include "kit/controllers/NavigationItem.h"
#include "kit/controllers/Storyboard.h"
#include "kit/core/NotificationCenter.h"
#include "kit/views/Animation.h"
#include "kit/views/Label.h"
#include "kit/views/Screen.h"
#include "kit/views/TableView.h"
#include "market/CheyuanShaixuanTableViewCell.h"
#include "market/FilterStyle.h"
#include "market/PickerNotifications.h"
#include "market/SelectCountyView.h"
#include "market/SelectEndAddresView.h"
#include "market/SelectStartAddressView.h"
#include "market/ShaixuanTableviewFooter.h"

#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using kit::Screen;

namespace {

const QString kRowCell = QStringLiteral("CheyuanShaixuanTableViewCell");
const QString kStartPlaceholder = picker::kStartTitle;
const QString kEndPlaceholder = picker::kEndTitle;
constexpr int kBarHeight = 64;
constexpr int kStatusBarHeight = 20;

qreal openWidth() { return Screen::width() * 1102.0 / 1242; }

QString textOr(const QString &text, const QString &placeholder) { return text.isNull() ? placeholder : text; }

QPushButton *makePanelButton(const char *name, const QString &title, const QString &style, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(Screen::font(15));
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; %1 }").arg(style));
    return button;
}

} // namespace

ShaixuanGoodsView::ShaixuanGoodsView(QWidget *parent) : QWidget(parent)
{
    using namespace api::app_waybill;
    const QString all = picker::kAllValue;
    m_rows = {
        {QStringLiteral("品种"),
         {all, QStringLiteral("工业品"), QStringLiteral("消费品"), QStringLiteral("农产品"), QStringLiteral("其他")},
         {QString(""), QStringLiteral("工业品"), QStringLiteral("消费品"), QStringLiteral("农产品"),
          QStringLiteral("其他")},
         kGoodsVariety,
         {}},
        {QStringLiteral("类型"),
         {all, QStringLiteral("普货"), QStringLiteral("冷链"), QStringLiteral("大件"), QStringLiteral("铁路"),
          QStringLiteral("水路"), QStringLiteral("航空"), QStringLiteral("危化")},
         {QString(""), QStringLiteral("普货"), QStringLiteral("冷链"), QStringLiteral("大件"), QStringLiteral("铁路"),
          QStringLiteral("水路"), QStringLiteral("航空"), QStringLiteral("危化")},
         kGoodsType,
         {}},
        {QStringLiteral("重量"),
         {all, QStringLiteral("1吨以下"), QStringLiteral("1~5吨"), QStringLiteral("5~10吨"), QStringLiteral("10~20吨"),
          QStringLiteral("20~30吨"), QStringLiteral("30吨以上")},
         {QString(""), QStringLiteral("0-1"), QStringLiteral("1-5"), QStringLiteral("5-10"), QStringLiteral("10-20"),
          QStringLiteral("20-30"), QStringLiteral("30-100")},
         kGoodsWeight,
         {}},
        {QStringLiteral("体积"),
         {all, QStringLiteral("20立方以下"), QStringLiteral("20~30立方"), QStringLiteral("30~50立方"),
          QStringLiteral("50~80立方"), QStringLiteral("80立方以上")},
         {QString(""), QStringLiteral("0-20"), QStringLiteral("20-30"), QStringLiteral("30-50"),
          QStringLiteral("50-80"), QStringLiteral("80-200")},
         kGoodsVolume,
         {}},
        {QStringLiteral("日期"),
         {all, QStringLiteral("1天之内"), QStringLiteral("3天之内"), QStringLiteral("7天之内"),
          QStringLiteral("15天之内"), QStringLiteral("30天之内")},
         {QString(""), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("15"),
          QStringLiteral("30")},
         kTime,
         {}},
    };
    setObjectName(QStringLiteral("ShaixuanGoodsView"));
    m_backArea = makePanelButton("backArea", QString(), QStringLiteral("background: rgba(0, 0, 0, 102);"), this);
    connect(m_backArea, &QPushButton::clicked, this, &ShaixuanGoodsView::BackButtonClicked);
    Contentview = new QWidget(this);
    Contentview->setObjectName(QStringLiteral("Contentview"));
    Contentview->setAutoFillBackground(true);
    Contentview->setPalette(QPalette(QColor(242, 242, 242)));
    // The inside keeps its open width and is cut by the content's width, as a sliding drawer is.
    m_inner = new QWidget(Contentview);
    startAddressLabel = new CustomLabel(kStartPlaceholder, m_inner);
    startAddressLabel->setObjectName(QStringLiteral("startAddressLabel"));
    endAddressLabel = new CustomLabel(kEndPlaceholder, m_inner);
    endAddressLabel->setObjectName(QStringLiteral("endAddressLabel"));
    tablviewSuperview = new QWidget(m_inner);
    tablviewSuperview->setObjectName(QStringLiteral("tablviewSuperview"));
    auto *column = new QVBoxLayout(m_inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildBar());
    column->addWidget(buildRegionFields());
    column->addWidget(tablviewSuperview, 1);
    column->addWidget(buildButtons());
    // Hidden: at the back and letting every touch through to the host.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    layOutContent();
}

ShaixuanGoodsView::~ShaixuanGoodsView()
{
    if (tableview) {
        tableview->setDataSource(static_cast<kit::TableViewDataSource *>(nullptr));
        tableview->setDelegate(static_cast<kit::TableViewDelegate *>(nullptr));
    }
}

QWidget *ShaixuanGoodsView::buildBar()
{
    auto *bar = new QWidget(m_inner);
    bar->setFixedHeight(kBarHeight);
    bar->setAutoFillBackground(true);
    bar->setPalette(QPalette(chosenColor()));
    auto *back
        = makePanelButton("BackButton", QStringLiteral("返回"), QStringLiteral("color: white; padding: 0 12px;"), bar);
    connect(back, &QPushButton::clicked, this, &ShaixuanGoodsView::BackButtonClicked);
    auto *title = new kit::Label(QStringLiteral("筛选"), bar);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(Screen::boldFont(17));
    title->setTextColor(Qt::white);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, kStatusBarHeight, 0, 0);
    row->addWidget(back);
    row->addWidget(title, 1);
    row->addSpacing(back->sizeHint().width());
    return bar;
}

QPushButton *ShaixuanGoodsView::makeRegionField(const char *name, CustomLabel *label)
{
    auto *field = makePanelButton(name, QString(), QStringLiteral("background: white; border-radius: 3px;"), m_inner);
    field->setFixedHeight(qRound(filterRowHeight() * 0.8));
    QFont font;
    font.setPixelSize(15);
    label->setFont(font);
    label->setTextColor(otherRowColor());
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setParent(field);
    auto *inside = new QHBoxLayout(field);
    inside->setContentsMargins(6, 0, 6, 0);
    inside->addWidget(label);
    return field;
}

// Start field, swap, end field.
QWidget *ShaixuanGoodsView::buildRegionFields()
{
    auto *fields = new QWidget(m_inner);
    QPushButton *start = makeRegionField("startAddressField", startAddressLabel);
    QPushButton *end = makeRegionField("endAddressField", endAddressLabel);
    QPushButton *swap = makePanelButton("changeBtn", QStringLiteral("⇄"), QStringLiteral("color: #67a9eb;"), fields);
    connect(start, &QPushButton::clicked, this, &ShaixuanGoodsView::selectStartAddress);
    connect(end, &QPushButton::clicked, this, &ShaixuanGoodsView::selectEndAddress);
    connect(swap, &QPushButton::clicked, this, &ShaixuanGoodsView::change);
    auto *row = new QHBoxLayout(fields);
    row->setContentsMargins(15, 10, 15, 10);
    row->addWidget(start, 1);
    row->addWidget(swap);
    row->addWidget(end, 1);
    return fields;
}

QWidget *ShaixuanGoodsView::buildButtons()
{
    auto *buttons = new QWidget(m_inner);
    buttons->setFixedHeight(qRound(filterRowHeight()));
    QPushButton *cancel = makePanelButton("CancleBtn", QStringLiteral("取消"),
                                          QStringLiteral("background: white; color: #323232;"), buttons);
    QPushButton *confirm = makePanelButton("ConfirmBtn", QStringLiteral("确定"),
                                           QStringLiteral("background: #67a9eb; color: white;"), buttons);
    connect(cancel, &QPushButton::clicked, this, &ShaixuanGoodsView::Cancle);
    connect(confirm, &QPushButton::clicked, this, &ShaixuanGoodsView::ConfirmClick);
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (QPushButton *button : {cancel, confirm}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        row->addWidget(button);
    }
    return buttons;
}

void ShaixuanGoodsView::awakeFromNib()
{
    tableview = new kit::TableView(tablviewSuperview);
    tableview->setObjectName(QStringLiteral("tableview"));
    // As wide as the open content, as high as its holder.
    auto *fill = new QVBoxLayout(tablviewSuperview);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(tableview);
    tableview->setBackgroundColor(Qt::transparent);
    tableview->setSeparatorStyle(kit::TableView::SeparatorStyle::None);
    // Each new row is built as its nib builds it.
    tableview->registerClass(kRowCell, []() -> kit::ReusableView * {
        auto *cell = kit::Nib::loadAs<CheyuanShaixuanTableViewCell>(kRowCell);
        return cell ? cell : new CheyuanShaixuanTableViewCell;
    });
    tableview->setDataSource(this);
    tableview->setDelegate(this);
    selectStartAddressView = loadPicker<SelectStartAddressView>(QStringLiteral("SelectStartAddressView"));
    selectEndAddressView = loadPicker<SelectEndAddresView>(QStringLiteral("SelectEndAddresView"));
    selectCountView = loadPicker<SelectCountyView>(QStringLiteral("SelectCountyView"));
    kit::NotificationCenter &center = kit::NotificationCenter::defaultCenter();
    center.addObserver(this, picker::kSelectedStartAddress, [this](const auto &note) { changeStartAddress(note); });
    center.addObserver(this, picker::kSelectedEndAddress, [this](const auto &note) { changeEndAddress(note); });
    center.addObserver(this, picker::kOtherString, [this](const auto &note) { changeOtherString(note); });
}

template<class Picker> Picker *ShaixuanGoodsView::loadPicker(const QString &nib)
{
    Picker *picker = kit::Nib::loadAs<Picker>(nib);
    if (!picker)
        picker = new Picker;
    picker->setParent(this);
    picker->setGeometry(rect());
    picker->setVisible(true);
    picker->lower();
    return picker;
}

void ShaixuanGoodsView::show()
{
    m_open = true;
    raise();
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    kit::Animation::animate(this, "contentViewWidth", m_contentViewWidth, openWidth(), kit::Animation::kStandardMs);
}

void ShaixuanGoodsView::hide()
{
    m_open = false;
    for (QPropertyAnimation *running : findChildren<QPropertyAnimation *>(Qt::FindDirectChildrenOnly))
        running->stop();
    setContentViewWidth(0);
    lower();
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void ShaixuanGoodsView::setContentViewWidth(qreal width)
{
    m_contentViewWidth = width;
    layOutContent();
}

void ShaixuanGoodsView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutContent();
    for (QWidget *picker : {static_cast<QWidget *>(selectStartAddressView),
                            static_cast<QWidget *>(selectEndAddressView), static_cast<QWidget *>(selectCountView)})
        if (picker)
            picker->setGeometry(rect());
}

void ShaixuanGoodsView::layOutContent()
{
    const int contentWidth = qRound(m_contentViewWidth);
    Contentview->setGeometry(width() - contentWidth, 0, contentWidth, height());
    m_inner->setGeometry(0, 0, qRound(openWidth()), height());
    m_backArea->setGeometry(0, 0, width() - contentWidth, height());
    m_backArea->setVisible(contentWidth > 0);
}

void ShaixuanGoodsView::BackButtonClicked() { hide(); }

void ShaixuanGoodsView::Cancle() { hide(); }

void ShaixuanGoodsView::ConfirmClick()
{
    if (confirmBlock)
        confirmBlock(m_shaixuanInfo);
    hide();
}

void ShaixuanGoodsView::selectStartAddress()
{
    selectStartAddressView->setLastSelectString(startAddressLabel->text());
    selectStartAddressView->CurrentSelectAddress->setText(startAddressLabel->text());
    selectStartAddressView->show();
}

void ShaixuanGoodsView::selectEndAddress()
{
    selectEndAddressView->setLastSelectString(endAddressLabel->text());
    selectEndAddressView->CurrentSelectAddress->setText(endAddressLabel->text());
    selectEndAddressView->show();
}

void ShaixuanGoodsView::setInfo(QLatin1String key, const QString &value)
{
    if (value.isNull())
        m_shaixuanInfo.remove(key);
    else
        m_shaixuanInfo.insert(key, value);
}

void ShaixuanGoodsView::showRegions()
{
    startAddressLabel->setText(textOr(startAddressString, kStartPlaceholder));
    endAddressLabel->setText(textOr(endAddressString, kEndPlaceholder));
}

void ShaixuanGoodsView::changeStartAddress(const kit::Notification &notification)
{
    const QVariant selected = notification.userInfo.value(picker::kSelectedStringKey);
    startAddressString = selected.isValid() ? selected.toString() : QString();
    setInfo(api::app_waybill::kCustomCity, startAddressString);
    showRegions();
    selectStartAddressView->hide();
}

void ShaixuanGoodsView::changeEndAddress(const kit::Notification &notification)
{
    const QVariant selected = notification.userInfo.value(picker::kSelectedStringKey);
    endAddressString = selected.isValid() ? selected.toString() : QString();
    setInfo(api::app_waybill::kReceiverCity, endAddressString);
    showRegions();
    selectEndAddressView->hide();
}

// The row is found by the list's title; any title that is not one of the first four rows' is the date's.
void ShaixuanGoodsView::changeOtherString(const kit::Notification &notification)
{
    const QString title = notification.userInfo.value(picker::kTitleKey).toString();
    auto row = std::find_if(m_rows.begin(), m_rows.end() - 1, [&](const Row &r) { return r.title == title; });
    const QVariant chosen = notification.userInfo.value(picker::kOtherStringKey);
    const QVariant param = notification.userInfo.value(picker::kParamStringKey);
    row->choice = chosen.isValid() ? chosen.toString() : QString();
    setInfo(row->key, row->choice == picker::kAllValue || !param.isValid() ? QString() : param.toString());
    selectCountView->hide();
    tableview->reloadData();
}

void ShaixuanGoodsView::change()
{
    std::swap(startAddressString, endAddressString);
    showRegions();
    setInfo(api::app_waybill::kCustomCity, startAddressString);
    setInfo(api::app_waybill::kReceiverCity, endAddressString);
}

// The panel stays open; nothing reaches the list until a confirm.
void ShaixuanGoodsView::clear()
{
    startAddressString = QString();
    endAddressString = QString();
    showRegions();
    for (Row &row : m_rows)
        row.choice = picker::kAllValue;
    m_shaixuanInfo.clear();
    tableview->reloadData();
}

int ShaixuanGoodsView::numberOfRowsInSection(kit::TableView *, int) { return int(m_rows.size()); }

kit::TableViewCell *ShaixuanGoodsView::cellForRowAtIndexPath(kit::TableView *tableView, const kit::IndexPath &indexPath)
{
    auto *cell = static_cast<CheyuanShaixuanTableViewCell *>(tableView->dequeueReusableCellWithIdentifier(kRowCell));
    const Row &row = m_rows.at(indexPath.row);
    cell->TitleLabel->setText(row.title);
    // A reused cell must not keep another row's choice: before the first choice the row reads "全部".
    cell->subTitleLabel->setText(textOr(row.choice, picker::kAllValue));
    cell->subTitleLabel->setTextColor(cell->subTitleLabel->text() == picker::kAllValue ? otherRowColor()
                                                                                       : chosenColor());
    return cell;
}

qreal ShaixuanGoodsView::heightForRowAtIndexPath(kit::TableView *, const kit::IndexPath &) { return filterRowHeight(); }

qreal ShaixuanGoodsView::heightForHeaderInSection(kit::TableView *, int) { return 0.1; }

qreal ShaixuanGoodsView::heightForFooterInSection(kit::TableView *, int) { return Screen::height() * 190.0 / 2208; }

QWidget *ShaixuanGoodsView::viewForFooterInSection(kit::TableView *, int)
{
    auto *footer = kit::Nib::loadAs<ShaixuanTableviewFooter>(QStringLiteral("ShaixuanTableviewFooter"));
    if (footer)
        footer->clearBlock = [this] { clear(); };
    return footer;
}

void ShaixuanGoodsView::didSelectRowAtIndexPath(kit::TableView *, const kit::IndexPath &indexPath)
{
    const Row &row = m_rows.at(indexPath.row);
    selectCountView->setCountyArray(row.texts);
    selectCountView->setCountParamArray(row.params);
    selectCountView->titleItem->setTitle(row.title);
    selectCountView->setLastSelectString(textOr(row.choice, picker::kAllValue));
    selectCountView->show();
}
