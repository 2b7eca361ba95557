#include "harness/DrawnText.h"

#include "harness/Harness.h"
#include "kit/controllers/ViewController.h"
#include "kit/controllers/Window.h"
#include "kit/views/Label.h"
#include "kit/views/Screen.h"
#include "kit/views/TableView.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMap>
#include <QTest>
#include <QTextDocument>

#include <cmath>
#include <optional>

namespace harness {

namespace {

// Labels that show one line ended with "…" when their text is longer: (the cell or view that holds them, the
// label's object name, why).
struct OneLineLabel
{
    const char *holder;
    const char *label;
    const char *reason;
};

const OneLineLabel kOneLineLabels[] = {
    {"ConsultListTableViewCell", "subTitleLabel",
     "the consultation list shows the latest message on one line of a row of fixed height"},
    {"kit::NavigationBar", "navigationTitle",
     "the navigation bar's title is one line, ended with an ellipsis where the buttons leave it too little room"},
};

bool isOneLineByDesign(const QLabel &label)
{
    for (const OneLineLabel &entry : kOneLineLabels) {
        if (label.objectName() != QLatin1String(entry.label))
            continue;
        for (const QObject *holder = label.parent(); holder; holder = holder->parent())
            if (holder->inherits(entry.holder))
                return true;
    }
    return false;
}

// The label's own class, or the nearest holder that is neither Qt's nor the kit's: a cell, a view of ours.
QString holderName(const QLabel &label)
{
    for (const QObject *holder = label.parent(); holder; holder = holder->parent()) {
        const QString name = QString::fromLatin1(holder->metaObject()->className());
        if (!name.startsWith(u'Q') && !name.startsWith(QLatin1String("kit::")))
            return name;
    }
    return QStringLiteral("the window");
}

QString describe(const QLabel &label)
{
    const QString name = label.objectName().isEmpty() ? QStringLiteral("(unnamed)") : label.objectName();
    return QStringLiteral("%1 › %2 (%3)")
        .arg(holderName(label), name, QString::fromLatin1(label.metaObject()->className()));
}

QString plainTextOf(const QLabel &label)
{
    if (label.textFormat() == Qt::PlainText
        || (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text())))
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

// A label's text on one line: its line breaks as blanks.
QString oneLine(QString text)
{
    for (QChar &c : text)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return text;
}

// The text height of every visible label of the key window with a text, by "<holder › name (class)> "<text>"";
// where several labels show the same, the smallest.
QMap<QString, int> textHeights()
{
    QMap<QString, int> heights;
    kit::Window *window = kit::Window::keyWindow();
    if (!window)
        return heights;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        const QString text = oneLine(plainTextOf(*label));
        if (!label->isVisible() || text.trimmed().isEmpty())
            continue;
        const QString key = QStringLiteral("%1 \"%2\"").arg(describe(*label), text);
        const int height = QFontInfo(label->font()).pixelSize();
        heights[key] = heights.contains(key) ? qMin(heights.value(key), height) : height;
    }
    return heights;
}

// What a label of one line draws of its text: a kit label says so itself; a plain label clips what its width
// does not hold, read here as the text cut where it ends.
QString shownLine(const QLabel &label, const QString &text)
{
    if (auto *kitLabel = qobject_cast<const kit::Label *>(&label))
        return kitLabel->shownText();
    const int room = label.contentsRect().width() - 2 * label.margin() - label.indent() * (label.indent() > 0);
    const QFontMetricsF metrics(label.font(), &label);
    if (std::ceil(metrics.horizontalAdvance(text)) <= room)
        return text;
    QString shown;
    for (const QChar c : text) {
        if (metrics.horizontalAdvance(shown + c) > room)
            break;
        shown += c;
    }
    return shown + QStringLiteral(" [clipped]");
}

// A wrapping label draws the lines its height holds: one short of a quarter line or more loses glyphs (less is the
// rounding of a layout to whole pixels, within the lines' own spacing).
bool wrapsIntoItsHeight(const QLabel &label)
{
    return label.heightForWidth(label.width()) - label.height() < label.fontMetrics().lineSpacing() / 4;
}

std::optional<CutText> cutTextOf(const QLabel &label)
{
    const QString text = plainTextOf(label);
    if (text.isEmpty() || label.width() <= 0)
        return std::nullopt;
    if (label.wordWrap()) {
        if (wrapsIntoItsHeight(label))
            return std::nullopt;
        return CutText{describe(label), text,
                       QStringLiteral("the lines that %1 px hold (%2 px needed)")
                           .arg(label.height())
                           .arg(label.heightForWidth(label.width()))};
    }
    const QString line = oneLine(text);
    const QString shown = shownLine(label, line);
    if (shown == line)
        return std::nullopt;
    return CutText{describe(label), line, shown};
}

} // namespace

