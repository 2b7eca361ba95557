#include "standin/HiddenNumbers.h"

#include <QList>

namespace standin {
namespace {

// The most digits a number takes: an identity number's 18.
constexpr qsizetype kMostDigits = 18;

// Digits with nothing between them, where they lie in the text (UTF-16 indexes) and what they read as.
struct DigitRun
{
    qsizetype begin = 0;
    qsizetype end = 0;        // past the last digit
    qsizetype checkedEnd = 0; // past the X right behind it (an identity number's check letter), else `end`
    QString digits;           // as plain digits 0-9
    bool joined = false;      // nothing but non-letters between it and the run before
};

// One character of a text: its code point and the UTF-16 units it takes.
struct CodePoint
{
    char32_t value;
    qsizetype size;
};

CodePoint codePointAt(const QString &text, qsizetype at)
{
    const QChar first = text.at(at);
    if (first.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(first, text.at(at + 1)), 2};
    return {first.unicode(), 1};
}

bool isCheckLetter(char32_t c) { return c == U'X' || c == U'x' || c == U'Ｘ' || c == U'ｘ'; }

QList<DigitRun> digitRuns(const QString &text)
{
    QList<DigitRun> runs;
    bool letterSinceRun = false;
    for (qsizetype at = 0; at < text.size();) {
        const CodePoint c = codePointAt(text, at);
        const bool afterDigit = !runs.isEmpty() && runs.last().checkedEnd == at && runs.last().end == at;
        if (QChar::isDigit(c.value)) {
            if (!afterDigit)
                runs.append({at, at, at, QString(), !runs.isEmpty() && !letterSinceRun});
            runs.last().digits += QChar(u'0' + QChar::digitValue(c.value));
            runs.last().end = runs.last().checkedEnd = at + c.size;
            letterSinceRun = false;
        } else if (afterDigit && isCheckLetter(c.value)) {
            runs.last().checkedEnd = at + c.size;
            letterSinceRun = true;
        } else if (QChar::isLetter(c.value)) {
            letterSinceRun = true;
        }
        at += c.size;
    }
    return runs;
}

bool isMobile(QStringView digits)
{
    for (const QStringView prefix : {u"", u"0", u"86", u"0086"}) {
        if (!digits.startsWith(prefix))
            continue;
        const QStringView rest = digits.sliced(prefix.size());
        if (rest.size() == 11 && rest.at(0) == u'1' && rest.at(1) >= u'3')
            return true;
    }
    return false;
}

bool isLatinLetterAt(const QString &text, qsizetype at)
{
    return at >= 0 && at < text.size() && text.at(at).isLetter() && text.at(at).script() == QChar::Script_Latin;
}

// Where the number of `digits` that runs `first` to `last` of `text` make ends; -1 when they make none. Latin letters
// glued to an identity number's digits make a code of another kind (an order number: DD and 18 digits).
qsizetype numberEnd(const QString &text, const DigitRun &first, const DigitRun &last, QStringView digits)
{
    if (isMobile(digits))
        return last.end;
    const qsizetype end = digits.size() == 15 || digits.size() == 18          ? last.end
                          : digits.size() == 17 && last.checkedEnd > last.end ? last.checkedEnd
                                                                              : -1;
    const bool glued = isLatinLetterAt(text, first.begin - 1) || isLatinLetterAt(text, end);
    return end >= 0 && !glued ? end : -1;
}

struct Span
{
    qsizetype begin;
    qsizetype end;
};

// Where the numbers of `text` lie: from each run on, the longest number its joined runs make. With `openEnd` (a cut
// text whose last digits no letter follows), runs that reach the end without making one may go on past it: they
// are taken as one, to the end of the text.
QList<Span> numberSpans(const QString &text, const QList<DigitRun> &runs, bool openEnd)
{
    QList<Span> spans;
    for (qsizetype first = 0; first < runs.size();) {
        QString digits;
        qsizetype foundEnd = -1;
        qsizetype next = first + 1;
        qsizetype last = first;
        for (; last < runs.size() && (last == first || runs.at(last).joined); ++last) {
            digits += runs.at(last).digits;
            if (digits.size() > kMostDigits)
                break;
            if (const qsizetype end = numberEnd(text, runs.at(first), runs.at(last), digits); end >= 0) {
                foundEnd = end;
                next = last + 1;
            }
        }
        if (foundEnd < 0 && openEnd && last == runs.size()) {
            spans.append({runs.at(first).begin, text.size()});
            break;
        }
        if (foundEnd >= 0)
            spans.append({runs.at(first).begin, foundEnd});
        first = next;
    }
    return spans;
}

// Whether no letter follows the digits of `runs` to the end of `text`.
bool endsInDigits(const QString &text, const QList<DigitRun> &runs)
{
    if (runs.isEmpty())
        return false;
    for (qsizetype at = runs.last().end; at < text.size();) {
        const CodePoint c = codePointAt(text, at);
        if (QChar::isLetter(c.value))
            return false;
        at += c.size;
    }
    return true;
}

} // namespace

QString numbersHidden(const QString &text, TextEnd end)
{
    const QList<DigitRun> runs = digitRuns(text);
    const QList<Span> spans = numberSpans(text, runs, end == TextEnd::Cut && endsInDigits(text, runs));
    if (spans.isEmpty())
        return text;
    QString hidden;
    qsizetype shownFrom = 0;
    for (const Span &span : spans) {
        hidden += QStringView(text).mid(shownFrom, span.begin - shownFrom);
        hidden += u"***";
        shownFrom = span.end;
    }
    hidden += QStringView(text).mid(shownFrom);
    return hidden;
}

} // namespace standin
