// Smaller kit views: the plain-text label.
#include "harness/TestMain.h"
#include "kit/Label.h"

#include <QLabel>

using namespace kit;

class TestKitViews : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void labelShowsMarkupLiterally_data();
    void labelShowsMarkupLiterally();
};

void TestKitViews::labelShowsMarkupLiterally_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("bold") << QStringLiteral("<b>x</b>");
    QTest::newRow("link") << QStringLiteral("<a href=\"http://example.com\">点我</a>");
    QTest::newRow("image") << QStringLiteral("<img src=\"file:///etc/passwd\">");
}

void TestKitViews::labelShowsMarkupLiterally()
{
    QFETCH(QString, text);
    Label label;
    label.setText(text);
    label.resize(400, 30);
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QCOMPARE(label.text(), text);
    QVERIFY(!label.openExternalLinks());
    // What is drawn is the literal text, not its rendering as markup.
    auto drawn = [&text](QLabel &other, Qt::TextFormat format) {
        other.setTextFormat(format);
        other.setText(text);
        other.resize(400, 30);
        return other.grab().toImage();
    };
    QLabel literal, rendered;
    QCOMPARE(label.grab().toImage(), drawn(literal, Qt::PlainText));
    QVERIFY(label.grab().toImage() != drawn(rendered, Qt::RichText));
}

LUMETRA_TEST_MAIN(TestKitViews)
#include "tst_kitviews.moc"
