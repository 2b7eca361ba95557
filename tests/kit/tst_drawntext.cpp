// What the screenshots' check reads as a text not drawn whole, for each kind of widget that draws one: a button's title
// too wide or too high for the button less its border (beside or under its icon), a self-drawn button's title within
// its border, a field's line and placeholder, a text view's placeholder, and a widget reaching out of its parent. Then
// the walk over a whole window that the screenshots' steps make: every text it sees and the face each is drawn in, and
// what it names cut there: labels lower than their lines, texts cut by an ancestor, over each other or under another
// widget.
#include "harness/DrawnText.h"
#include "harness/Harness.h"
#include "harness/TestMain.h"
#include "kit/controllers/ViewController.h"
#include "kit/controllers/Window.h"
#include "kit/views/FlatButton.h"
#include "kit/views/Label.h"
#include "kit/views/Screen.h"
#include "kit/views/ScrollView.h"
#include "kit/views/TextField.h"
#include "kit/views/TextView.h"

#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace {

// Makes the widget under test on `host`, a shown window.
using WidgetMaker = std::function<QWidget *(QWidget *host)>;
// Changes a font as a desktop's may.
using FontChange = std::function<void(QFont &)>;

template<class Widget>
Widget *placed(Widget *widget, const QRect &geometry, int fontPixels)
{
    widget->setFont(kit::Screen::pixelFont(fontPixels));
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

// On a screen of the walk's window: a label at `geometry`, in 14 pixels.
kit::Label *label(QWidget *view, const QString &text, const QRect &geometry)
{
    return placed(new kit::Label(text, view), geometry, 14);
}

const QString kLongText = QStringLiteral("杭州恒远物流有限公司承运的货物已于今日运达目的地，请收货人及时签收");

// A label that wraps its text onto as many lines as 100 pixels make of it, `linesShort` lines fewer high.
kit::Label *wrappedLabel(QWidget *view, qreal linesShort)
{
    auto *wrapped = label(view, kLongText, QRect(10, 100, 100, 10));
    wrapped->setNumberOfLines(0);
    const int height = wrapped->heightForWidth(100) - qRound(linesShort * wrapped->fontMetrics().lineSpacing());
    wrapped->setFixedHeight(height);
    return wrapped;
}

// A label of rich text at 12 pixels whose name is a span of 28, the label `height` high.
QLabel *richLabel(QWidget *view, int height)
{
    return placed(new QLabel(QStringLiteral("<span style=\"font-size:28px\">张三</span> 司机"), view),
                  QRect(10, 100, 200, height), 12);
}

// A label 30 high at the top of a parent 60 high, whose own parent shows `shown` of it.
kit::Label *labelInGrandparent(QWidget *view, int shown)
{
    auto *grandparent = new QWidget(view);
    grandparent->setGeometry(10, 100, 200, shown);
    auto *parent = new QWidget(grandparent);
    parent->setGeometry(0, 0, 200, 60);
    return label(parent, QStringLiteral("杭州恒远物流有限公司"), QRect(0, 25, 200, 30));
}

// A label of a scroll view's content, scrolled half out of sight.
kit::Label *labelScrolledHalfOut(QWidget *view)
{
    auto *scroll = new kit::ScrollView(view);
    scroll->setGeometry(10, 100, 200, 100);
    scroll->setContentSize(QSizeF(200, 400));
    auto *scrolled = label(scroll->contentView(), QStringLiteral("杭州恒远物流有限公司"), QRect(0, 0, 200, 20));
    scroll->setContentOffset(QPointF(0, 10));
    return scrolled;
}

// A page of a screen with a title, opaque, at `left`.
QWidget *page(QWidget *view, int left, const QString &title)
{
    auto *page = new QWidget(view);
    page->setAutoFillBackground(true);
    page->setPalette(QPalette(Qt::white));
    page->setGeometry(left, 60, 300, 200);
    label(page, title, QRect(10, 10, 200, 20));
    page->show();
    return page;
}

// A page of a screen, opaque, whose list shows only the top pixel row of its last title's line at its bottom edge:
// a row scrolled all but out of sight, no glyph of it reaching that row.
QWidget *pageOfAList(QWidget *view, const QString &title)
{
    auto *page = new QWidget(view);
    page->setAutoFillBackground(true);
    page->setPalette(QPalette(Qt::white));
    page->setGeometry(10, 60, 300, 200);
    auto *list = new kit::ScrollView(page);
    list->setGeometry(0, 0, 300, 100);
    list->setContentSize(QSizeF(300, 400));
    auto *row = label(list->contentView(), title, QRect(10, 0, 200, 20));
    row->setFixedHeight(row->fontMetrics().height());
    row->move(10, list->height() - 1);
    page->show();
    return page;
}

// A label, and over it from `coverLeft` on a widget filled with its own background or a style sheet's, or none.
enum class Fill { None, Palette, StyleSheet };
kit::Label *labelUnder(QWidget *view, Fill fill, int coverLeft)
{
    auto *under = label(view, QStringLiteral("杭州恒远物流有限公司"), QRect(10, 100, 200, 20));
    auto *cover = new QWidget(view);
    cover->setGeometry(coverLeft, 95, 100, 30);
    if (fill == Fill::Palette) {
        cover->setAutoFillBackground(true);
        cover->setPalette(QPalette(Qt::red));
    } else if (fill == Fill::StyleSheet) {
        cover->setStyleSheet(QStringLiteral("background: red;"));
    }
    cover->show();
    return under;
}

} // namespace