bool drawsWholeText(const QLabel &label) { return !cutTextOf(label); }

QList<CutText> cutTexts()
{
    QList<CutText> cut;
    kit::Window *window = kit::Window::keyWindow();
    if (!window)
        return cut;
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisible() && !isOneLineByDesign(*label))
            if (const auto found = cutTextOf(*label))
                cut << *found;
    return cut;
}

void verifyTextsWhole(const QString &step)
{
    const QList<CutText> cut = cutTexts();
    if (cut.isEmpty())
        return;
    const kit::ViewController *screen = topScreen();
    QStringList lines{
        QStringLiteral("Texts not drawn whole at %1x%2, step \"%3\", on %4:")
            .arg(kit::Screen::width())
            .arg(kit::Screen::height())
            .arg(step, screen ? QString::fromLatin1(screen->metaObject()->className()) : QStringLiteral("no screen"))};
    for (const CutText &one : cut)
        lines << QStringLiteral("  %1: \"%2\" drawn as \"%3\"").arg(one.label, one.text, one.shown);
    QTest::qFail(qPrintable(lines.join(u'\n')), __FILE__, __LINE__);
}

void verifyTextHeights(const QString &screensDir, const QString &suite, const QString &name, const QString &step)
{
    const QString file = u'/' + suite + u'/' + name + QStringLiteral(".texts");
    const bool designRun = phoneSize() == kit::Screen::kDefaultSize;
    if (designRun && kit::Screen::size() == kit::Screen::kDefaultSize) {
        QJsonObject kept;
        const QMap<QString, int> heights = textHeights();
        for (auto it = heights.begin(); it != heights.end(); ++it)
            kept.insert(it.key(), it.value());
        QFile out(screensDir + file);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(QJsonDocument(kept).toJson());
        return;
    }
    const QString designDir = qEnvironmentVariable("LUMETRA_DESIGN_SCREENS_DIR");
    if (designRun || kit::Screen::size() != phoneSize() || designDir.isEmpty())
        return;
    QFile in(designDir + file);
    if (!in.open(QIODevice::ReadOnly))
        return; // a step the design run does not take
    const QJsonObject design = QJsonDocument::fromJson(in.readAll()).object();
    const double scale = double(kit::Screen::width()) / kit::Screen::kDefaultSize.width();
    QStringList lines;
    const QMap<QString, int> heights = textHeights();
    for (auto it = heights.begin(); it != heights.end(); ++it) {
        const int designHeight = design.value(it.key()).toInt();
        if (designHeight > 0 && it.value() < designHeight * scale * kLeastTextScale)
            lines << QStringLiteral("  %1: %2 px against %3 px at %4x%5 (x%6, the screen x%7)")
                         .arg(it.key())
                         .arg(it.value())
                         .arg(designHeight)
                         .arg(kit::Screen::kDefaultSize.width())
                         .arg(kit::Screen::kDefaultSize.height())
                         .arg(double(it.value()) / designHeight, 0, 'f', 2)
                         .arg(scale, 0, 'f', 2);
    }
    if (lines.isEmpty())
        return;
    lines.prepend(QStringLiteral("Texts drawn smaller than the screen scales at %1x%2, step \"%3\":")
                      .arg(kit::Screen::width())
                      .arg(kit::Screen::height())
                      .arg(step));
    QTest::qFail(qPrintable(lines.join(u'\n')), __FILE__, __LINE__);
}

bool lineBelowRow(kit::TableView *table, int row, int x)
{
    QWidget *cell = table->cellForRowAtIndexPath({0, row});
    kit::Window *window = kit::Window::keyWindow();
    if (!cell || !window)
        return false;
    const QImage shot = window->grab().toImage();
    const int boundary = cell->mapTo(window, QPoint(0, cell->height())).y();
    const auto lightness = [&](int y) { return QColor(shot.pixel(x, qBound(0, y, shot.height() - 1))).lightness(); };
    const int rows = qMin(lightness(boundary - 6), lightness(boundary + 6));
    for (int y = boundary - 2; y <= boundary + 1; ++y)
        if (lightness(y) < rows - 15)
            return true;
    return false;
}

QSize phoneSize()
{
    const auto size = kit::Screen::sizeFromText(qEnvironmentVariable("LUMETRA_TEST_SCREEN"));
    return size.value_or(kit::Screen::kDefaultSize);
}

void addPhoneSizeRows()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("414x736") << QSize(414, 736);
    QTest::newRow("320x568") << QSize(320, 568);
}

PhoneScreen::PhoneScreen(const QSize &size) { kit::Screen::setSize(size); }

PhoneScreen::~PhoneScreen() { kit::Screen::setSize(phoneSize()); }

bool onDesignPhone() { return kit::Screen::size() == kit::Screen::kDefaultSize; }

} // namespace harness
