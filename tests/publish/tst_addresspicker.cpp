// The address wheel picker over a small region file: "全境" leading each city and county wheel, the place
// composed from one, two or three wheels, the county wheel following the city, a reset at every showing, a
// province change resetting the lower wheels; a missing region file hands back nothing.
#include "PublishTesting.h"
#include "harness/DrawnText.h"
#include "harness/TestMain.h"
#include "kit/views/Screen.h"
#include "publish/PublishSelectAddressViewController.h"

#include <QLabel>
#include <QTemporaryDir>

namespace {

enum Wheel { Province, City, County };

// Where `widget`'s dark pixels (a text's ink) lie in the window.
QRect inkOf(QWidget *widget)
{
    const QImage shot = widget->grab().toImage();
    QRect ink;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (QColor(shot.pixel(x, y)).lightness() < 128)
                ink |= QRect(x, y, 1, 1);
    return ink.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
}

using AddressHost = OverlayHost<PublishSelectAddressViewController>;

QByteArray city(const char *key, const char *name, const QStringList &counties)
{
    QByteArray array;
    for (const QString &county : counties)
        array += "<string>" + county.toUtf8() + "</string>";
    return QByteArray("<key>") + key + "</key><dict><key>" + name + "</key><array>" + array + "</array></dict>";
}

QByteArray province(int key, const char *name, const QByteArray &cities)
{
    return "<key>" + QByteArray::number(key) + "</key><dict><key>" + name + "</key><dict>" + cities + "</dict></dict>";
}

// 浙江省 with three cities, 北京市 with one.
QByteArray fixture()
{
    return "<plist version=\"1.0\"><dict>"
           + province(0, "浙江省",
                      city("330100", "杭州市", {"西湖区", "余杭区"}) + city("330200", "宁波市", {"北仑区"})
                          + city("330300", "温州市", {"鹿城区", "龙湾区", "瓯海区"}))
           + province(1, "北京市", city("110100", "北京市", {"东城区", "西城区"})) + "</dict></plist>";
}

} // namespace

class TestAddressPicker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void composesThePlace_data();
    void composesThePlace();
    void wheelsFollowTheChoice();
    void everyShowingStartsAgain();
    void wheelsDrawTheirNamesWhole_data();
    void wheelsDrawTheirNamesWhole();
    void noRegionsHandBackNothing();

private:
    std::shared_ptr<PublishSelectAddressViewController> picker(const QString &path = {}) const
    {
        return std::make_shared<PublishSelectAddressViewController>(path.isEmpty() ? m_path : path);
    }

    QTemporaryDir m_dir;
    QString m_path;
};

void TestAddressPicker::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    m_path = m_dir.filePath(QStringLiteral("area.plist"));
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fixture());
}

void TestAddressPicker::composesThePlace_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<int>("city");
    QTest::addColumn<int>("county");
    QTest::addColumn<QString>("place");

    QTest::newRow("confirmed at once") << -1 << -1 << -1 << "浙江省";
    QTest::newRow("province, whole province") << 1 << 0 << 0 << "北京市";
    QTest::newRow("city, whole city") << 0 << 1 << 0 << "浙江省 杭州市";
    QTest::newRow("city row 3, county") << 0 << 3 << 2 << "浙江省 温州市 龙湾区";
    QTest::newRow("other province's city and county") << 1 << 1 << 2 << "北京市 北京市 西城区";
}

void TestAddressPicker::composesThePlace()
{
    QFETCH(int, province);
    QFETCH(int, city);
    QFETCH(int, county);
    QFETCH(QString, place);

    AddressHost host(picker());
    host.picker->show();
    if (province >= 0) {
        host.turn(Province, province);
        host.turn(City, city);
        host.turn(County, county);
    }
    QVERIFY(harness::tapText(QStringLiteral("确定")));
    QCOMPARE(host.answers, QStringList{place});
    QVERIFY(!host.picker->isOpen());
    QVERIFY(host.picker->view()->isHidden());
}