Q_DECLARE_METATYPE(WidgetMaker)
Q_DECLARE_METATYPE(FontChange)

class TestDrawnText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { HARNESS_REQUIRE_CJK_FONT(); }
    void wholeOrCut_data();
    void wholeOrCut();
    void walkSeesEveryText_data();
    void walkSeesEveryText();
    void keptFaceNamesWhatADesktopChanges_data();
    void keptFaceNamesWhatADesktopChanges();
    void walkNamesCutTexts_data();
    void walkNamesCutTexts();

private:
    // A screen of the window the walk looks at, white, on which `make` places its widgets.
    static std::shared_ptr<kit::ViewController> screenWith(const WidgetMaker &make);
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

std::shared_ptr<kit::ViewController> TestDrawnText::screenWith(const WidgetMaker &make)
{
    auto screen = std::make_shared<kit::ViewController>();
    QWidget *view = screen->view();
    view->setAutoFillBackground(true);
    view->setPalette(QPalette(Qt::white));
    make(view);
    return screen;
}

void TestDrawnText::walkSeesEveryText_data()
{
    QTest::addColumn<WidgetMaker>("make");
    QTest::addColumn<QString>("seen"); // the key of the text in the walk's list; empty for none
    const auto named = [](QWidget *widget) {
        widget->setObjectName(QStringLiteral("probe"));
        return widget;
    };
    QTest::newRow("label") << WidgetMaker([=](QWidget *view) {
        return named(label(view, QStringLiteral("运单 12"), QRect(10, 100, 200, 20)));
    }) << QStringLiteral("the window › probe (kit::Label) \"运单 #\"");
    QTest::newRow("rich text") << WidgetMaker([=](QWidget *view) { return named(richLabel(view, 40)); })
                               << QStringLiteral("the window › probe (QLabel) \"张三 司机\"");
    QTest::newRow("button") << WidgetMaker([=](QWidget *view) {
        return named(borderedButton(view, QStringLiteral("确认运达"), {100, 30}, 12));
    }) << QStringLiteral("the window › probe (QPushButton) \"确认运达\"");
    QTest::newRow("title under an icon") << WidgetMaker([=](QWidget *view) { return named(tabButton(view, 10)); })
                                         << QStringLiteral("the window › probe (QToolButton) \"运单\"");
    QTest::newRow("icon alone") << WidgetMaker([=](QWidget *view) {
        auto *button = named(tabButton(view, 10));
        static_cast<QToolButton *>(button)->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return button;
    }) << QString();
    QTest::newRow("field") << WidgetMaker([=](QWidget *view) {
        return named(field(view, QStringLiteral("请输入手机号"), QStringLiteral("138"), {200, 30}, 14));
    }) << QStringLiteral("the window › probe (kit::TextField) \"#\"");
    QTest::newRow("placeholder") << WidgetMaker([=](QWidget *view) {
        return named(field(view, QStringLiteral("请输入手机号"), {}, {200, 30}, 14));
    }) << QStringLiteral("the window › probe (kit::TextField) \"请输入手机号\"");
    QTest::newRow("text view") << WidgetMaker([=](QWidget *view) { return named(textView(view, 120)); })
                               << QStringLiteral("the window › probe (kit::TextView) "
                                                 "\"请描述您遇到的问题，或留下您的建议，我们会尽快处理\"");
    QTest::newRow("hidden label") << WidgetMaker([=](QWidget *view) {
        auto *hidden = named(label(view, QStringLiteral("运单"), QRect(10, 100, 200, 20)));
        hidden->hide();
        return hidden;
    }) << QString();
    QTest::newRow("the status bar's time") << WidgetMaker([](QWidget *) { return nullptr; })
                                           << QStringLiteral("the window › statusBar (kit::StatusBar) \"#:#\"");
}

