// The region file: its layout as the pickers read it, damaged files, and the shipped file itself.
#include "app/AppScenes.h"
#include "common/RegionFile.h"
#include "harness/TestMain.h"
#include "standin/Geocoder.h"

#include <QTemporaryDir>

using Lists = QList<QStringList>;

// RegionFile::read is run on property lists built by hand in a temporary directory, and on the
// shipped file. The shipped file is read once in initTestCase and shared by every shipped* case.
class TestRegionFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void layout_data();
    void layout();
    void damagedFileReadsEmpty_data();
    void damagedFileReadsEmpty();
    void shippedFileHoldsTheCountry_data();
    void shippedFileHoldsTheCountry();
    void shippedNamesAreUsable();
    void geocoderNamesAreInTheFile();

private:
    // Each call writes a new numbered file (area0.plist, area1.plist, ...) so no row overwrites
    // another. A file that cannot be opened stops the whole run with qFatal.
    QString writeFixture(const QByteArray &body);

    QTemporaryDir m_dir;
    RegionFile m_shipped;
    // Number given to the next fixture file; writeFixture bumps it after each use.
    int m_fixtures = 0;
};

namespace {

// Builds one province entry of the root dictionary: a numeric key mapped to a one-entry dictionary
// from the province name to its cities dictionary. For example, province(0, "X", c) gives
// "<key>0</key><dict><key>X</key><dict>c</dict></dict>".
QByteArray province(int key, const QString &name, const QByteArray &cities)
{
    return "<key>" + QByteArray::number(key) + "</key><dict><key>" + name.toUtf8() + "</key><dict>" + cities
           + "</dict></dict>";
}

// Builds one city entry: a key given as text, mapped to a one-entry dictionary from the city name
// to an array of county strings. An empty county list gives an empty array.
QByteArray city(const QString &key, const QString &name, const QStringList &counties)
{
    QByteArray array;
    for (const QString &county : counties)
        array += "<string>" + county.toUtf8() + "</string>";
    return "<key>" + key.toUtf8() + "</key><dict><key>" + name.toUtf8() + "</key><array>" + array + "</array></dict>";
}

// Twelve provinces stored in the file's order 11, 10, ..., 0; province i is named "P<i>" with one city.
QByteArray twelveProvincesBackwards()
{
    QByteArray root;
    // Writing the keys backwards makes the reader order them by number. Sorted as text, 10 and 11
    // would fall between 1 and 2.
    for (int i = 11; i >= 0; --i)
        root += province(i, QStringLiteral("P%1").arg(i), city(QStringLiteral("c"), QStringLiteral("C%1").arg(i), {}));
    return root;
}

// Every city list and county list the reader builds starts with this entry for the whole province
// or city, ahead of the real names.
const QString kAll = QStringLiteral("全境");

} // namespace

void TestRegionFile::initTestCase()
{
    registerAppScenes(); // makes the shipped resources readable
    m_shipped = RegionFile::read();
}

QString TestRegionFile::writeFixture(const QByteArray &body)
{
    const QString path = m_dir.filePath(QStringLiteral("area%1.plist").arg(m_fixtures++));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write a fixture");
    file.write(body);
    return path;
}

// cityLists holds one list per province. countyLists holds, per province, one list per city, in
// the city list's order without its kAll head.
void TestRegionFile::layout_data()
{
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<QStringList>("provinces");
    QTest::addColumn<Lists>("cityLists");
    QTest::addColumn<QList<Lists>>("countyLists");

    QStringList twelve;
    Lists twelveCities;
    QList<Lists> twelveCounties;
    // Each of the twelve provinces expects a city list of kAll then C<i>, and one county list
    // holding only kAll, since its city has no counties.
    for (int i = 0; i < 12; ++i) {
        twelve << QStringLiteral("P%1").arg(i);
        twelveCities << QStringList{kAll, QStringLiteral("C%1").arg(i)};
        twelveCounties << Lists{{kAll}};
    }
    QTest::newRow("root keys in number order: 10 after 9")
        << twelveProvincesBackwards() << twelve << twelveCities << twelveCounties;
    // City keys are written 330200 then 330100 but expected as 杭州市 then 宁波市, so cities are ordered
    // by key. Counties keep the array's order, 西湖区 before 上城区.
    QTest::newRow("cities in key order, counties in array order")
        << province(0, QStringLiteral("浙江省"),
                    city(QStringLiteral("330200"), QStringLiteral("宁波市"), {QStringLiteral("海曙区")})
                        + city(QStringLiteral("330100"), QStringLiteral("杭州市"),
                               {QStringLiteral("西湖区"), QStringLiteral("上城区")}))
        << QStringList{QStringLiteral("浙江省")} << Lists{{kAll, QStringLiteral("杭州市"), QStringLiteral("宁波市")}}
        << QList<Lists>{{{kAll, QStringLiteral("西湖区"), QStringLiteral("上城区")}, {kAll, QStringLiteral("海曙区")}}};
    // An empty city dictionary gives a city list of only kAll and no county list at all, not one
    // holding kAll.
    QTest::newRow("empty city dictionary: only the whole province, no county lists")
        << province(0, QStringLiteral("台湾省"), {}) << QStringList{QStringLiteral("台湾省")} << Lists{{kAll}}
        << QList<Lists>{{}};
    QTest::newRow("empty county array: only the whole city")
        << province(0, QStringLiteral("湖北省"), city(QStringLiteral("429004"), QStringLiteral("仙桃市"), {}))
        << QStringList{QStringLiteral("湖北省")} << Lists{{kAll, QStringLiteral("仙桃市")}} << QList<Lists>{{{kAll}}};
    QTest::newRow("empty root") << QByteArray() << QStringList() << Lists() << QList<Lists>();
}

