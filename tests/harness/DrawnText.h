#pragma once
// Whether the labels on screen draw their whole texts: a label too narrow for its one line draws it cut with "…"
// (a plain label clips it), and a wrapping label too low for its lines loses the lower ones. The few labels that
// show one line with "…" on purpose are named in one table in DrawnText.cpp, each with its reason.
#include <QList>
#include <QSize>
#include <QString>

class QLabel;

namespace kit {
class TableView;
} // namespace kit

namespace harness {

// A visible label whose drawn text is less than its whole text.
struct CutText
{
    QString label; // "<cell or view class> › <object name> (<label class>)"
    QString text;
    QString shown;
};

// Whether `label` draws its whole text (the table's exceptions are not excused here).
bool drawsWholeText(const QLabel &label);
// The cut labels of the key window (presented screens included), the table's exceptions left out.
QList<CutText> cutTexts();
// Fails the running test, naming each cut label of the screen on top with both texts; called wherever a
// screenshot is saved.
void verifyTextsWhole(const QString &step);

// The drawn text heights of a saved step. On the 414x736 phone the height of every visible label's text (its font's
// pixel size) is kept beside the step's screenshot, in `screensDir`/`suite`/`name`.texts. On a smaller phone, in the
// run whose LUMETRA_DESIGN_SCREENS_DIR names where the design run keeps them, each label that showed the same text
// there must draw it at no less than kLeastTextScale of the screen's own scale (320/414 = 0.77): a text sized twice
// for the small screen, or not at all through its measures, fails the running test with both heights.
inline constexpr double kLeastTextScale = 0.85;
void verifyTextHeights(const QString &screensDir, const QString &suite, const QString &name, const QString &step);

// Whether a line is drawn across the window's column `x` where row `row` of `table` meets the next one: a pixel
// darker than the rows on either side within two pixels of their boundary, as the window shows it.
bool lineBelowRow(kit::TableView *table, int row, int x);

// The phone screen this run of the tests plays: 414x736, or the size LUMETRA_TEST_SCREEN names ("320x568").
QSize phoneSize();
// Rows "414x736" and "320x568" of a QSize column "screen": the phones the app is laid out for.
void addPhoneSizeRows();
// Plays a phone of `size` while it lives, then the run's phone again.
class PhoneScreen
{
public:
    explicit PhoneScreen(const QSize &size);
    ~PhoneScreen();
    PhoneScreen(const PhoneScreen &) = delete;
    PhoneScreen &operator=(const PhoneScreen &) = delete;
};
// True on the 414x736 phone, the one the measures of some geometry tests are written for.
bool onDesignPhone();

} // namespace harness