void TestAddressPicker::wheelsFollowTheChoice()
{
    AddressHost host(picker());
    host.picker->show();
    QCOMPARE(host.picker->rowsOf(Province), (QStringList{"浙江省", "北京市"}));
    // The region file's own city order, "全境" first; no county until a city is chosen.
    QCOMPARE(host.picker->rowsOf(City), (QStringList{"全境", "杭州市", "宁波市", "温州市"}));
    QCOMPARE(host.picker->rowsOf(County), QStringList{"全境"});
    host.turn(City, 3);
    QCOMPARE(host.picker->rowsOf(County), (QStringList{"全境", "鹿城区", "龙湾区", "瓯海区"}));
    QCOMPARE(host.picker->pickerView()->numberOfRowsInComponent(County), 4);
    host.turn(County, 2);
    harness::saveScreenshot(QStringLiteral("addresspicker"), QStringLiteral("county"));
    // Another province resets the city and county wheels to "全境".
    host.turn(Province, 1);
    QCOMPARE(host.picker->rowsOf(City), (QStringList{"全境", "北京市"}));
    QCOMPARE(host.picker->rowsOf(County), QStringList{"全境"});
    QCOMPARE(host.rowOn(City), 0);
    QCOMPARE(host.rowOn(County), 0);
    // Back to the whole province: the county wheel empties again.
    host.turn(City, 1);
    host.turn(City, 0);
    QCOMPARE(host.picker->rowsOf(County), QStringList{"全境"});
}

void TestAddressPicker::everyShowingStartsAgain()
{
    AddressHost host(picker());
    host.picker->show();
    host.turn(City, 3);
    host.turn(County, 1);
    QVERIFY(harness::tapText(QStringLiteral("确定")));
    // Shown again (for the destination): first province, whole province, and the same city's counties whole.
    host.picker->show();
    QCOMPARE(host.rowOn(Province), 0);
    QCOMPARE(host.rowOn(City), 0);
    QCOMPARE(host.picker->rowsOf(County), QStringList{"全境"});
    host.turn(City, 3);
    QCOMPARE(host.picker->rowsOf(County), (QStringList{"全境", "鹿城区", "龙湾区", "瓯海区"}));
    QVERIFY(harness::tapText(QStringLiteral("取消")));
    QCOMPARE(host.answers, QStringList{"浙江省 温州市 鹿城区"});
}

void TestAddressPicker::wheelsDrawTheirNamesWhole_data() { harness::addPhoneSizeRows(); }

// The chosen province, city and county are drawn whole, side by side in that order within the screen, each in
// the 16-point font: the province against the city, the county after it.
void TestAddressPicker::wheelsDrawTheirNamesWhole()
{
    QFETCH(QSize, screen);
    const harness::PhoneScreen phone(screen);
    AddressHost host(picker());
    host.picker->show();
    host.turn(City, 3);
    host.turn(County, 2);
    kit::PickerView *wheels = host.picker->pickerView();
    QList<QRect> ink;
    for (int component : {Province, City, County}) {
        auto *row = qobject_cast<QLabel *>(wheels->viewForRow(host.rowOn(component), component));
        QVERIFY(row);
        QVERIFY2(harness::drawsWholeText(*row), qPrintable(row->text()));
        QCOMPARE(row->font().pixelSize(), 16);
        ink << inkOf(row);
    }
    QCOMPARE(host.picker->rowsOf(County).value(host.rowOn(County)), QStringLiteral("龙湾区"));
    QVERIFY(ink.at(0).left() >= 0 && ink.at(2).right() < kit::Screen::width());
    QVERIFY(ink.at(0).right() < ink.at(1).left() && ink.at(1).right() < ink.at(2).left());
    harness::saveScreenshot(QStringLiteral("addresspicker"), QStringLiteral("wheels ") + QTest::currentDataTag());
}

void TestAddressPicker::noRegionsHandBackNothing()
{
    AddressHost host(picker(m_dir.filePath(QStringLiteral("missing.plist"))));
    host.picker->show();
    QVERIFY(host.picker->rowsOf(Province).isEmpty());
    QVERIFY(harness::tapText(QStringLiteral("确定")));
    QVERIFY(host.answers.isEmpty());
    QVERIFY(!host.picker->isOpen());
}

LUMETRA_TEST_MAIN(TestAddressPicker)
#include "tst_addresspicker.moc"
