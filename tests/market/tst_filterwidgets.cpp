// The filter panel widgets: the two-choice and three-toggle rules, the collapsible header's touch and
// closed look, the clear footer, and blocks an owner left unset.
#include "app/AppScenes.h"
#include "common/CustomLabel.h"
#include "harness/TestMain.h"
#include "kit/controllers/Storyboard.h"
#include "kit/views/Screen.h"
#include "market/ChevronView.h"
#include "market/CheyuanShaixuanTableViewCell.h"
#include "market/CheyuanShaixuanTableViewCell2.h"
#include "market/CheyuanShaixuanTableViewCell4.h"
#include "market/CheyuanTableViewCell3.h"
#include "market/FilterStyle.h"
#include "market/ShaixuanTableviewFooter.h"

#include <QImage>
#include <QPushButton>
#include <QtMath>

#include <functional>

using Flags = QList<bool>;

// Each private slot runs as one QtTest case; a slot with a matching _data slot runs once per row
// that the _data slot adds, and reads that row through QFETCH.
class TestFilterWidgets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void threeToggles_data();
    void threeToggles();
    void twoChoices_data();
    void twoChoices();
    void chipsReadWhole();
    void unsetBlocksOnlyToggle();
    void headerTouchAnywhereOpens_data();
    void headerTouchAnywhereOpens();
    void headerLoadsClosed();
    void footerClears();
    void rowCellShowsAllUntilWritten();
};

namespace {

// Reads the checked state of each button in the order given, so it lines up index by index with
// the Flags rows of the data tables.
Flags flagsOf(const QList<QPushButton *> &buttons)
{
    Flags flags;
    for (QPushButton *button : buttons)
        flags << button->isChecked();
    return flags;
}

// The background each button is painted with, read back from its style.
QList<QColor> backgroundsOf(const QList<QPushButton *> &buttons)
{
    // Takes the seven characters right after "background:", which is eleven characters long. For
    // example, "background:#ffffff;" yields "#ffffff", which QColor parses as white. The style is
    // expected to hold that key.
    QList<QColor> colours;
    for (QPushButton *button : buttons) {
        const QString style = button->styleSheet();
        const int at = style.indexOf(QLatin1String("background:"));
        colours << QColor(style.mid(at + 11, 7));
    }
    return colours;
}

// Gives the colour each button should be painted with for its flag: the app's blue when chosen,
// white otherwise. Comparing this with backgroundsOf checks that the painted look follows the
// checked state.
QList<QColor> expectedBackgrounds(const Flags &flags)
{
    QList<QColor> colours;
    for (bool selected : flags)
        colours << (selected ? QColor(103, 169, 235) : QColor(Qt::white));
    return colours;
}

// The length of the inked stretch of `count` pixels from `from` on by `step`.
int inkedSpan(const std::function<bool(QPoint)> &inked, QPoint from, QPoint step, int count)
{
    // Measures from the first inked pixel to the last one, so gaps between them count. For
    // example, with count 5 and pixels 1, 2 and 4 inked, first is 1, last is 4, and the span is 4.
    // With no inked pixel the span is 0.
    int first = -1;
    int last = -1;
    for (int i = 0; i < count; ++i)
        if (inked(from + i * step)) {
            first = first < 0 ? i : first;
            last = i;
        }
    return first < 0 ? 0 : last - first + 1;
}

// Where a chevron points, read from what it draws: its tip is the narrow end of the inked shape, opposite the
// two open ends of its arms.
QString pointingOf(QWidget &chevron)
{
    // The pixel at the corner is taken as the background, so the chevron must leave that pixel
    // unpainted.
    const QImage drawn = chevron.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QColor background = drawn.pixelColor(0, 0);
    const auto inked = [&](QPoint at) {
        const QColor c = drawn.pixelColor(at);
        // A pixel counts as inked when its four channels together differ from the background by
        // more than 128. This lets faint antialiased edges count as background.
        return qAbs(c.red() - background.red()) + qAbs(c.green() - background.green())
                   + qAbs(c.blue() - background.blue()) + qAbs(c.alpha() - background.alpha())
               > 128;
    };
    // Starts as an empty QRect; uniting it with each inked pixel grows it into the bounding box of
    // the drawing.
    QRect box;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (inked({x, y}))
                box |= QRect(x, y, 1, 1);
    if (box.isEmpty())
        return QStringLiteral("nothing drawn");
    // Measures the inked stretch along each of the box's four edges. The open ends of both arms
    // lie on one edge and give a long stretch, while the tip gives a short stretch on the opposite
    // edge.
    const int top = inkedSpan(inked, box.topLeft(), {1, 0}, box.width());
    const int bottom = inkedSpan(inked, box.bottomLeft(), {1, 0}, box.width());
    const int left = inkedSpan(inked, box.topLeft(), {0, 1}, box.height());
    const int right = inkedSpan(inked, box.topRight(), {0, 1}, box.height());
    // Dividing the larger span by the smaller one, with the smaller floored at 1, gives how
    // lopsided a pair of edges is. The more lopsided pair gives the axis. For example, spans of 2
    // on top and 2 on bottom against 14 on the left and 2 on the right give ratios of 1 and 7, and
    // the answer is "right".
    const auto ratio = [](int a, int b) { return double(qMax(a, b)) / qMax(1, qMin(a, b)); };
    if (ratio(top, bottom) >= ratio(left, right))
        return top > bottom ? QStringLiteral("down") : QStringLiteral("up");
    return left > right ? QStringLiteral("right") : QStringLiteral("left");
}

} // namespace

