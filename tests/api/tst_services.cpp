// The service files: each action sends exactly its keys and values, once, and hands back the
// decoded envelope or the transport failure.
#include "api/AppBillService.h"
#include "api/AppCarbillService.h"
#include "api/AppLineService.h"
#include "api/AppLoginService.h"
#include "api/AppMessageService.h"
#include "api/AppRecommendService.h"
#include "api/AppUserService.h"
#include "api/AppWaybillService.h"
#include "harness/Harness.h"
#include "harness/TestMain.h"
#include "standin/Server.h"

#include <QJsonObject>

#include <clocale>
#include <functional>

namespace {

// One action called with fixed arguments; returns the body it sent.
using ActionCall = std::function<QVariantMap(api::Answered, api::Failed)>;

// What the blocks of one call reported.
struct Outcome
{
    // code starts at -1, so a reply that never arrived cannot be mistaken for a successful code.
    int answers = 0;
    int failures = 0;
    int code = -1;
    QVariantMap result;

    // The lambda captures this, so the Outcome must outlive the request. The comma expression
    // counts the answer and then stores its code and its result map.
    api::Answered answered()
    {
        return [this](const ReplyEnvelope &reply) { ++answers, code = reply.code(), result = reply.resultMap(); };
    }
    api::Failed failed()
    {
        // Only the number of failures is kept; the error itself is ignored.
        return [this](const RequestError &) { ++failures; };
    }
    // waitFor polls this value. It becomes true after either callback.
    bool done() const { return answers + failures > 0; }
};

} // namespace

// These registrations let ActionCall and CertificatePhoto serve as QTest data columns through
// QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(ActionCall)
Q_DECLARE_METATYPE(api::app_user::CertificatePhoto)

using namespace api;

