#pragma once
// A label that always shows its text as plain text: a service text that looks like markup
// ("<b>x</b>") appears literally and can never turn into rich text or a link. A one-line label too narrow for
// its text ends it with "…", as a phone's label does, and lets a layout make it that narrow.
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
    // 1 keeps one line; 0 wraps onto as many lines as the text needs.
    int numberOfLines() const { return m_numberOfLines; }
    void setNumberOfLines(int lines);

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

    int m_numberOfLines = 1;
    // The one line as last laid out, for the text and width it was laid out for.
    QStaticText m_line;
    QString m_lineText;
    int m_lineWidth = -1;
};

} // namespace kit