// Registers the app's scenes once before any case runs, so the nibs loaded below can be found.
void TestFilterWidgets::initTestCase() { registerAppScenes(); }

void TestFilterWidgets::threeToggles_data()
{
    // Each row holds the three flags before the tap, the index of the button tapped, the flags
    // after, and the reports the callbacks give as "number:selected".
    QTest::addColumn<Flags>("before");
    QTest::addColumn<int>("tapped");
    QTest::addColumn<Flags>("after");
    QTest::addColumn<QStringList>("reports");
    QTest::newRow("first on") << Flags{false, false, false} << 0 << Flags{true, false, false} << QStringList{"1:true"};
    QTest::newRow("selected toggle off, others untouched")
        << Flags{true, true, true} << 1 << Flags{true, false, true} << QStringList{"2:false"};
    QTest::newRow("third beside a chosen first")
        << Flags{true, false, false} << 2 << Flags{true, false, true} << QStringList{"3:true"};
}

void TestFilterWidgets::threeToggles()
{
    QFETCH(Flags, before);
    QFETCH(int, tapped);
    QFETCH(Flags, after);
    QFETCH(QStringList, reports);

    // The row is owned here and deleted when the case ends. The button titles are checked first so
    // that index 0, 1 and 2 match the toggles the rows name.
    std::unique_ptr<CheyuanShaixuanTableViewCell4> row(
        kit::Nib::loadAs<CheyuanShaixuanTableViewCell4>(QStringLiteral("CheyuanShaixuanTableViewCell4")));
    const QList<QPushButton *> buttons{row->firstBtn, row->secondBtn, row->thirdBtn};
    QCOMPARE(QStringList({buttons[0]->text(), buttons[1]->text(), buttons[2]->text()}),
             QStringList({"行驶证", "驾照", "车辆照片"}));
    for (int i = 0; i < 3; ++i)
        setChoiceSelected(buttons[i], before[i]);
    QStringList heard;
    // Makes one callback per button that records its own number, so the order and the source of
    // each report can be compared with the row's reports.
    const auto report = [&heard](int number) {
        return [&heard, number](bool selected) {
            heard << QStringLiteral("%1:%2").arg(number).arg(selected ? "true" : "false");
        };
    };
    row->firstBtnBlock = report(1);
    row->SecondBtnBlock = report(2);
    row->thirdBtnBlock = report(3);

    QTest::mouseClick(buttons[tapped], Qt::LeftButton);
    QCOMPARE(flagsOf(buttons), after);
    QCOMPARE(backgroundsOf(buttons), expectedBackgrounds(after));
    QCOMPARE(heard, reports);
}

void TestFilterWidgets::twoChoices_data()
{
    // Same columns as threeToggles. Here, tapping one choice unchecks the other, and tapping the
    // chosen one again leaves neither chosen.
    QTest::addColumn<Flags>("before");
    QTest::addColumn<int>("tapped");
    QTest::addColumn<Flags>("after");
    QTest::addColumn<QStringList>("reports");
    QTest::newRow("first from none") << Flags{false, false} << 0 << Flags{true, false} << QStringList{"1:true"};
    QTest::newRow("second replaces first; only its block runs")
        << Flags{true, false} << 1 << Flags{false, true} << QStringList{"2:true"};
    QTest::newRow("first replaces second") << Flags{false, true} << 0 << Flags{true, false} << QStringList{"1:true"};
    QTest::newRow("selected one again: none chosen")
        << Flags{false, true} << 1 << Flags{false, false} << QStringList{"2:false"};
}