namespace {

// The values are pushed in the column order of sentBodies_data: call, action, body. Action names
// are plain ASCII, so Latin-1 decoding keeps them unchanged.
void addRow(const char *name, const char *action, const ActionCall &call, const QVariantMap &body)
{
    QTest::newRow(name) << call << QString::fromLatin1(action) << body;
}

// The body as the stand-in decodes it from the JSON sent: a list of texts arrives as a list.
QVariantMap asSent(const QVariantMap &body) { return QJsonObject::fromVariantMap(body).toVariantMap(); }

// A position-based list's parameters: the shared part, then the filter.
template<class Filter>
NearbyListParams<Filter> nearby(const NearbyList &list, const Filter &filter)
{
    NearbyListParams<Filter> params;
    // Assigns the shared part through a reference to the NearbyList base of params, then sets the
    // filter separately. This relies on NearbyListParams deriving from NearbyList.
    static_cast<NearbyList &>(params) = list;
    params.filter = filter;
    return params;
}

// The market lists send what the user chose and nothing more: page 1 alone for a guest who chose nothing, the
// cursor and "next" only for a later page, a chosen empty sort or radius, and each filter only once chosen.
void addWaybillListRows()
{
    using app_waybill::GoodsFilter;
    // Default-constructed parameters must produce a body with nothing but page "1".
    addRow("io_waybill_list: a guest's first page before any fix or choice", "app_waybill/io_waybill_list",
           [](Answered a, Failed f) { return app_waybill::io_waybill_list({}, a, f); }, {{"page", "1"}});
    // The shared part is account, cursor {page, id}, position, sort, radius. The waybill cursor id
    // goes out as order_no, and page 2 adds action "next".
    const app_waybill::ListParams everything
        = nearby({"U1001", {2, "HY2612140007"}, Degrees{30.2741, 120.1551}, QString("comment_score"), QString("5")},
                 GoodsFilter{"浙江省,杭州市", "江苏省", "工业品", "冷链", "1-5", "20-30", "3"});
    // Degrees are written with six decimals, for example 30.2741 becomes "30.274100". The
    // longitude key is spelled "logintude", as the expected body requires.
    addRow("io_waybill_list: the next page with position, sort, radius and every filter", "app_waybill/io_waybill_list",
           [everything](Answered a, Failed f) { return app_waybill::io_waybill_list(everything, a, f); },
           {{"account", "U1001"},
            {"page", "2"},
            {"action", "next"},
            {"order_no", "HY2612140007"},
            {"latitude", "30.274100"},
            {"logintude", "120.155100"},
            {"sort_field", "comment_score"},
            {"distance", "5"},
            {"custom_city", "浙江省,杭州市"},
            {"receiver_city", "江苏省"},
            {"goods_variety", "工业品"},
            {"goods_type", "冷链"},
            {"goods_weight", "1-5"},
            {"goods_volume", "20-30"},
            {"time", "3"}});
    // Under a comma locale, in Qt's and the C library's numbers alike.
    const app_waybill::ListParams emptyChoices = nearby(
        {"", {2, ""}, Degrees{30.2741234567, -120.1551}, QString(""), QString("")}, GoodsFilter{.goods_weight = ""});
    // The empty account and empty cursor id are left out. The chosen empty sort, radius and
    // goods_weight are still sent. 30.2741234567 rounds to "30.274123", with a point even under a
    // comma locale, and the negative longitude keeps its minus sign.
    addRow("io_waybill_list: no cursor before any row, six decimals whatever the locale, empty choices sent",
           "app_waybill/io_waybill_list",
           [emptyChoices](Answered a, Failed f) {
               // The current default QLocale is kept so it can be restored once the body has been
               // built.
               const QLocale previous;
               QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
               // The name returned by setlocale is copied because the next setlocale call may
               // overwrite the storage it points to.
               const QByteArray cNumeric = std::setlocale(LC_NUMERIC, nullptr);
               // If this locale is not installed, setlocale returns null and the C locale stays as
               // it was. In that case the row still checks the German Qt default.
               std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
               // Only the synchronous building of the body runs under the German locales; both are
               // restored before the body is returned for comparison.
               const QVariantMap sent = app_waybill::io_waybill_list(emptyChoices, a, f);
               std::setlocale(LC_NUMERIC, cNumeric.constData());
               QLocale::setDefault(previous);
               return sent;
           },
           {{"page", "2"},
            {"action", "next"},
            {"latitude", "30.274123"},
            {"logintude", "-120.155100"},
            {"sort_field", ""},
            {"distance", ""},
            {"goods_weight", ""}});
}

void addCarbillListRows()
{
    using app_carbill::VehicleFilter;
    // As with waybills, a guest's default first page sends page "1" alone.
    addRow("io_carbill_list: a guest's first page before any fix or choice", "app_carbill/io_carbill_list",
           [](Answered a, Failed f) { return app_carbill::io_carbill_list({}, a, f); }, {{"page", "1"}});
    // For car offers the cursor id goes out as carbill_no. The two qualification values go out
    // together under cert as a list, in the order given.
    const app_carbill::ListParams everything
        = nearby({"U1001", {2, "CY2612140007"}, Degrees{31.23, 121.47}, QString("line_id"), QString("10")},
                 VehicleFilter{"浙江省", "江苏省,苏州市", "厢式车", "8-12", "5-10", "干线", {"2", "1"}});
    addRow("io_carbill_list: the next page with position, sort, radius and every filter, cert as an array",
           "app_carbill/io_carbill_list",
           [everything](Answered a, Failed f) { return app_carbill::io_carbill_list(everything, a, f); },
           {{"account", "U1001"},
            {"page", "2"},
            {"action", "next"},
            {"carbill_no", "CY2612140007"},
            {"latitude", "31.230000"},
            {"logintude", "121.470000"},
            {"sort_field", "line_id"},
            {"distance", "10"},
            {"custom_city", "浙江省"},
            {"receiver_city", "江苏省,苏州市"},
            {"car_type", "厢式车"},
            {"car_length", "8-12"},
            {"car_weight", "5-10"},
            {"driver_type", "干线"},
            {"cert", QStringList{"2", "1"}}});
    // Page 1 with an empty id sends neither action nor carbill_no. With no position and a cert
    // that was never set, those keys are also absent, leaving account, page and driver_type.
    const app_carbill::ListParams purposeOnly = nearby({"U1001", {1, ""}}, VehicleFilter{.driver_type = "短驳"});
    addRow("io_carbill_list: no qualification, no cert", "app_carbill/io_carbill_list",
           [purposeOnly](Answered a, Failed f) { return app_carbill::io_carbill_list(purposeOnly, a, f); },
           {{"account", "U1001"}, {"page", "1"}, {"driver_type", "短驳"}});
}

void addLineListRows()
{
    using app_line::LineFilter;
    addRow("io_line_list: a guest's first page, nothing chosen", "app_line/io_line_list",
           [](Answered a, Failed f) { return app_line::io_line_list({}, a, f); }, {{"page", "1"}});
    // The line cursor id goes out as line_id. The region list splits into province and city, and
    // the transport type "2" goes out as line_domain.
    const app_line::ListParams chosen{
        "U1001", {2, "17"}, QString("comment_score"), LineFilter{{"浙江省", "杭州市"}, "2", QStringList{"3", "1"}}};
    addRow("io_line_list: the next page with sort, a city, a transport type and qualifications as an array",
           "app_line/io_line_list", [chosen](Answered a, Failed f) { return app_line::io_line_list(chosen, a, f); },
           {{"account", "U1001"},
            {"page", "2"},
            {"action", "next"},
            {"line_id", "17"},
            {"sort_field", "comment_score"},
            {"province", "浙江省"},
            {"city", "杭州市"},
            {"line_domain", "2"},
            {"cert", QStringList{"3", "1"}}});
    // A null account, a nullopt sort and a null line_domain are all left out. A third region text
    // adds county. An explicitly empty QStringList is still sent as an empty cert array.
    const app_line::ListParams switchedOff{
        QString(), {1, ""}, std::nullopt, LineFilter{{"广东省", "深圳市", "南山区"}, QString(), QStringList{}}};
    addRow("io_line_list: a county, every type, qualifications switched off again: an empty array",
           "app_line/io_line_list",
           [switchedOff](Answered a, Failed f) { return app_line::io_line_list(switchedOff, a, f); },
           {{"page", "1"}, {"province", "广东省"}, {"city", "深圳市"}, {"county", "南山区"}, {"cert", QStringList{}}});
}

} // namespace

