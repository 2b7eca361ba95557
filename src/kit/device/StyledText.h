#pragma once
// Styled text built from tag markup and a style book: "<titleFont>¥</titleFont><amount>0.00</amount>"
// with titleFont and amount in the book gives two runs, each with its tag's font or colour.
// Nested tags add up (a colour tag around a font tag gives both); a tag the book does not know,
// and a closing tag without its opening, stay in the text as written. "&lt;", "&gt;" and "&amp;"
// stand for the characters themselves, so service text put through escaped() always shows as text.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace kit {

struct TextStyle
{
    std::optional<QFont> font;
    std::optional<QColor> color;

    static TextStyle withFont(const QFont &font) { return {font, std::nullopt}; }
    static TextStyle withColor(const QColor &color) { return {std::nullopt, color}; }
};

// Tag name -> its style.
using StyleBook = QHash<QString, TextStyle>;

struct StyledRun
{
    QString text;
    TextStyle style;
};

class StyledText
{
public:
    static StyledText fromMarkup(const QString &markup, const StyleBook &book);
    // `text` made safe to put inside markup: it will show exactly as given.
    static QString escaped(const QString &text);

    const QList<StyledRun> &runs() const { return m_runs; }
    QString plainText() const;
    // Qt rich text for a label; every run's text is HTML-escaped, so no content can become markup.
    QString toHtml() const;

private:
    void append(const QString &text, const TextStyle &style);

    QList<StyledRun> m_runs;
};

} // namespace kit
