// What the screenshots' check reads as a text not drawn whole, for each kind of widget that draws one: a button's title
// too wide or too high for the button less its border (beside or under its icon), a self-drawn button's title within
// its border, a field's line and placeholder, a text view's placeholder, and a widget reaching out of its parent.
#include "harness/DrawnText.h"
#include "harness/Harness.h"
#include "harness/TestMain.h"
#include "kit/views/FlatButton.h"
#include "kit/views/Label.h"
#include "kit/views/TextField.h"
#include "kit/views/TextView.h"

#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace {

// Makes the widget under test on `host`, a shown window.
using WidgetMaker = std::function<QWidget *(QWidget *host)>;

QFont pixelFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

template<class Widget>
Widget *placed(Widget *widget, const QRect &geometry, int fontPixels)
{
    widget->setFont(pixelFont(fontPixels));
    widget->setGeometry(geometry);
    widget->show();
    return widget;
}

// A waybill row's button: white, with a one-pixel border.
QPushButton *borderedButton(QWidget *host, const QString &title, const QSize &size, int fontPixels)
{
    auto *button = new QPushButton(title, host);
    button->setStyleSheet(QStringLiteral("QPushButton{background:white;color:gray;border:1px solid gray;}"));
    return placed(button, QRect(QPoint(10, 10), size), fontPixels);
}

QPushButton *buttonWithIcon(QWidget *host, int width)
{
    QPixmap icon(24, 24);
    icon.fill(Qt::blue);
    auto *button = borderedButton(host, QStringLiteral("电话"), QSize(width, 30), 12);
    button->setIcon(icon);
    button->setIconSize(icon.size());
    return button;
}

kit::FlatButton *flatButton(QWidget *host, int width)
{
    auto *button = new kit::FlatButton(QStringLiteral("电话"), host);
    button->setBorderColor(Qt::blue);
    return placed(button, QRect(10, 10, width, 20), 12);
}

// A tab bar's button: its title under a 26-pixel icon in a bar 49 pixels high.
QToolButton *tabButton(QWidget *host, int fontPixels)
{
    QPixmap icon(26, 26);
    icon.fill(Qt::gray);
    auto *button = new QToolButton(host);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent;}"));
    button->setIcon(icon);
    button->setIconSize(icon.size());
    button->setText(QStringLiteral("运单"));
    return placed(button, QRect(10, 10, 80, 49), fontPixels);
}

kit::TextField *field(QWidget *host, const QString &placeholder, const QString &text, const QSize &size, int fontPixels)
{
    auto *field = new kit::TextField(host);
    field->setPlaceholder(placeholder);
    field->setText(text);
    return placed(field, QRect(QPoint(10, 10), size), fontPixels);
}

kit::TextView *textView(QWidget *host, int height)
{
    auto *view = new kit::TextView(host);
    view->setPlaceholder(QStringLiteral("请描述您遇到的问题，或留下您的建议，我们会尽快处理"));
    return placed(view, QRect(10, 10, 200, height), 14);
}

// A label 200x30 at the top left of a parent of `parentSize`.
kit::Label *labelOnParent(QWidget *host, const QSize &parentSize)
{
    auto *parent = new QWidget(host);
    parent->setGeometry(QRect(QPoint(10, 10), parentSize));
    parent->show();
    return placed(new kit::Label(QStringLiteral("杭州恒远物流有限公司"), parent), QRect(0, 0, 200, 30), 14);
}

} // namespace

Q_DECLARE_METATYPE(WidgetMaker)

class TestDrawnText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { HARNESS_REQUIRE_CJK_FONT(); }
    void wholeOrCut_data();
    void wholeOrCut();
};

void TestDrawnText::wholeOrCut_data()
{
    QTest::addColumn<WidgetMaker>("make");
    QTest::addColumn<bool>("whole");
    // The waybill rows' buttons at 320x568 (62x23): whole in the design's 9 pixels, cut in a desktop's 16.
    QTest::newRow("bordered button, the design's font") << WidgetMaker([](QWidget *host) {
        return borderedButton(host, QStringLiteral("取消运输"), {62, 23}, 9);
    }) << true;
    QTest::newRow("bordered button, its title too wide") << WidgetMaker([](QWidget *host) {
        return borderedButton(host, QStringLiteral("取消运输"), {62, 23}, 16);
    }) << false;
    QTest::newRow("bordered button, its title too high") << WidgetMaker([](QWidget *host) {
        return borderedButton(host, QStringLiteral("确认运达"), {120, 16}, 16);
    }) << false;
    QTest::newRow("icon and title side by side")
        << WidgetMaker([](QWidget *host) { return buttonWithIcon(host, 70); }) << true;
    QTest::newRow("no room for the title beside the icon")
        << WidgetMaker([](QWidget *host) { return buttonWithIcon(host, 50); }) << false;
    QTest::newRow("self-drawn button") << WidgetMaker([](QWidget *host) { return flatButton(host, 40); }) << true;
    QTest::newRow("self-drawn button, its title over its border")
        << WidgetMaker([](QWidget *host) { return flatButton(host, 25); }) << false;
    QTest::newRow("title under its icon") << WidgetMaker([](QWidget *host) { return tabButton(host, 10); }) << true;
    QTest::newRow("title too high under its icon")
        << WidgetMaker([](QWidget *host) { return tabButton(host, 24); }) << false;
    QTest::newRow("field and placeholder") << WidgetMaker([](QWidget *host) {
        return field(host, QStringLiteral("请输入手机号"), {}, {200, 30}, 14);
    }) << true;
    QTest::newRow("placeholder wider than its field") << WidgetMaker([](QWidget *host) {
        return field(host, QStringLiteral("请输入手机号"), {}, {60, 30}, 14);
    }) << false;
    QTest::newRow("text wider than its field, no one typing in it") << WidgetMaker([](QWidget *host) {
        return field(host, {}, QStringLiteral("13800000001"), {40, 30}, 14);
    }) << false;
    QTest::newRow("field lower than its line") << WidgetMaker([](QWidget *host) {
        return field(host, {}, QStringLiteral("13800"), {200, 12}, 20);
    }) << false;
    QTest::newRow("text view and its placeholder")
        << WidgetMaker([](QWidget *host) { return textView(host, 120); }) << true;
    QTest::newRow("placeholder lower lines lost")
        << WidgetMaker([](QWidget *host) { return textView(host, 30); }) << false;
    QTest::newRow("label within its parent") << WidgetMaker([](QWidget *host) {
        return labelOnParent(host, {200, 30});
    }) << true;
    QTest::newRow("label reaching out of its parent") << WidgetMaker([](QWidget *host) {
        return labelOnParent(host, {200, 20});
    }) << false;
    QTest::newRow("label on a parent folded to nothing") << WidgetMaker([](QWidget *host) {
        return labelOnParent(host, {0, 20});
    }) << true;
}

void TestDrawnText::wholeOrCut()
{
    QFETCH(WidgetMaker, make);
    QFETCH(bool, whole);
    QWidget host;
    host.resize(300, 200);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QWidget *widget = make(&host);
    QCOMPARE(harness::drawsWholeText(*widget), whole);
}

LUMETRA_TEST_MAIN(TestDrawnText)
#include "tst_drawntext.moc"