void TestFilterWidgets::twoChoices()
{
    QFETCH(Flags, before);
    QFETCH(int, tapped);
    QFETCH(Flags, after);
    QFETCH(QStringList, reports);

    // Only the tapped button's callback may report. In the "second replaces first" row the first
    // button is unchecked, yet "1:false" must not appear.
    std::unique_ptr<CheyuanTableViewCell3> row(
        kit::Nib::loadAs<CheyuanTableViewCell3>(QStringLiteral("CheyuanTableViewCell3")));
    const QList<QPushButton *> buttons{row->firstBtn, row->secondBtn};
    QCOMPARE(QStringList({buttons[0]->text(), buttons[1]->text()}), QStringList({"短驳", "干线"}));
    for (int i = 0; i < 2; ++i)
        setChoiceSelected(buttons[i], before[i]);
    QStringList heard;
    row->firstBtnBlock = [&heard](bool on) { heard << QStringLiteral("1:%1").arg(on ? "true" : "false"); };
    row->SecondBtnBlock = [&heard](bool on) { heard << QStringLiteral("2:%1").arg(on ? "true" : "false"); };

    QTest::mouseClick(buttons[tapped], Qt::LeftButton);
    QCOMPARE(flagsOf(buttons), after);
    QCOMPARE(backgroundsOf(buttons), expectedBackgrounds(after));
    QCOMPARE(heard, reports);
}

// A chip's title fits inside it with room on both sides; the chosen one's title is bold white on the app's blue.
void TestFilterWidgets::chipsReadWhole()
{
    std::unique_ptr<CheyuanTableViewCell3> row(
        kit::Nib::loadAs<CheyuanTableViewCell3>(QStringLiteral("CheyuanTableViewCell3")));
    // The row gets the screen's width and the filter row height, and is shown, so its chips are
    // laid out at their real size before they are measured.
    row->resize(kit::Screen::width(), int(filterRowHeight()));
    row->show();
    // The first chip is chosen so that both the chosen look and the unchosen look get checked
    // below. processEvents lets the style change take effect.
    row->firstBtn->click();
    QCoreApplication::processEvents();
    for (QPushButton *chip : {row->firstBtn, row->secondBtn}) {
        // ensurePolished applies the style sheet's font before the metrics are read. The width
        // check asks for at least 8 pixels free on each side of the title.
        chip->ensurePolished();
        const QFontMetrics metrics(chip->font());
        QVERIFY2(metrics.horizontalAdvance(chip->text()) + 2 * 8 <= chip->width(), qPrintable(chip->text()));
        QVERIFY2(metrics.height() <= chip->height(), qPrintable(chip->text()));
        QVERIFY2(QRect(QPoint(), row->size()).contains(chip->geometry()), qPrintable(chip->text()));
    }
    QVERIFY(row->firstBtn->font().bold());
    QVERIFY(!row->secondBtn->font().bold());
    QCOMPARE(row->firstBtn->palette().color(QPalette::ButtonText), QColor(Qt::white));
    QCOMPARE(backgroundsOf({row->firstBtn}), QList<QColor>{QColor(103, 169, 235)});
}

void TestFilterWidgets::unsetBlocksOnlyToggle()
{
    // No callback is set on any of these four widgets. The taps must still toggle the chips, and
    // the footer and header taps must return without effect for the case to go on.
    std::unique_ptr<CheyuanTableViewCell3> two(
        kit::Nib::loadAs<CheyuanTableViewCell3>(QStringLiteral("CheyuanTableViewCell3")));
    std::unique_ptr<CheyuanShaixuanTableViewCell4> three(
        kit::Nib::loadAs<CheyuanShaixuanTableViewCell4>(QStringLiteral("CheyuanShaixuanTableViewCell4")));
    std::unique_ptr<ShaixuanTableviewFooter> footer(
        kit::Nib::loadAs<ShaixuanTableviewFooter>(QStringLiteral("ShaixuanTableviewFooter")));
    std::unique_ptr<CheyuanShaixuanTableViewCell2> header(
        kit::Nib::loadAs<CheyuanShaixuanTableViewCell2>(QStringLiteral("CheyuanShaixuanTableViewCell2")));
    QTest::mouseClick(two->secondBtn, Qt::LeftButton);
    QTest::mouseClick(three->thirdBtn, Qt::LeftButton);
    QTest::mouseClick(footer->clearBtn, Qt::LeftButton);
    QTest::mouseClick(header.get(), Qt::LeftButton);
    QVERIFY(two->secondBtn->isChecked());
    QVERIFY(three->thirdBtn->isChecked());
}