// Each row's body is wrapped in the plist header and root dictionary, written out, read back, and
// all three lists are compared.
void TestRegionFile::layout()
{
    QFETCH(QByteArray, root);
    QFETCH(QStringList, provinces);
    QFETCH(Lists, cityLists);
    QFETCH(QList<Lists>, countyLists);

    const RegionFile regions
        = RegionFile::read(writeFixture("<plist version=\"1.0\"><dict>" + root + "</dict></plist>"));
    QCOMPARE(regions.provinces, provinces);
    QCOMPARE(regions.cityLists, cityLists);
    QCOMPARE(regions.countyLists, countyLists);
}

// Each row pairs a file body with a piece of the message the reader must log. Every damaged shape
// must leave all three lists empty, never partly filled.
void TestRegionFile::damagedFileReadsEmpty_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("logged");
    const QByteArray good
        = province(0, QStringLiteral("北京市"),
                   city(QStringLiteral("110100"), QStringLiteral("北京市"), {QStringLiteral("东城区")}));
    const auto plist
        = [](const QByteArray &root) { return "<plist version=\"1.0\"><dict>" + root + "</dict></plist>"; };
    // "(none)" is a marker: the test writes no file for it and reads a path that does not exist.
    QTest::newRow("missing file") << QByteArray("(none)") << "property list missing or unreadable";
    QTest::newRow("not XML") << QByteArray("\x89PNG garbage") << "damaged";
    // Only the first 120 bytes of a valid document are kept, so the XML ends before its closing
    // tags.
    QTest::newRow("cut off") << plist(good).left(120) << "damaged";
    QTest::newRow("root is an array") << QByteArray("<plist version=\"1.0\"><array/></plist>")
                                      << "root is not a dictionary";
    // Province keys must run 0, 1, 2, ... without a gap; a file with only keys 0 and 2 is rejected
    // at the missing 1.
    QTest::newRow("a province key missing (0, 2)")
        << plist(good + province(2, QStringLiteral("河北省"), {})) << "province 1 is missing";
    QTest::newRow("province record with two names")
        << plist("<key>0</key><dict><key>甲</key><dict/><key>乙</key><dict/></dict>") << "exactly one name";
    QTest::newRow("province record is a text") << plist("<key>0</key><string>北京市</string>") << "not a dictionary";
    QTest::newRow("cities are an array") << plist("<key>0</key><dict><key>北京市</key><array/></dict>")
                                         << "cities of 北京市 are not a dictionary";
    QTest::newRow("counties are a text") << plist(
        province(0, QStringLiteral("北京市"), "<key>1</key><dict><key>北京市</key><string>东城区</string></dict>"))
                                         << "counties of 北京市 are not an array";
    QTest::newRow("a county is a number") << plist(province(
        0, QStringLiteral("北京市"), "<key>1</key><dict><key>北京市</key><array><integer>3</integer></array></dict>"))
                                          << "a county of 北京市 is not a text";
    // A damaged province also throws away the good one read before it: the reader returns all or
    // nothing.
    QTest::newRow("good province before a damaged one") << plist(good + "<key>1</key><array/>") << "province 1";
}