class TestServices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void sentBodies_data();
    void sentBodies();
    void uploadAddressesAndFields_data();
    void uploadAddressesAndFields();
    void certificateUploads_data();
    void certificateUploads();
    void transportFailureReachesFailed();

private:
    standin::Server m_server;
};

void TestServices::initTestCase()
{
    QVERIFY(m_server.start());
    qputenv("LUMETRA_API_BASE", m_server.baseUrl().toString().toUtf8());
}

// Runs before every test function, clearing the journal and the scripted replies so that one
// test's script, such as the 502 reply, cannot reach the next test.
void TestServices::init()
{
    m_server.clearJournal();
    m_server.clearScriptedReplies();
}

void TestServices::sentBodies_data()
{
    QTest::addColumn<ActionCall>("call");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariantMap>("body");

    // Besides the two arguments, the login body carries a fixed c_no.
    addRow("io_user_login", "app_login/io_user_login",
           [](Answered a, Failed f) { return app_login::io_user_login("13800138000", "pa55word", a, f); },
           {{"c_no", "c01"}, {"user_logid", "13800138000"}, {"password", "pa55word"}});
    addRow("io_get_code", "app_login/io_get_code",
           [](Answered a, Failed f) { return app_login::io_get_code("13800138000", a, f); },
           {{"mobile", "13800138000"}});
    // Registration always sends user_type "4". The optional code id is sent as id only when it is
    // given.
    addRow(
        "io_user_register with code id", "app_login/io_user_register",
        [](Answered a, Failed f) { return app_login::io_user_register("13800138000", "731946", QString("C42"), a, f); },
        {{"user_type", "4"}, {"mobile", "13800138000"}, {"code", "731946"}, {"id", "C42"}});
    // An empty optional leaves out the id key entirely.
    addRow("io_user_register without code id", "app_login/io_user_register",
           [](Answered a, Failed f) { return app_login::io_user_register("13800138000", "731946", {}, a, f); },
           {{"user_type", "4"}, {"mobile", "13800138000"}, {"code", "731946"}});
    addRow("get_code2", "app_login/get_code2",
           [](Answered a, Failed f) { return app_login::get_code2("13800138000", a, f); }, {{"mobile", "13800138000"}});
    // The single new password goes out twice, under both password and new_password.
    addRow("forget_password", "app_login/forget_password",
           [](Answered a, Failed f) {
               return app_login::forget_password("13800138000", "731946", "R9", "new-pass", a, f);
           },
           {{"mobile", "13800138000"},
            {"code", "731946"},
            {"id", "R9"},
            {"password", "new-pass"},
            {"new_password", "new-pass"}});
    addRow("io_user_info", "app_user/io_user_info",
           [](Answered a, Failed f) {
               return app_user::io_user_info({"U1001", "1"}, a, f);
           },
           {{"user_no", "U1001"}, {"user_type", "1"}});
    addRow("io_car_push_key", "app_user/io_car_push_key",
           [](Answered a, Failed f) {
               return app_user::io_car_push_key({"U1001", "2"}, "1a0018970a8f6d3", a, f);
           },
           {{"user_no", "U1001"}, {"user_type", "2"}, {"push_key", "1a0018970a8f6d3"}});
    // The body's user_type is "1" even though the identity's type is "2". The longitude argument
    // comes before the latitude argument.
    addRow("io_send_position: user_type \"1\" whatever the identity's", "app_user/io_send_position",
           [](Answered a, Failed f) {
               return app_user::io_send_position({"U1001", "2"}, "121.47", "31.23", "上海市黄浦区", a, f);
           },
           {{"user_no", "U1001"},
            {"user_type", "1"},
            {"logintude", "121.47"},
            {"latitude", "31.23"},
            {"car_city", "上海市黄浦区"}});
    addRow("io_change_user_pass", "app_user/io_change_user_pass",
           [](Answered a, Failed f) {
               return app_user::io_change_user_pass({"U1001", "4"}, "old-pass", "new-pass", a, f);
           },
           {{"user_no", "U1001"}, {"user_type", "4"}, {"password", "old-pass"}, {"new_password", "new-pass"}});
    addRow("io_get_user_qulification", "app_user/io_get_user_qulification",
           [](Answered a, Failed f) {
               return app_user::io_get_user_qulification({"U1001", "1"}, a, f);
           },
           {{"user_no", "U1001"}, {"user_type", "1"}});
    // Actions without arguments must send an empty body.
    addRow("io_first_page_img", "app_login/io_first_page_img",
           [](Answered a, Failed f) { return app_login::io_first_page_img(a, f); }, {});
    addRow("io_recommend_list", "app_recommend/io_recommend_list",
           [](Answered a, Failed f) { return app_recommend::io_recommend_list(a, f); }, {});
    addRow("io_recommend_detail", "app_recommend/io_recommend_detail",
           [](Answered a, Failed f) { return app_recommend::io_recommend_detail("C1007", a, f); },
           {{"cust_id", "C1007"}});

    // The first member is the latitude and the second the longitude, as the expected bodies below
    // show.
    const app_bill::Position position{"31.23", "121.46"};
    const QVariantMap user{{"user_no", "U1001"}, {"user_type", "1"}};
    // Merges the keys of one row into the two identity keys; a key given in more overwrites the
    // same key in user.
    const auto with = [&user](const QVariantMap &more) {
        QVariantMap body = user;
        body.insert(more);
        return body;
    };
    // pagesize is fixed at "10", and the page number is sent as text.
    addRow(
        "get_ts_order_main_list", "app_bill/get_ts_order_main_list",
        [](Answered a, Failed f) {
            return app_bill::get_ts_order_main_list({"U1001", "1"}, "已运输", 3, a, f);
        },
        with({{"status", "已运输"}, {"pagesize", "10"}, {"page", "3"}}));
    addRow(
        "get_order_main_by_ts_no", "app_bill/get_order_main_by_ts_no",
        [](Answered a, Failed f) {
            return app_bill::get_order_main_by_ts_no({"U1001", "1"}, "待接收", 1, "TS1", a, f);
        },
        with({{"status", "待接收"}, {"pagesize", "10"}, {"page", "1"}, {"ts_no", "TS1"}}));
    addRow(
        "start_transport of a whole waybill", "app_bill/start_transport",
        [position](Answered a, Failed f) {
            // A nullopt order means the whole waybill, so neither order_no nor pre_orderno is
            // sent.
            return app_bill::start_transport({"U1001", "1"}, {"TS1", std::nullopt}, position, a, f);
        },
        with({{"ts_no", "TS1"}, {"logintude", "121.46"}, {"latitude", "31.23"}}));
    addRow(
        "confirm_arrival of one order", "app_bill/confirm_arrival",
        [position](Answered a, Failed f) {
            // The Order holds the order number first and the previous order number second; the
            // second goes out as pre_orderno.
            return app_bill::confirm_arrival({"U1001", "1"}, {"TS1", app_bill::Order{"DD2", "DD1"}}, position, a, f);
        },
        with({{"ts_no", "TS1"},
              {"order_no", "DD2"},
              {"logintude", "121.46"},
              {"latitude", "31.23"},
              {"pre_orderno", "DD1"}}));
    addRow(
        "start_transport of an order without pre_orderno", "app_bill/start_transport",
        [position](Answered a, Failed f) {
            // A null pre_orderno is left out, while the empty one in the next row is sent as "".
            // Rows 431 and 438 rely on this difference between null and empty.
            return app_bill::start_transport({"U1001", "1"}, {"TS1", app_bill::Order{"DD1", QString()}}, position, a,
                                             f);
        },
        with({{"ts_no", "TS1"}, {"order_no", "DD1"}, {"logintude", "121.46"}, {"latitude", "31.23"}}));
    addRow(
        "start_transport of an order with an empty pre_orderno", "app_bill/start_transport",
        [position](Answered a, Failed f) {
            return app_bill::start_transport({"U1001", "1"}, {"TS1", app_bill::Order{"DD1", ""}}, position, a, f);
        },
        with({{"ts_no", "TS1"},
              {"order_no", "DD1"},
              {"logintude", "121.46"},
              {"latitude", "31.23"},
              {"pre_orderno", ""}}));
    addRow(
        "cancle_transaction", "app_bill/cancle_transaction",
        [](Answered a, Failed f) {
            // do_type "delete" is always added. A null number in the next row leaves out ts_no.
            return app_bill::cancle_transaction({"U1001", "1"}, "TS2", a, f);
        },
        with({{"ts_no", "TS2"}, {"do_type", "delete"}}));
    addRow(
        "cancle_transaction without a number", "app_bill/cancle_transaction",
        [](Answered a, Failed f) {
            return app_bill::cancle_transaction({"U1001", "1"}, QString(), a, f);
        },
        with({{"do_type", "delete"}}));
    addRow(
        "get_order_info", "app_bill/get_order_info",
        [](Answered a, Failed f) {
            return app_bill::get_order_info({"U1001", "1"}, "DD1", a, f);
        },
        with({{"order_no", "DD1"}}));
    addRow(
        "get_order_ts_pay_list: no page size", "app_bill/get_order_ts_pay_list",
        [](Answered a, Failed f) {
            return app_bill::get_order_ts_pay_list({"U1001", "1"}, 2, a, f);
        },
        with({{"page", "2"}}));
    addRow(
        "get_user_order_ts_pay_list: the client's name filters, no page size", "app_bill/get_user_order_ts_pay_list",
        [](Answered a, Failed f) {
            return app_bill::get_user_order_ts_pay_list({"U1001", "1"}, 1, "杭州恒远物流有限公司", a, f);
        },
        with({{"page", "1"}, {"custom_name", "杭州恒远物流有限公司"}}));
    addRow(
        "conform_get_pay", "app_bill/conform_get_pay",
        [](Answered a, Failed f) {
            return app_bill::conform_get_pay({"U1001", "1"}, "DD7", a, f);
        },
        with({{"order_no", "DD7"}}));
    // These are the same three io_line_num shapes that tst_appline checks against live data.
    addRow("io_line_num: provinces, no key at all", "app_line/io_line_num",
           [](Answered a, Failed f) { return app_line::io_line_num(a, f); }, {});
    addRow("io_line_num: cities of a province", "app_line/io_line_num",
           [](Answered a, Failed f) { return app_line::io_line_num("广东省", a, f); }, {{"province", "广东省"}});
    addRow("io_line_num: counties of a city, unset texts sent empty", "app_line/io_line_num",
           [](Answered a, Failed f) { return app_line::io_line_num("", "", a, f); }, {{"province", ""}, {"city", ""}});
    addLineListRows();
    addRow("io_line_detail", "app_line/io_line_detail",
           [](Answered a, Failed f) { return app_line::io_line_detail("17", a, f); }, {{"line_id", "17"}});
    addWaybillListRows();
    addRow("io_waybill_detail", "app_waybill/io_waybill_detail",
           [](Answered a, Failed f) { return app_waybill::io_waybill_detail("HY2612140007", a, f); },
           {{"order_no", "HY2612140007"}});
    addRow("grab_bill", "app_message/grab_bill",
           [](Answered a, Failed f) {
               // The identity keys come first and a fixed grab_type text is added. The price text
               // is passed through unchanged.
               return app_message::grab_bill({"U1001", "1"}, "HY2612140007", "1500.0", a, f);
           },
           {{"user_no", "U1001"},
            {"user_type", "1"},
            {"order_no", "HY2612140007"},
            {"grab_type", "查询"},
            {"price", "1500.0"}});
    addRow(
        "grab_bill_send", "app_message/grab_bill_send",
        [](Answered a, Failed f) {
            // This sends a different fixed grab_type text than grab_bill does.
            return app_message::grab_bill_send({"U1001", "1"}, "TS2612140003", "350.0", a, f);
        },
        with({{"ts_no", "TS2612140003"}, {"grab_type", "推送"}, {"price", "350.0"}}));
    addRow(
        "get_consult_list", "app_message/get_consult_list",
        [](Answered a, Failed f) {
            return app_message::get_consult_list({"U1001", "1"}, 2, a, f);
        },
        with({{"page", "2"}}));
    addRow(
        "get_consult_detail", "app_message/get_consult_detail",
        [](Answered a, Failed f) {
            return app_message::get_consult_detail({"U1001", "1"}, "ZX2612140004", 3, a, f);
        },
        with({{"consult_bill", "ZX2612140004"}, {"page", "3"}}));
    addRow(
        "consult_message: the offer's number as consult_bill, the text as typed", "app_message/consult_message",
        [](Answered a, Failed f) {
            // The offer number goes out as consult_bill. The message text keeps its spaces and
            // markup exactly as typed.
            return app_message::consult_message({"U1001", "1"}, "HY2612140007", " <b>明天</b>能装吗？ ", a, f);
        },
        with({{"consult_bill", "HY2612140007"}, {"consult_content", " <b>明天</b>能装吗？ "}}));
    addRow(
        "get_grab_bill_list_send: not bid yet", "app_message/get_grab_bill_list_send",
        [](Answered a, Failed f) {
            // Each PushedState maps to its own status text. pagesize is fixed at "10".
            return app_message::get_grab_bill_list_send({"U1001", "1"}, app_message::PushedState::NotBid, 1, a, f);
        },
        with({{"page", "1"}, {"pagesize", "10"}, {"status", "未竞价"}}));
    addRow(
        "get_grab_bill_list_send: bidding", "app_message/get_grab_bill_list_send",
        [](Answered a, Failed f) {
            return app_message::get_grab_bill_list_send({"U1001", "1"}, app_message::PushedState::Bidding, 2, a, f);
        },
        with({{"page", "2"}, {"pagesize", "10"}, {"status", "竞价中"}}));
    addRow(
        "get_grab_bill_list_send: finished asks for the offers bid on", "app_message/get_grab_bill_list_send",
        [](Answered a, Failed f) {
            // The Finished state maps to the status text listed for it.
            return app_message::get_grab_bill_list_send({"U1001", "1"}, app_message::PushedState::Finished, 3, a, f);
        },
        with({{"page", "3"}, {"pagesize", "10"}, {"status", "已竞价"}}));
    addRow(
        "send_message_order_list", "app_message/send_message_order_list",
        [](Answered a, Failed f) {
            return app_message::send_message_order_list({"U1001", "1"}, "TS2612140003", 2, a, f);
        },
        with({{"page", "2"}, {"pagesize", "10"}, {"ts_no", "TS2612140003"}}));
    addRow(
        "get_grab_bill_list_find: no page size", "app_message/get_grab_bill_list_find",
        [](Answered a, Failed f) {
            return app_message::get_grab_bill_list_find({"U1001", "1"}, 4, a, f);
        },
        with({{"page", "4"}}));
    addRow(
        "get_car_bill_list: a driver's list, whatever the user's type", "app_bill/get_car_bill_list",
        [](Answered a, Failed f) {
            // The identity's type is "2", yet the expected body built by with() carries user_type
            // "1".
            return app_bill::get_car_bill_list({"U1001", "2"}, 2, a, f);
        },
        with({{"page", "2"}}));
    addRow("io_change_user_info", "app_user/io_change_user_info",
           [](Answered a, Failed f) {
               // The field name, the new value and the user id go out as field_name, field_value
               // and user_id.
               return app_user::io_change_user_info({"U1001", "1"}, "car_length", "13.5", "7", a, f);
           },
           {{"user_no", "U1001"},
            {"user_type", "1"},
            {"field_name", "car_length"},
            {"field_value", "13.5"},
            {"user_id", "7"}});
    addRow("io_login_out", "app_user/io_login_out",
           [](Answered a, Failed f) {
               return app_user::io_login_out({"U1001", "1"}, a, f);
           },
           {{"user_no", "U1001"}, {"user_type", "1"}});
    addCarbillListRows();
    addRow("io_carbill_detail", "app_carbill/io_carbill_detail",
           [](Answered a, Failed f) { return app_carbill::io_carbill_detail("CY2612140007", a, f); },
           {{"carbill_no", "CY2612140007"}});

    // The members are in this order: plate, type, departure, destination, weight, length with
    // unit, volume, remark, driver type, time.
    const app_message::CarBill bill{
        "浙A·D8K25", "厢式车", "浙江省 杭州市 西湖区",   "江苏省 苏州市", "12", "13.5米", "60",
        "可拼车",    "干线",   "2026-12-15 09:30--10:00"};
    // user_type is "4" whatever the identity says, and car_instruct is always sent empty.
    // car_length is the length with its unit removed.
    const QVariantMap billBody{{"user_no", "U1001"},
                               {"user_type", "4"},
                               {"car_no", "浙A·D8K25"},
                               {"car_type", "厢式车"},
                               {"custom_city", "浙江省 杭州市 西湖区"},
                               {"receiver_city", "江苏省 苏州市"},
                               {"car_weight", "12"},
                               {"car_length", "13.5"},
                               {"car_volume", "60"},
                               {"car_remark", "可拼车"},
                               {"car_instruct", ""},
                               {"driver_type", "干线"},
                               {"carbill_time", "2026-12-15 09:30--10:00"}};
    addRow(
        "send_car_bill: user_type 4, the length without its unit", "app_message/send_car_bill",
        [bill](Answered a, Failed f) {
            return app_message::send_car_bill({"U1001", "1"}, bill, a, f);
        },
        billBody);
    // An empty plate is sent as the text "*******". A length that has no unit goes out unchanged,
    // and a null remark is sent as "".
    app_message::CarBill bare = bill;
    bare.car_no.clear();
    bare.car_length = QStringLiteral("9.6");
    bare.car_remark = QString();
    QVariantMap bareBody = billBody;
    bareBody.insert({{"car_no", "*******"}, {"car_length", "9.6"}, {"car_remark", ""}});
    addRow(
        "send_car_bill: no plate, a bare length, no remark", "app_message/send_car_bill",
        [bare](Answered a, Failed f) {
            return app_message::send_car_bill({"U1001", "2"}, bare, a, f);
        },
        bareBody);
    // car_message_do sends the same body as send_car_bill, with the offer number added as
    // carbill_no.
    QVariantMap modifyBody = bareBody;
    modifyBody.insert("carbill_no", "CB2612140003");
    addRow(
        "car_message_do: the offer's number added", "app_message/car_message_do",
        [bare](Answered a, Failed f) {
            return app_message::car_message_do({"U1001", "1"}, "CB2612140003", bare, a, f);
        },
        modifyBody);
    // This body also uses user_type "4" regardless of the identity.
    addRow("delete_car_bill", "app_message/delete_car_bill",
           [](Answered a, Failed f) {
               return app_message::delete_car_bill({"U1001", "1"}, "CB2612140003", a, f);
           },
           {{"user_no", "U1001"}, {"user_type", "4"}, {"carbill_no", "CB2612140003"}});
}

