#pragma once
// Whether the widgets on screen draw their whole texts:
// - a label too narrow for its one line draws it cut with "…" (a plain label clips it), one lower than its line loses
//   the glyphs' tops and tails, a rich text's spans must fit the label whatever its own font, and a wrapping label too
//   low for its lines loses the lower ones;
// - a button's title, beside or under its icon, must fit the button's contents in width and in height: a line taller
//   than the button less its border has its glyphs cut by that border;
// - a field's line (its text, or its placeholder while empty) must fit the field's height, and its width too unless
//   the user is typing in it (that field scrolls with the caret);
// - a text view must hold one line, and its placeholder whole;
// - no widget reaches out of its parent or any other ancestor (up to the content of a scroll view, which scrolls);
// - on the screen on top, no text is drawn over another (the status bar's time among them), nor lies partly under
//   something drawn over it. A text that shows none of its pixels is out of sight: one wholly under something (a
//   panel, another page, a dimming layer), or one of which only a bare strip of its line, no glyph reaching it, is left
//   in sight (a row all but scrolled out at a list's edge).
//   Both are read off the widgets drawn at one image pixel a point, whatever the screen's pixel ratio.
// The few widgets cut on purpose are named in one table in DrawnText.cpp, each with its reason.
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>

class QWidget;

namespace kit {
class TableView;
} // namespace kit

namespace harness {

// A visible widget whose drawn text is less than its whole text.
struct CutText
{
    QString widget; // "<cell or view class> › <object name> (<widget class>)"
    QString text;
    QString how; // what it draws instead: "drawn as "…"", "a line 64x19 px in 58x21 px"
};

// Whether `widget` draws its whole text (the table's exceptions are not excused here); true for one that draws none.
bool drawsWholeText(const QWidget &widget);
// The cut texts of the key window (presented screens included), the table's exceptions left out; and on the screen
// on top, texts drawn over each other (the status bar's time among them) and texts under what is drawn over them.
QList<CutText> cutTexts();
// Fails the running test, naming each widget of the screen on top that cuts its text; called wherever a screenshot
// is saved.
void verifyTextsWhole(const QString &step);

// How a text is drawn: its font's pixel size, and all else of the face a desktop's font could change (family, style
// name, weight, letter and word spacing, stretch, capitals).
struct DrawnFace
{
    int pixels = 0;
    QString face;
    bool passing = false; // a widget that a screenshot catches or misses, as the moment it is taken falls (a toast)

    bool operator==(const DrawnFace &other) const { return pixels == other.pixels && face == other.face; }
    QString described() const { return QStringLiteral("%1 px %2").arg(pixels).arg(face); }
};
// The texts of the visible widgets of the key window (presented screens and the status bar included) with the faces
// they are drawn in, by "<holder › name (class)> "<text>"" with digits read as "#"; where several widgets show the
// same, the smallest. What a step keeps for the runs that compare them.
QMap<QString, DrawnFace> drawnTexts();

// The drawn texts of a saved step: every run keeps, beside the step's screenshot in `screensDir`/`suite`/`name`.texts
// (`name`~2.texts for its second saving in the run, and so on), the phone and the text of every visible widget that
// draws one with the face it is drawn in (drawnTexts(): digits read as "#", so that a clock or a date between two
// runs is the same text). A run then compares them with another run's:
// - on a smaller phone, with LUMETRA_DESIGN_SCREENS_DIR naming where the 414x736 run keeps them, each text shown there
//   too must be drawn at no less than kLeastTextScale of the screen's own scale (320/414 = 0.77): a text sized twice
//   for the small screen, or not at all through its measures, fails the running test with both heights;
// - with LUMETRA_SAME_SCREENS_DIR naming where a run of the same phone keeps them (a run under an odd platform font,
//   LUMETRA_PLATFORM_FONT_*, against the one under the usual), every text must be drawn as there: the same texts,
//   each in the same size and face, or the running test fails naming the widget (a toast, which a screenshot may
//   catch or miss, is compared only where both caught it).
// A step the other run kept nothing for fails the running test too, saying so.
inline constexpr double kLeastTextScale = 0.85;
void verifyDrawnTexts(const QString &screensDir, const QString &suite, const QString &name, const QString &step);

// Whether a line is drawn across the window's column `x` where row `row` of `table` meets the next one: a pixel
// darker than the rows on either side within two points of their boundary, as the window shows it (at whatever pixel
// ratio the screen has).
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