// The list the steps check and keep, which the runs under another phone or platform font compare: every visible
// widget that draws a text, of every kind.
void TestDrawnText::walkSeesEveryText()
{
    QFETCH(WidgetMaker, make);
    QFETCH(QString, seen);
    harness::TestWindow window(screenWith(make));
    QVERIFY(QTest::qWaitForWindowExposed(window.window()));
    const QStringList keys = harness::drawnTexts().keys();
    if (seen.isEmpty())
        QVERIFY2(keys.filter(QStringLiteral("probe")).isEmpty(), qPrintable(keys.join(u'\n')));
    else
        QVERIFY2(keys.contains(seen), qPrintable(keys.join(u'\n')));
}

void TestDrawnText::keptFaceNamesWhatADesktopChanges_data()
{
    QTest::addColumn<FontChange>("change");
    QTest::newRow("style name") << FontChange([](QFont &f) { f.setStyleName(QStringLiteral("Bold")); });
    QTest::newRow("weight") << FontChange([](QFont &f) { f.setWeight(QFont::Bold); });
    QTest::newRow("italic") << FontChange([](QFont &f) { f.setItalic(true); });
    QTest::newRow("letter spacing") << FontChange([](QFont &f) { f.setLetterSpacing(QFont::PercentageSpacing, 120); });
    QTest::newRow("word spacing") << FontChange([](QFont &f) { f.setWordSpacing(4); });
    QTest::newRow("stretch") << FontChange([](QFont &f) { f.setStretch(QFont::Expanded); });
    QTest::newRow("capitals") << FontChange([](QFont &f) { f.setCapitalization(QFont::SmallCaps); });
    QTest::newRow("family") << FontChange([](QFont &f) { f.setFamilies({QStringLiteral("DejaVu Serif")}); });
}

// Two runs compare the faces their texts are drawn in: whatever a desktop's font can change shows in what is kept.
void TestDrawnText::keptFaceNamesWhatADesktopChanges()
{
    QFETCH(FontChange, change);
    harness::TestWindow window(screenWith([&](QWidget *view) {
        label(view, QStringLiteral("TS20261216"), QRect(10, 100, 200, 20))->setObjectName(QStringLiteral("plain"));
        auto *changed = label(view, QStringLiteral("TS20261216"), QRect(10, 140, 200, 20));
        changed->setObjectName(QStringLiteral("changed"));
        QFont font = changed->font();
        change(font);
        changed->setFont(font);
        return changed;
    }));
    const QMap<QString, harness::DrawnFace> texts = harness::drawnTexts();
    const harness::DrawnFace plain = texts.value(QStringLiteral("the window › plain (kit::Label) \"TS#\""));
    const harness::DrawnFace other = texts.value(QStringLiteral("the window › changed (kit::Label) \"TS#\""));
    QCOMPARE(other.pixels, plain.pixels);
    QVERIFY2(other.face != plain.face, qPrintable(other.face));
}