void TestFilterWidgets::headerTouchAnywhereOpens_data()
{
    // Each row names the child widget to tap; an empty name means the header itself, tapped at its
    // middle.
    QTest::addColumn<QString>("where");
    QTest::newRow("title") << "titleLabel";
    QTest::newRow("summary") << "selectString";
    QTest::newRow("chevron") << "accessoryImageView";
    QTest::newRow("empty middle") << "";
}

void TestFilterWidgets::headerTouchAnywhereOpens()
{
    QFETCH(QString, where);
    std::unique_ptr<CheyuanShaixuanTableViewCell2> header(
        kit::Nib::loadAs<CheyuanShaixuanTableViewCell2>(QStringLiteral("CheyuanShaixuanTableViewCell2")));
    // The header is sized 400 by 50, so the point (200, 25) is its centre, away from the title,
    // the summary and the chevron.
    header->resize(400, 50);
    header->titleLabel->setText(QStringLiteral("资质"));
    header->selectString->setText(QStringLiteral("行驶证,驾照"));
    header->selectString->show();
    header->show();
    int opened = 0;
    header->openBlock = [&opened] { ++opened; };
    QWidget *target = where.isEmpty() ? header.get() : header->findChild<QWidget *>(where);
    QVERIFY(target);
    // Taps twice to check that the second tap opens again rather than being ignored. The count
    // must go 1, then 2.
    QTest::mouseClick(target, Qt::LeftButton, {}, where.isEmpty() ? QPoint(200, 25) : target->rect().center());
    QCOMPARE(opened, 1);
    QTest::mouseClick(target, Qt::LeftButton, {}, where.isEmpty() ? QPoint(200, 25) : target->rect().center());
    QCOMPARE(opened, 2);
}

// The header loads closed, its chevron drawn pointing down; the owner's open look replaces that rotation (it
// does not add to it) and points it up. A chevron as drawn unrotated points right.
void TestFilterWidgets::headerLoadsClosed()
{
    // Checks first that a bare chevron reads as "right", so the "down" and "up" readings below
    // rest on a known starting direction.
    ChevronView unrotated;
    unrotated.resize(20, 20);
    QCOMPARE(pointingOf(unrotated), QStringLiteral("right"));
    std::unique_ptr<CheyuanShaixuanTableViewCell2> header(
        kit::Nib::loadAs<CheyuanShaixuanTableViewCell2>(QStringLiteral("CheyuanShaixuanTableViewCell2")));
    header->show();
    QCOMPARE(pointingOf(*header->accessoryImageView), QStringLiteral("down"));
    QVERIFY(header->lineView->isVisible());
    QVERIFY(!header->selectString->isVisible());
    // 3π/2 radians is 270 degrees.
    header->accessoryImageView->setRotation(3 * M_PI_2);
    QCOMPARE(pointingOf(*header->accessoryImageView), QStringLiteral("up"));
}

void TestFilterWidgets::footerClears()
{
    std::unique_ptr<ShaixuanTableviewFooter> footer(
        kit::Nib::loadAs<ShaixuanTableviewFooter>(QStringLiteral("ShaixuanTableviewFooter")));
    // Counts the callback's runs: one tap must run it exactly once.
    int cleared = 0;
    footer->clearBlock = [&cleared] { ++cleared; };
    QTest::mouseClick(footer->clearBtn, Qt::LeftButton);
    QCOMPARE(cleared, 1);
}

void TestFilterWidgets::rowCellShowsAllUntilWritten()
{
    std::unique_ptr<CheyuanShaixuanTableViewCell> row(
        kit::Nib::loadAs<CheyuanShaixuanTableViewCell>(QStringLiteral("CheyuanShaixuanTableViewCell")));
    // Before anything is written, the subtitle shows its default text, and the reuse identifier
    // matches the nib's name.
    QCOMPARE(row->subTitleLabel->text(), QStringLiteral("全部"));
    QCOMPARE(row->reuseIdentifier(), QStringLiteral("CheyuanShaixuanTableViewCell"));
}

LUMETRA_TEST_MAIN(TestFilterWidgets)
#include "tst_filterwidgets.moc"
