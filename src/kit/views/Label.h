#pragma once
// A label that always shows its text as plain text: a service text that looks like markup
// ("<b>x</b>") appears literally and can never turn into rich text or a link. A one-line label too narrow for
// its text ends it with "…", as a phone's label does, and lets a layout make it that narrow. A label that word-wraps
// (numberOfLines 0, or QLabel's setWordWrap(true) by any pointer: the one state) shows its whole text on as many
// lines as it needs.
#include <QColor>
#include <QLabel>
#include <QStaticText>

namespace kit {

class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);
    explicit Label(const QString &text, QWidget *parent = nullptr);

    // Plain text is the only format; hides QLabel's setter.
    void setTextFormat(Qt::TextFormat) = delete;

    QColor textColor() const;
    void setTextColor(const QColor &color);
    // 1 keeps one line; 0 wraps onto as many lines as the text needs. The same as QLabel's word wrap.
    int numberOfLines() const { return wordWrap() ? 0 : 1; }
    void setNumberOfLines(int lines) { setWordWrap(lines != 1); }

    // What the label draws: its text; on one line, with its line breaks as blanks and cut with "…" where the label
    // is too narrow for it.
    QString shownText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect textArea() const;
    const QStaticText &laidOutLine(int width);

    // The one line as last laid out, for the text and width it was laid out for.
    QStaticText m_line;
    QString m_lineText;
    int m_lineWidth = -1;
};

} // namespace kit
