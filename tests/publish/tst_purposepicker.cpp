// The purpose picker: two choices, the current one marked, a choice handed back and marked with a blue border,
// marks that carry over between showings, the dimmed layer closing without a choice.
#include "PublishTesting.h"
#include "common/ChoiceButton.h"
#include "common/Palette.h"
#include "harness/TestMain.h"
#include "publish/PublishCarPurposeViewController.h"

namespace {

using PurposeHost = OverlayHost<PublishCarPurposeViewController>;

// Each button as "title:marked/border", "短驳" first.
QStringList marks(const PurposeHost &host)
{
    QStringList shown;
    for (ChoiceButton *button : host.picker->buttonArray())
        shown << QStringLiteral("%1:%2/%3")
                     .arg(button->text(), button->isMarked() ? "marked" : "plain",
                          button->borderColor() == palette::blue() ? "blue" : "grey");
    return shown;
}

void showWith(PurposeHost &host, const QString &current)
{
    host.picker->setSelectString(current);
    host.picker->bringToFront();
}

} // namespace

class TestPurposePicker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { HARNESS_REQUIRE_CJK_FONT(); }
    void choosing();
    void marksCarryOver();
    void dimmedLayerCloses();
};

void TestPurposePicker::choosing()
{
    PurposeHost host;
    showWith(host, QString());
    QCOMPARE(marks(host), (QStringList{"短驳:plain/grey", "干线:plain/grey"}));
    QVERIFY(harness::findByText(PublishCarPurposeViewController::kTitle));
    harness::saveScreenshot(QStringLiteral("purposepicker"), QStringLiteral("open"));
    QVERIFY(harness::tapText(QStringLiteral("干线")));
    QCOMPARE(host.answers, QStringList{"干线"});
    QCOMPARE(marks(host), (QStringList{"短驳:plain/grey", "干线:marked/blue"}));
    QVERIFY(!host.picker->isShown());
    QVERIFY(!host.tabs->isTabBarHidden());
}

void TestPurposePicker::marksCarryOver()
{
    PurposeHost host;
    showWith(host, QString());
    QVERIFY(harness::tapText(QStringLiteral("短驳")));
    showWith(host, QStringLiteral("短驳"));
    QCOMPARE(marks(host), (QStringList{"短驳:marked/blue", "干线:plain/grey"}));
    // The marked choice takes no tap.
    QVERIFY(!harness::tapText(QStringLiteral("短驳")));
    QCOMPARE(host.answers, QStringList{"短驳"});
    QVERIFY(host.picker->isShown());
    // A mark set by the current value keeps the grey border; an earlier mark is not cleared by it.
    showWith(host, QStringLiteral("干线"));
    QCOMPARE(marks(host), (QStringList{"短驳:marked/blue", "干线:marked/grey"}));
}

void TestPurposePicker::dimmedLayerCloses()
{
    PurposeHost host;
    host.picker->setHideBottomBar(true);
    showWith(host, QStringLiteral("干线"));
    QVERIFY(harness::tapName(QStringLiteral("dimmedLayer")));
    QVERIFY(host.answers.isEmpty());
    QVERIFY(!host.picker->isShown());
    QVERIFY(host.tabs->isTabBarHidden());
}

LUMETRA_TEST_MAIN(TestPurposePicker)
#include "tst_purposepicker.moc"