void TestRegionFile::damagedFileReadsEmpty()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, logged);
    const QString path = file == "(none)" ? m_dir.filePath(QStringLiteral("absent.plist")) : writeFixture(file);
    // A missing file is an ordinary case of the property list reader; a damaged one is a warning.
    QTest::ignoreMessage(file == "(none)" ? QtInfoMsg : QtWarningMsg,
                         QRegularExpression(QRegularExpression::escape(logged)));
    const RegionFile regions = RegionFile::read(path);
    QVERIFY(regions.provinces.isEmpty());
    QVERIFY(regions.cityLists.isEmpty());
    QVERIFY(regions.countyLists.isEmpty());
}

// index is the province's place in the file and firstCities are the leading cities after kAll.
// cities counts cities without kAll, and counties sums the counties over all of them.
void TestRegionFile::shippedFileHoldsTheCountry_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("firstCities");
    QTest::addColumn<int>("cities");
    QTest::addColumn<int>("counties");
    // Counts as china-area-data 5.0.1 gives them, after the reshaping of scripts/make-area-plist.
    QTest::newRow("北京市: the municipality is its own city") << 0 << "北京市" << QStringList{"北京市"} << 1 << 16;
    QTest::newRow("浙江省") << 10 << "浙江省" << QStringList{"杭州市", "宁波市", "温州市"} << 11 << 91;
    QTest::newRow("湖北省: county-level cities of their own")
        << 16 << "湖北省" << QStringList{"武汉市", "黄石市"} << 17 << 101;
    QTest::newRow("重庆市: districts and counties in one city") << 21 << "重庆市" << QStringList{"重庆市"} << 1 << 38;
    QTest::newRow("香港特别行政区") << 32 << "香港特别行政区" << QStringList{"香港特别行政区"} << 1 << 18;
    QTest::newRow("澳门特别行政区: the last") << 33 << "澳门特别行政区" << QStringList{"澳门特别行政区"} << 1 << 8;
}

void TestRegionFile::shippedFileHoldsTheCountry()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QStringList, firstCities);
    QFETCH(int, cities);
    QFETCH(int, counties);

    QCOMPARE(m_shipped.provinces.size(), 34);
    QCOMPARE(m_shipped.provinces.at(index), name);
    const QStringList cityList = m_shipped.cityLists.at(index);
    // The list is one longer than the count because of kAll; for example, 浙江省's 11 cities give a
    // list of 12.
    QCOMPARE(cityList.size(), cities + 1);
    QCOMPARE(cityList.mid(0, firstCities.size() + 1), QStringList{kAll} + firstCities);
    // There is one county list per city, and none for the kAll entry.
    QCOMPARE(m_shipped.countyLists.at(index).size(), cities);
    int countyCount = 0;
    for (const QStringList &countyList : m_shipped.countyLists.at(index)) {
        QCOMPARE(countyList.first(), kAll);
        // One is subtracted per list for its kAll head.
        countyCount += countyList.size() - 1;
    }
    QCOMPARE(countyCount, counties);
}

void TestRegionFile::shippedNamesAreUsable()
{
    // None of these grouping names may appear as a province, city or county.
    const QStringList pseudo{QStringLiteral("市辖区"), QStringLiteral("县"), QStringLiteral("省直辖县级行政区划"),
                             QStringLiteral("自治区直辖县级行政区划")};
    QStringList names = m_shipped.provinces;
    for (const QStringList &cities : m_shipped.cityLists)
        names += cities.mid(1);
    for (const Lists &countyLists : m_shipped.countyLists)
        for (const QStringList &counties : countyLists)
            names += counties.mid(1);
    // Each province, city and county is counted once: 34 + 371 + 3117 = 3522 names.
    QCOMPARE(names.size(), 34 + 371 + 3117);
    for (const QString &name : names) {
        // The failure message shows the offending name.
        QVERIFY2(!name.isEmpty() && !name.contains(u','), qPrintable(name));
        QVERIFY2(!pseudo.contains(name) && name != kAll, qPrintable(name));
    }
}

void TestRegionFile::geocoderNamesAreInTheFile()
{
    // Each place standin::cityCentres lists must be found at every level of the file. The city
    // index is at least 1 because position 0 is kAll, which is also why county lists are read at c
    // - 1.
    for (const standin::Place &place : standin::cityCentres()) {
        const int p = m_shipped.provinces.indexOf(place.province);
        QVERIFY2(p >= 0, qPrintable(place.province));
        const int c = m_shipped.cityLists.at(p).indexOf(place.city);
        QVERIFY2(c >= 1, qPrintable(place.city));
        QVERIFY2(m_shipped.countyLists.at(p).at(c - 1).contains(place.district), qPrintable(place.district));
    }
}

LUMETRA_TEST_MAIN(TestRegionFile)
#include "tst_regionfile.moc"
