// The position gate: one location service and one geocoder for its screen's whole life, so a second tap while a fix
// or an address is on its way drops nothing; the fix stored with two decimals, the city and address from the answer.
#include "common/LoginState.h"
#include "common/PositionGate.h"
#include "harness/TestMain.h"
#include "kit/core/UserDefaults.h"
#include "kit/device/Device.h"
#include "kit/testing/LocationServiceDouble.h"
#include "kit/testing/ReverseGeocoderDouble.h"

class TestPositionGate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void oneServiceAndGeocoderForItsLife();
    void failedGeocodeKeepsTheCity_data();
    void failedGeocodeKeepsTheCity();

private:
    QList<std::shared_ptr<kit::LocationServiceDouble>> m_services;
    QList<std::shared_ptr<kit::ReverseGeocoderDouble>> m_geocoders;
};

// Every service the gate asks for is a fresh double, kept here: a gate that made new ones would show.
void TestPositionGate::init()
{
    m_services.clear();
    m_geocoders.clear();
    kit::Device::setProvider<kit::LocationService>([this] {
        m_services << std::make_shared<kit::LocationServiceDouble>();
        return m_services.last();
    });
    kit::Device::setProvider<kit::ReverseGeocoder>([this] {
        m_geocoders << std::make_shared<kit::ReverseGeocoderDouble>();
        return m_geocoders.last();
    });
}

void TestPositionGate::cleanup() { kit::Device::reset(); }

void TestPositionGate::oneServiceAndGeocoderForItsLife()
{
    int fixes = 0;
    QStringList addresses;
    const auto gate = PositionGate::make(PositionGate::City::FromFix, [&fixes] { ++fixes; });
    gate->setAddressBlock([&addresses](const QString &address) { addresses << address; });

    gate->startUserLocationService();
    QCOMPARE(m_services.size(), 1);
    m_services.first()->deliverFix(31.23456, 121.47891);
    QCOMPARE(fixes, 1);
    QCOMPARE(PositionGate::storedLatitude(), QStringLiteral("31.23"));
    QCOMPARE(PositionGate::storedLongitude(), QStringLiteral("121.48"));
    QCOMPARE(m_geocoders.size(), 1);
    QCOMPARE(m_geocoders.first()->requests().size(), 1);

    // A second tap while the address is on its way: the same service starts again, the geocoder stays.
    gate->startUserLocationService();
    QCOMPARE(m_services.size(), 1);
    QCOMPARE(m_geocoders.size(), 1);
    QVERIFY(m_services.first()->isRunning());

    kit::ReverseGeocodeResult answer;
    answer.addressDetail.city = QStringLiteral("上海市");
    answer.address = QStringLiteral("上海市黄浦区南京东路");
    m_geocoders.first()->answer(answer);
    QCOMPARE(addresses, QStringList{QStringLiteral("上海市黄浦区南京东路")});
    QCOMPARE(kit::UserDefaults::standard().stringForKey(LoginState::kCity), QStringLiteral("上海市"));

    m_services.first()->deliverFix(31.3, 121.5);
    QCOMPARE(fixes, 2);
    QCOMPARE(m_geocoders.first()->requests().size(), 2);
}

void TestPositionGate::failedGeocodeKeepsTheCity_data()
{
    QTest::addColumn<int>("error");
    QTest::newRow("no answer") << int(kit::GeocodeError::NetworkError);
    QTest::newRow("refused") << int(kit::GeocodeError::Refused);
    QTest::newRow("not the expected reply") << int(kit::GeocodeError::BadReply);
    QTest::newRow("no city, no error") << int(kit::GeocodeError::NoError);
}

// Only an answer that names a city writes it.
void TestPositionGate::failedGeocodeKeepsTheCity()
{
    QFETCH(int, error);
    kit::UserDefaults::standard().setObject(QStringLiteral("杭州市"), LoginState::kCity);
    const auto gate = PositionGate::make(PositionGate::City::FromFix, [] {});
    gate->startUserLocationService();
    m_services.first()->deliverFix(30.27, 120.15);
    m_geocoders.first()->answer({}, kit::GeocodeError(error));
    QCOMPARE(kit::UserDefaults::standard().stringForKey(LoginState::kCity), QStringLiteral("杭州市"));
}

LUMETRA_TEST_MAIN(TestPositionGate)
#include "tst_positiongate.moc"