void TestServices::sentBodies()
{
    QFETCH(ActionCall, call);
    QFETCH(QString, action);
    QFETCH(QVariantMap, body);
    // Every action gets the same scripted envelope with code 1 and a one-key result map. init()
    // removes the script again before the next test.
    m_server.scriptReply(
        action, standin::ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", QVariantMap{{"id", "X1"}}}}));
    Outcome outcome;
    // The action returns the body it built synchronously, before any reply. That body must equal
    // the row's literal map.
    QCOMPARE(call(outcome.answered(), outcome.failed()), body);
    QVERIFY(harness::waitFor([&] { return outcome.done(); }));
    QCOMPARE(m_server.journal().size(), 1);
    QCOMPARE(m_server.journal().first().action, action);
    // The journal holds the body decoded from JSON. asSent converts the expected map the same way,
    // so a cert QStringList compares as the list it becomes after decoding.
    QCOMPARE(m_server.journal().first().fields, asSent(body));
    QCOMPARE(outcome.answers, 1);
    QCOMPARE(outcome.failures, 0);
    // The answer must pass the scripted code and result map through unchanged.
    QCOMPARE(outcome.code, 1);
    QCOMPARE(outcome.result, (QVariantMap{{"id", "X1"}}));
}

// The photo forms go through the upload screen: their addresses and the fields beside the file come from the
// service files.
void TestServices::uploadAddressesAndFields_data()
{
    // address is the upload URL the service returns, and fields are the form fields it builds
    // beside the file.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QVariantMap>("expected");
    const Identity driver{"U1001", "1"};
    const QVariantMap user{{"user_no", "U1001"}, {"user_type", "1"}};
    const auto with = [&user](const QVariantMap &more) {
        QVariantMap fields = user;
        fields.insert(more);
        return fields;
    };
    // An empty old image is still sent as old_img "".
    QTest::newRow("avatar") << app_user::io_upload_img() << "app_user/io_upload_img"
                            << app_user::avatarFields(driver, "") << with({{"old_img", ""}});
    // The position is given latitude first and goes out as latitude and logintude.
    QTest::newRow("receipt photo with the stored position")
        << app_bill::upload_receipt_image() << "app_bill/upload_receipt_image"
        << app_bill::photoFields(driver, "TS1", "DD1", {"31.23", "121.46"})
        << with({{"ts_no", "TS1"}, {"order_no", "DD1"}, {"logintude", "121.46"}, {"latitude", "31.23"}});
    // A null ts_no and a default position leave out ts_no and both coordinates.
    QTest::newRow("damage photo of a bill: no ts_no, no stored position")
        << app_bill::upload_damege_image() << "app_bill/upload_damege_image"
        << app_bill::photoFields(driver, QString(), "DD7", {}) << with({{"order_no", "DD7"}});
}

void TestServices::uploadAddressesAndFields()
{
    QFETCH(QString, address);
    QFETCH(QString, action);
    QFETCH(QVariantMap, fields);
    QFETCH(QVariantMap, expected);
    // The address is the base URL, then "/index.php/api/", then the action.
    QCOMPARE(address, m_server.baseUrl().toString() + "/index.php/api/" + action);
    QCOMPARE(fields, expected);
}

// A certificate goes as a multipart form: its kind's fields, and one part "file" per photo, named and typed as the
// service expects (PNG, else JPEG).
void TestServices::certificateUploads_data()
{
    using Kind = app_user::CertificateKind;
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QList<app_user::CertificatePhoto>>("photos");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QStringList>("fileNames");
    QTest::addColumn<QStringList>("contentTypes");
    // The second member selects PNG naming and typing: true gives .png and image/png/file, false
    // gives .jpg and image/jpg/file.
    const app_user::CertificatePhoto png{"PNG-DATA", true};
    const app_user::CertificatePhoto jpeg{"JPEG-DATA", false};
    const QVariantMap user{{"user_no", "U1001"}, {"user_type", "1"}};
    const auto with = [&user](const QVariantMap &more) {
        QVariantMap fields = user;
        fields.insert(more);
        return fields;
    };
    // cust_cert_id runs from 1 to 4 across the four kinds. Only the identity card sends card_name,
    // and the vehicle licence sends no card fields.
    QTest::newRow("identity card: name and number, a PNG")
        << Kind::ID << QList{png}
        << with({{"cust_cert_id", "1"}, {"type", "身份证"}, {"card_name", "张建国"}, {"card_no", "330102198001011234"}})
        << QStringList{"file.png"} << QStringList{"image/png/file"};
    // The photos become file parts in list order, each with its own name and type.
    QTest::newRow("driving licence: its number, a PNG and a JPEG")
        << Kind::Driver_licence << QList{png, jpeg}
        << with({{"cust_cert_id", "2"}, {"type", "驾驶证"}, {"card_no", "330102198001011234"}})
        << QStringList{"file.png", "file.jpg"} << QStringList{"image/png/file", "image/jpg/file"};
    // The vehicle licence and the head photo use the file name "feedback", while the identity card
    // and the driving licence use "file".
    QTest::newRow("vehicle licence: no card fields, a JPEG")
        << Kind::Car_licence << QList{jpeg} << with({{"cust_cert_id", "3"}, {"type", "行驶证"}})
        << QStringList{"feedback.jpg"} << QStringList{"image/jpg/file"};
    QTest::newRow("head photo: the plate, a PNG")
        << Kind::Car_photo << QList{png}
        << with({{"cust_cert_id", "4"}, {"type", "车头照"}, {"card_no", "330102198001011234"}})
        << QStringList{"feedback.png"} << QStringList{"image/png/file"};
}

void TestServices::certificateUploads()
{
    QFETCH(app_user::CertificateKind, kind);
    QFETCH(QList<app_user::CertificatePhoto>, photos);
    QFETCH(QVariantMap, fields);
    QFETCH(QStringList, fileNames);
    QFETCH(QStringList, contentTypes);
    const QString action = QStringLiteral("app_user/io_qulification_user");
    m_server.scriptReply(action, standin::ScriptedReply::envelope(QVariantMap{{"code", 1}, {"result", "ok"}}));
    Outcome outcome;
    // The name and number are passed for every kind. The returned fields must hold only the ones
    // that kind sends.
    QCOMPARE(app_user::io_qulification_user({"U1001", "1"}, kind, "张建国", "330102198001011234", photos,
                                            outcome.answered(), outcome.failed()),
             fields);
    QVERIFY(harness::waitFor([&] { return outcome.done(); }));
    QCOMPARE(outcome.code, 1);
    QCOMPARE(m_server.journal().size(), 1);
    const standin::JournalEntry &sent = m_server.journal().first();
    QCOMPARE(sent.action, action);
    QCOMPARE(sent.fields, fields);
    // There is one part per photo, all under the field name "file". Name, type and bytes are
    // checked index by index.
    QCOMPARE(sent.files.size(), photos.size());
    for (int i = 0; i < photos.size(); ++i) {
        QCOMPARE(sent.files[i].field, QStringLiteral("file"));
        QCOMPARE(sent.files[i].fileName, fileNames[i]);
        QCOMPARE(sent.files[i].contentType, contentTypes[i]);
        QCOMPARE(sent.files[i].data, photos[i].data);
    }
    // certificateType must give the same text that the form sends as type.
    QCOMPARE(app_user::certificateType(kind), fields.value("type").toString());
}

void TestServices::transportFailureReachesFailed()
{
    // An HTTP 502 with no envelope must reach the failure callback exactly once and the answer
    // callback never.
    m_server.scriptReply(QStringLiteral("app_user/io_user_info"), standin::ScriptedReply::status(502));
    Outcome outcome;
    app_user::io_user_info({QStringLiteral("U1001"), QStringLiteral("1")}, outcome.answered(), outcome.failed());
    QVERIFY(harness::waitFor([&] { return outcome.done(); }));
    QCOMPARE(outcome.failures, 1);
    QCOMPARE(outcome.answers, 0);
}

LUMETRA_TEST_MAIN(TestServices)
#include "tst_services.moc"