void TestDrawnText::walkNamesCutTexts_data()
{
    QTest::addColumn<WidgetMaker>("make");
    QTest::addColumn<bool>("cut");
    QTest::newRow("wrapped label, all its lines")
        << WidgetMaker([](QWidget *view) { return wrappedLabel(view, 0); }) << false;
    QTest::newRow("wrapped label, half a line short")
        << WidgetMaker([](QWidget *view) { return wrappedLabel(view, 0.5); }) << true;
    QTest::newRow("wrapped label, a whole line short")
        << WidgetMaker([](QWidget *view) { return wrappedLabel(view, 1); }) << true;
    QTest::newRow("one-line label as high as its line") << WidgetMaker([](QWidget *view) {
        return label(view, QStringLiteral("杭州 Hangzhou"), QRect(10, 100, 200, 20));
    }) << false;
    QTest::newRow("one-line label lower than its line") << WidgetMaker([](QWidget *view) {
        return label(view, QStringLiteral("杭州 Hangzhou"), QRect(10, 100, 200, 12));
    }) << true;
    QTest::newRow("rich text, its spans within the label")
        << WidgetMaker([](QWidget *view) { return richLabel(view, 40); }) << false;
    QTest::newRow("rich text, its spans larger than the label's font")
        << WidgetMaker([](QWidget *view) { return richLabel(view, 18); }) << true;
    QTest::newRow("label within its grandparent")
        << WidgetMaker([](QWidget *view) { return labelInGrandparent(view, 60); }) << false;
    QTest::newRow("label cut by its grandparent")
        << WidgetMaker([](QWidget *view) { return labelInGrandparent(view, 40); }) << true;
    QTest::newRow("label scrolled half out of sight") << WidgetMaker(labelScrolledHalfOut) << false;
    QTest::newRow("labels whose rooms overlap, their texts apart") << WidgetMaker([](QWidget *view) {
        label(view, QStringLiteral("杭州"), QRect(10, 100, 300, 20));
        auto *right = label(view, QStringLiteral("上海"), QRect(200, 100, 100, 20));
        right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return right;
    }) << false;
    QTest::newRow("two labels over each other") << WidgetMaker([](QWidget *view) {
        label(view, QStringLiteral("杭州"), QRect(10, 100, 200, 20));
        return label(view, QStringLiteral("上海"), QRect(20, 108, 200, 20));
    }) << true;
    QTest::newRow("label under a widget that draws nothing")
        << WidgetMaker([](QWidget *view) { return labelUnder(view, Fill::None, 60); }) << false;
    QTest::newRow("label beside a filled widget")
        << WidgetMaker([](QWidget *view) { return labelUnder(view, Fill::Palette, 220); }) << false;
    QTest::newRow("label under a filled widget")
        << WidgetMaker([](QWidget *view) { return labelUnder(view, Fill::Palette, 60); }) << true;
    QTest::newRow("label under a widget of a style sheet's background")
        << WidgetMaker([](QWidget *view) { return labelUnder(view, Fill::StyleSheet, 60); }) << true;
    QTest::newRow("label under a dimming layer") << WidgetMaker([](QWidget *view) {
        auto *under = label(view, QStringLiteral("杭州恒远物流有限公司"), QRect(10, 100, 200, 20));
        auto *dimming = new QWidget(view);
        dimming->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 100);"));
        dimming->setGeometry(QRect(QPoint(), kit::Screen::size()));
        dimming->show();
        return under;
    }) << false;
    QTest::newRow("a page over another, both of the same title") << WidgetMaker([](QWidget *view) {
        page(view, 10, QStringLiteral("选择地区"));
        return page(view, 10, QStringLiteral("选择地区"));
    }) << false;
    QTest::newRow("a page over half of another") << WidgetMaker([](QWidget *view) {
        page(view, 10, QStringLiteral("选择地区"));
        return page(view, 50, QStringLiteral("选择地区"));
    }) << true;
    QTest::newRow("a page over another, a bare strip of their titles' lines in sight")
        << WidgetMaker([](QWidget *view) {
               pageOfAList(view, QStringLiteral("福建省"));
               return pageOfAList(view, QStringLiteral("怀柔区"));
           })
        << false;
    QTest::newRow("label under the status bar's time") << WidgetMaker([](QWidget *view) {
        auto *refreshing = label(view, QStringLiteral("正在刷新…"), QRect(0, 2, kit::Screen::width(), 16));
        refreshing->setAlignment(Qt::AlignCenter);
        return refreshing;
    }) << true;
}

// The walk over a whole window, as every saved step makes it, names each of these faults, and nothing where there is
// none.
void TestDrawnText::walkNamesCutTexts()
{
    QFETCH(WidgetMaker, make);
    QFETCH(bool, cut);
    harness::TestWindow window(screenWith(make));
    QVERIFY(QTest::qWaitForWindowExposed(window.window()));
    QStringList named;
    for (const harness::CutText &one : harness::cutTexts())
        named << QStringLiteral("%1: \"%2\" %3").arg(one.widget, one.text, one.how);
    QVERIFY2(named.isEmpty() != cut, qPrintable(named.join(u'\n')));
}

LUMETRA_TEST_MAIN(TestDrawnText)
#include "tst_drawntext.moc"
