// Settings, About and feedback: the cache folder's size (folders counted, no figure until measured) and its clearing
// beside links to outside files, the logout (its request named before the login state goes, what it removes and keeps,
// the login screen over the personal tab, the tab after cancelling or logging in again), the screens it opens, the
// rating link; About's rows and version; feedback's placeholder and confirmation.
#include "MeTesting.h"
#include "account/LoginViewController.h"
#include "common/CustomLabel.h"
#include "harness/TestMain.h"
#include "kit/controllers/AlertController.h"
#include "kit/controllers/Window.h"
#include "kit/core/FileLocations.h"
#include "kit/device/Device.h"
#include "kit/testing/ApplicationDouble.h"
#include "kit/views/RefreshHeader.h"
#include "kit/views/TableView.h"
#include "me/AboutUsViewController.h"
#include "me/FeedBackViewController.h"
#include "me/PersonalInfoViewController.h"
#include "me/PersonalSectionHeaderView.h"
#include "me/PersonalTableViewCell.h"
#include "me/SettingViewController.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>

using namespace metest;
using standin::ScriptedReply;

namespace {

// The demo driver's password. It is handed to the fixture at start and typed into the login form
// when the driver logs in again.
const QString kDriverPassword = QStringLiteral("driver2026");

// Creates the parent folders first, since QFile::open does not, then writes exactly `bytes` bytes.
// A failed QVERIFY here returns only from this helper, so the calling test records the failure but
// carries on.
void writeFile(const QString &path, qint64 bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QByteArray(bytes, 'x')) == bytes);
}

// Lists every entry, hidden and system ones included, so a dotfile or link left behind by clearing
// still counts. A missing folder gives an empty list, the same as an empty one.
QStringList itemsUnder(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// Holds every worker of the shared pool while it lives: a walk asked meanwhile answers only after it. The window
// draws nothing meanwhile, as its painting shares the pool's workers.
class WorkersHeld
{
public:
    // Queues one blocking task per allowed worker, so every worker of the global pool waits on the
    // gate and any walk started later stays queued. Painting is switched off first, so no draw
    // waits on a held worker.
    WorkersHeld() : m_count(QThreadPool::globalInstance()->maxThreadCount())
    {
        kit::Window::keyWindow()->setUpdatesEnabled(false);
        for (int i = 0; i < m_count; ++i)
            QThreadPool::globalInstance()->start([this] { m_gate.acquire(); });
    }
    // Releases exactly one permit per blocked task. waitForDone then also runs the walks queued
    // meanwhile, so their answers are posted to the main thread before painting resumes.
    ~WorkersHeld()
    {
        m_gate.release(m_count);
        QThreadPool::globalInstance()->waitForDone();
        kit::Window::keyWindow()->setUpdatesEnabled(true);
    }
    // A copy would release the gate and re-enable updates a second time.
    WorkersHeld(const WorkersHeld &) = delete;
    WorkersHeld &operator=(const WorkersHeld &) = delete;

private:
    // Read once at construction, so the destructor releases the same count it blocked even if the
    // pool's maximum changes meanwhile.
    const int m_count;
    // Starts with no permits, so every queued task blocks in acquire until the destructor releases
    // them.
    QSemaphore m_gate;
};

} // namespace

// Each row starts logged in with no cache folder (init) and ends with the tab and any installed
// device doubles torn down (cleanup).
class TestSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void cacheSize_data();
    void cacheSize();
    void clearingLeavesWhatLinksPointTo();
    void clearingCancelled();
    void onlyTheLatestMeasureShows();
    void noFigureUntilMeasured();
    void logout_data();
    void logout();
    void tabAfterTheLoginScreen_data();
    void tabAfterTheLoginScreen();
    void nextDriverSeesNothingOfThePrevious_data();
    void nextDriverSeesNothingOfThePrevious();
    void opens_data();
    void opens();
    void rating_data();
    void rating();
    void about();
    void feedback();

private:
    SettingViewController *openSettings();
    // Reads the label's text, not what is drawn. In the row with no cache folder, the 0.0M is the
    // text the label keeps. noFigureUntilMeasured reads the drawn text instead.
    QString cacheText() const { return m_settings->cacheLabel->text(); }
    // Taps `action` of the sheet on screen.
    static bool choose(const QString &action);
    // What the personal tab's header and the profile editor draw.
    QStringList profileTexts() const;

    harness::ScreenFixture m_fixture;
    // A reference into m_fixture, so it must stay declared after m_fixture: members are
    // initialised in declaration order.
    standin::Server &m_server = m_fixture.server;
    // Owns the tab and the screens pushed on it. m_settings points into it and is cleared before
    // it is reset.
    std::unique_ptr<PersonalTab> m_screen;
    SettingViewController *m_settings = nullptr;
};

void TestSettings::initTestCase()
{
    // Rows are found by their Chinese text, so the case is skipped without a font that draws it.
    HARNESS_REQUIRE_CJK_FONT();
    m_fixture.start({harness::kDemoDriver.userNo, kDriverPassword});
    m_server.seedDemo();
    registerAppScenes();
    // about() expects exactly this version in its edition label.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
}

void TestSettings::cleanupTestCase() { m_fixture.stop(); }

void TestSettings::init()
{
    harness::logIn();
    storeProfileCopy();
    for (const char *kept : {"push_key", "first", "latitude"})
        defaults().setObject(QStringLiteral("kept"), QLatin1String(kept));
    // Removes the folder itself, so each row measures only what it writes. The "no cache folder
    // yet" row depends on the folder being absent.
    QDir(kit::cachesDirectory()).removeRecursively();
    m_fixture.beginTest();
}

void TestSettings::cleanup()
{
    // The log of the finished test must hold none of the passwords given to the fixture or added
    // with addSecret.
    HARNESS_VERIFY_NO_SECRETS(m_fixture.finishTest());
    m_settings = nullptr;
    // The fixture's root is cleared before the tab that owns the screens is destroyed.
    m_fixture.setRoot(nullptr);
    m_screen.reset();
    // Undoes devices installed by a row, such as rating()'s application double.
    kit::Device::reset();
    harness::settleScreens();
}

// Replaces any tab left from before. The result is null when the settings row is not found or the
// screen never reaches the top, and m_settings takes that same value.
SettingViewController *TestSettings::openSettings()
{
    m_screen = std::make_unique<PersonalTab>(m_fixture);
    if (!harness::tapText(QStringLiteral("设置")))
        return nullptr;
    m_settings = m_screen->waitForTop<SettingViewController>();
    return m_settings;
}

bool TestSettings::choose(const QString &action)
{
    // The sheet may appear only after the tap is handled, so it is waited for first. If no alert
    // shows, nothing is tapped and false is returned.
    return harness::waitFor([] { return harness::visibleAlert() != nullptr; }) && harness::tapText(action);
}

void TestSettings::cacheSize_data()
{
    QTest::addColumn<QList<qint64>>("files"); // sizes of files at the folder's top
    QTest::addColumn<int>("folders");         // folders holding one more file of 1 KiB each
    QTest::addColumn<QString>("shown");       // empty: the files and the folders' own sizes, as %.1fM
    // With folders at -1 no folder is made, and no files are listed that would create it.
    QTest::newRow("no cache folder yet") << QList<qint64>() << -1 << "0.0M"; // the label keeps its text
    QTest::newRow("empty") << QList<qint64>() << 0 << "0.0M";
    // 1048576 + 524288 = 1572864 bytes, exactly 1.5 × 1048576, shown as 1.5M.
    QTest::newRow("1.5 MiB of files") << QList<qint64>{1048576, 524288} << 0 << "1.5M";
    // 1572864 - 40960 bytes in one file plus 40 files of 1024 makes 1.5 MiB of content. The figure
    // is computed in the test, since the folders' own sizes depend on the file system.
    QTest::newRow("files in folders, the folders counted") << QList<qint64>{1572864 - 40 * 1024} << 40 << QString();
}

void TestSettings::cacheSize()
{
    QFETCH(QList<qint64>, files);
    QFETCH(int, folders);
    QFETCH(QString, shown);
    const QString cache = kit::cachesDirectory();
    // writeFile would make the folder anyway when a file is written. Only the empty row needs it
    // made here.
    if (folders >= 0)
        QVERIFY(QDir().mkpath(cache));
    qint64 total = 0;
    for (int i = 0; i < files.size(); ++i) {
        writeFile(cache + QStringLiteral("/file%1").arg(i), files.at(i));
        total += files.at(i);
    }
    for (int i = 0; i < folders; ++i) {
        const QString folder = cache + QStringLiteral("/folder%1").arg(i);
        writeFile(folder + QStringLiteral("/inner"), 1024);
        // Each folder's own size counts as QFileInfo reports it, as the screen is expected to
        // count it.
        total += 1024 + QFileInfo(folder).size();
    }
    if (shown.isEmpty()) {
        shown = QString::asprintf("%.1fM", double(total) / 1048576.0);
        // Where folders have a size worth counting, leaving them out would show another figure.
        if (QFileInfo(cache + QStringLiteral("/folder0")).size() >= 4096)
            QCOMPARE(shown, QStringLiteral("1.7M"));
    }
    QVERIFY(openSettings());
    // The walk runs off the main thread, so its answer arrives later and the comparison is
    // retried.
    QTRY_COMPARE(cacheText(), shown);
    harness::saveScreenshot(QStringLiteral("me_settings"), QStringLiteral("cache ") + QTest::currentDataTag());
}

void TestSettings::clearingLeavesWhatLinksPointTo()
{
    // Lies outside the cache folder and is removed when the test returns.
    QTemporaryDir outside;
    writeFile(outside.filePath(QStringLiteral("keep.txt")), 300000);
    writeFile(outside.filePath(QStringLiteral("folder/keep-too.txt")), 300000);
    const QString cache = kit::cachesDirectory();
    // 700000 + 100000 bytes of files plus the own sizes of a few folders come to about 0.77 MiB,
    // 0.8M. Following the two links would add 600000 bytes and show about 1.3M.
    writeFile(cache + QStringLiteral("/images/data8/a/photo"), 700000);
    writeFile(cache + QStringLiteral("/top.bin"), 100000);
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("keep.txt")), cache + QStringLiteral("/link-to-file")));
    // The link sits inside a nested folder, so clearing must remove the link itself rather than
    // descend into the folder it points to.
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("folder")), cache + QStringLiteral("/images/link-to-folder")));
    QVERIFY(openSettings());
    // The links count as themselves: what they point to is not measured.
    QTRY_COMPARE(cacheText(), QStringLiteral("0.8M"));
    QVERIFY(harness::tapText(QStringLiteral("清除缓存")));
    // The row and the sheet's action share one title. The first tap opens the sheet and the second
    // confirms it.
    QVERIFY(choose(QStringLiteral("清除缓存")));
    QVERIFY(harness::waitFor([this] { return cacheText() == QStringLiteral("0.0M"); }));
    // Nothing may remain, links and hidden entries included.
    QVERIFY(itemsUnder(cache).isEmpty());
    QCOMPARE(QFileInfo(outside.filePath(QStringLiteral("keep.txt"))).size(), 300000);
    QCOMPARE(QFileInfo(outside.filePath(QStringLiteral("folder/keep-too.txt"))).size(), 300000);
    // No activity indicator may be left on the settings view once clearing is done.
    QVERIFY(!kit::Toast::isActivityShown(m_settings->view()));
}

void TestSettings::clearingCancelled()
{
    writeFile(kit::cachesDirectory() + QStringLiteral("/top.bin"), 1048576);
    QVERIFY(openSettings());
    QVERIFY(harness::tapText(QStringLiteral("清除缓存")));
    QVERIFY(choose(QStringLiteral("取消")));
    // Cancelling leaves the file in place and the figure at 1048576 bytes, 1.0M.
    QCOMPARE(itemsUnder(kit::cachesDirectory()), QStringList{QStringLiteral("top.bin")});
    QTRY_COMPARE(cacheText(), QStringLiteral("1.0M"));
}

// The walks run off the main thread: a slow one asked first must not overwrite the figure of one asked after it.
void TestSettings::onlyTheLatestMeasureShows()
{
    QTemporaryDir many;
    // 2000 files of 1024 bytes make the first walk slower and its figure about 2.0M. If its answer
    // were drawn last, it would replace the cache's 1.0M.
    for (int i = 0; i < 2000; ++i)
        writeFile(many.filePath(QStringLiteral("f%1").arg(i)), 1024);
    writeFile(kit::cachesDirectory() + QStringLiteral("/top.bin"), 1048576);
    QVERIFY(openSettings());
    QTRY_COMPARE(cacheText(), QStringLiteral("1.0M"));
    // Asked first, on the slow folder. The cache walk asked next must be the one shown.
    m_settings->getCacheSizeAtPath(many.path());
    m_settings->getCacheSizeAtPath(kit::cachesDirectory());
    // Both walks done, their answers queued: delivered in one turn of the event loop.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QCoreApplication::processEvents();
    // Every answer has been delivered by now, so a single comparison is enough.
    QCOMPARE(cacheText(), QStringLiteral("1.0M"));
}

// The figure drawn is the walk's, never one from before it: none on opening, none once the cache is cleared.
void TestSettings::noFigureUntilMeasured()
{
    writeFile(kit::cachesDirectory() + QStringLiteral("/top.bin"), 1048576);
    // What the label draws, which stays empty until a walk answers.
    const auto drawn = [this] { return m_settings->cacheLabel->shownText(); };
    {
        // With the pool held, the walk asked on opening cannot finish, so the label is visible but
        // draws nothing.
        WorkersHeld held;
        QVERIFY(openSettings());
        QVERIFY(m_settings->cacheLabel->isVisible());
        QCOMPARE(drawn(), QString());
    }
    // The held walk ran as the workers were released, and its answer is drawn once events are
    // processed.
    QTRY_COMPARE(drawn(), QStringLiteral("1.0M"));
    {
        WorkersHeld held;
        QVERIFY(harness::tapText(QStringLiteral("清除缓存")));
        QVERIFY(choose(QStringLiteral("清除缓存")));
        // The folder empties even with every worker of the global pool held, so the removal does
        // not wait on that pool.
        QVERIFY(harness::waitFor([] { return itemsUnder(kit::cachesDirectory()).isEmpty(); }));
        // The earlier 1.0M is no longer drawn either: nothing shows until the new walk answers.
        QCOMPARE(drawn(), QString());
    }
    QTRY_COMPARE(drawn(), QStringLiteral("0.0M"));
    harness::saveScreenshot(QStringLiteral("me_settings"), QStringLiteral("cache measured after clearing"));
}

void TestSettings::logout_data()
{
    QTest::addColumn<bool>("serviceReachable");
    QTest::newRow("service answers") << true;
    QTest::newRow("no network: logged out all the same") << false;
}

void TestSettings::logout()
{
    QFETCH(bool, serviceReachable);
    if (!serviceReachable)
        m_server.scriptReply(kLogout, ScriptedReply::status(502));
    QVERIFY(openSettings());
    QVERIFY(harness::tapName(QStringLiteral("ExitBtn")));
    QVERIFY(choose(QStringLiteral("退出登录")));
    // Logged out at once, without waiting for the service.
    QCOMPARE(defaults().integerForKey(QStringLiteral("Logined")), 0);
    // QVERIFY2 names the key that fails.
    for (const char *removed : {"carrier_account", "password", "user_name", "user_no", "user_type"})
        QVERIFY2(!defaults().hasKey(QLatin1String(removed)), removed);
    for (const char *kept : {"car_no", "user_logid", "user_pic", "push_key", "first", "latitude"})
        QVERIFY2(defaults().hasKey(QLatin1String(kept)), kept);
    // The request named the user before the keys went.
    QVERIFY(harness::waitForRequests(m_server, kLogout, 1));
    // Those keys were removed at once above, so these fields prove the request read them first.
    QCOMPARE(harness::requestsOf(m_server, kLogout).first().fields,
             (QVariantMap{{"user_no", "100001"}, {"user_type", "1"}}));
    // The login screen over the personal tab, the settings gone from the stack.
    auto *login = qobject_cast<LoginViewController *>(m_screen->tabs->presentedViewController());
    QVERIFY(login);
    QVERIFY(harness::waitFor([this] { return m_screen->top() == m_screen->tab.get(); }));
    QVERIFY(settle());
    // Even when the service answers 502, neither a toast nor an alert is shown.
    QVERIFY(harness::toasts().isEmpty());
    QVERIFY(!harness::visibleAlert());
    harness::saveScreenshot(QStringLiteral("me_settings"), QStringLiteral("logout ") + QTest::currentDataTag());
}

void TestSettings::tabAfterTheLoginScreen_data()
{
    QTest::addColumn<bool>("logsIn");
    QTest::addColumn<int>("tab");
    QTest::newRow("cancelled: the first tab") << false << 0;
    // Index 4 is the personal tab. A cancelled login returns to index 0 instead.
    QTest::newRow("logged in again: the personal tab") << true << 4;
}

void TestSettings::tabAfterTheLoginScreen()
{
    QFETCH(bool, logsIn);
    QFETCH(int, tab);
    QVERIFY(openSettings());
    QVERIFY(harness::tapName(QStringLiteral("ExitBtn")));
    QVERIFY(choose(QStringLiteral("退出登录")));
    auto *login = qobject_cast<LoginViewController *>(m_screen->tabs->presentedViewController());
    QVERIFY(login);
    QVERIFY(settle());
    if (logsIn) {
        QVERIFY(harness::typeInto("phoneNumber", harness::kDemoDriver.account));
        QVERIFY(harness::typeInto("mima", kDriverPassword));
        QVERIFY(harness::tap("loginBtn"));
    } else {
        // Leaves the login screen without logging in.
        login->exit();
    }
    QVERIFY(harness::waitFor([this] { return !m_screen->tabs->presentedViewController(); }));
    QCOMPARE(m_screen->tabs->selectedIndex(), tab);
    // Logged in again only on the row that typed the credentials.
    QCOMPARE(LoginState::isLoggedIn(), logsIn);
}

// Collects nine texts: the header's phone and name labels, then the subtitles of rows 1–2 of
// section 0 and rows 1–5 of section 1 in the editor. Row 0 of each section is skipped.
// Placeholders stand in for a missing header, editor or cell, so the failure message shows what
// was absent.
QStringList TestSettings::profileTexts() const
{
    QStringList texts;
    auto *header = qobject_cast<PersonalSectionHeaderView *>(m_screen->tab->OtherTabelview->headerViewForSection(0));
    if (!header)
        return {QStringLiteral("<no header>")};
    texts << header->phoneNumberLabel->text() << header->NameAndZhicheng->text();
    m_screen->tab->PersonalInfoClicked();
    auto *editor = m_screen->waitForTop<PersonalInfoViewController>();
    if (!editor)
        return {QStringLiteral("<no editor>")};
    for (const auto &[section, rows] : {std::pair{0, 3}, std::pair{1, 6}}) {
        for (int row = 1; row < rows; ++row) {
            auto *cell = static_cast<PersonalTableViewCell *>(editor->tableview->cellForRowAtIndexPath({section, row}));
            texts << (cell ? cell->subTitleLbale->shownText() : QStringLiteral("<no cell>"));
        }
    }
    // Pops the editor so the tab is on top again, since this is called twice per row.
    m_screen->pop();
    return texts;
}

void TestSettings::nextDriverSeesNothingOfThePrevious_data()
{
    QTest::addColumn<ScriptedReply>("previousLateReply"); // the first driver's pull, answered after the logout
    QTest::addColumn<ScriptedReply>("nextReply");         // the next driver's own profile
    // Empty when the pull of the next driver's profile is expected to log no warning.
    QTest::addColumn<QString>("warning");
    // A reply with code 0 is a refusal. It is expected to log nothing.
    QTest::newRow("his profile refused") << ScriptedReply()
                                         << ScriptedReply::envelope(QVariantMap{{"code", 0}, {"result", "查询失败"}})
                                         << QString();
    QTest::newRow("his profile lost") << ScriptedReply() << ScriptedReply::status(502) << "io_user_info failed";
    // This driver's answer is held 1500 ms, long enough to arrive after the logout and the next
    // login.
    QTest::newRow("the previous driver's profile arrives late")
        << ScriptedReply::envelope(
               QVariantMap{
                   {"code", 1},
                   {"result",
                    QVariantMap{{"branch_company", QVariantMap{{"car_no", "浙A·D8K25"}, {"car_tel", "13800000001"}}},
                                {"branch_user", QVariantMap{{"user_logid", "13800000001"}, {"user_name", "张建国"}}}}}})
               .delayed(1500)
        << ScriptedReply::status(502) << "io_user_info failed";
}

// The demo driver logs out and another logs in on the same phone: his own profile may be refused or lost, and the
// first driver's last answer may come in after the change; none of the first driver's data shows on the personal
// tab or in the profile editor.
void TestSettings::nextDriverSeesNothingOfThePrevious()
{
    QFETCH(ScriptedReply, previousLateReply);
    QFETCH(ScriptedReply, nextReply);
    QFETCH(QString, warning);
    // The counter lives across rows, so row 1 gets account 13700000301 and row 2 gets 13700000302.
    static int rowsRun = 0; // an account of his own for each row: the stand-in keeps them all
    const QString nextAccount = QStringLiteral("137000003%1").arg(++rowsRun, 2, 10, QLatin1Char('0'));
    const QString nextPassword = QStringLiteral("next-2026");
    // Makes cleanup's secret check cover this password too.
    m_fixture.log().addSecret(nextPassword);
    const QString nextUserNo
        = m_server.createUser({{"user_logid", nextAccount}, {"user_type", "1"}, {"user_name", "钱师傅"}}, nextPassword);
    QVERIFY(openSettings());
    // Only the late row carries an envelope. A default reply has none, so the other rows start no
    // pull before the logout.
    if (previousLateReply.envelopeValue.isValid()) {
        m_server.scriptReply(kUserInfo, previousLateReply);
        m_screen->tab->OtherTabelview->refreshHeader()->beginRefreshing();
        // Waiting until the request is received means the delayed answer is still on its way when
        // the logout happens.
        QVERIFY(harness::waitForRequests(m_server, kUserInfo, 1));
    }
    QVERIFY(harness::tapName(QStringLiteral("ExitBtn")));
    QVERIFY(choose(QStringLiteral("退出登录")));
    // Logged in again before the first driver's last answer is in.
    QVERIFY(harness::waitFor([this] { return m_screen->tabs->presentedViewController() != nullptr; }));
    QVERIFY(harness::typeInto("phoneNumber", nextAccount));
    QVERIFY(harness::typeInto("mima", nextPassword));
    QVERIFY(harness::tap("loginBtn"));
    QVERIFY(harness::waitFor([this] { return !m_screen->tabs->presentedViewController(); }));
    // The user number createUser returned, so the session belongs to the new account.
    QCOMPARE(LoginState::userNo(), nextUserNo);
    m_screen->startAfresh();
    QVERIFY(settle());

    const QStringList previous{"13800000001", "浙A·D8K25", "厢式车", "9.6", "18", "张建国"};
    // Matches substrings, so a value shown inside a longer label is still caught.
    const auto showsNothingOfThePrevious = [&](const QStringList &texts) {
        for (const QString &text : texts) {
            for (const QString &value : previous) {
                if (text.contains(value))
                    return false;
            }
        }
        return true;
    };
    QStringList texts = profileTexts();
    QVERIFY2(showsNothingOfThePrevious(texts), qPrintable(texts.join(u'|')));
    // Index 1 is the header's name label, which must already show the new driver's name.
    QVERIFY2(texts.at(1).contains(QStringLiteral("钱师傅")), qPrintable(texts.at(1)));

    m_server.scriptReply(kUserInfo, nextReply);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    m_screen->tab->OtherTabelview->refreshHeader()->beginRefreshing();
    QVERIFY(harness::waitFor([this] { return !m_screen->tab->OtherTabelview->refreshHeader()->isRefreshing(); }));
    QVERIFY(settle());
    // Closes any alert the failed pull shows before the texts are read again.
    harness::closeAlert();
    texts = profileTexts();
    QVERIFY2(showsNothingOfThePrevious(texts), qPrintable(texts.join(u'|')));
    harness::saveScreenshot(QStringLiteral("me_settings"), QStringLiteral("next driver ") + QTest::currentDataTag());
}

void TestSettings::opens_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("screen");
    QTest::newRow("修改密码") << "修改密码"
                              << "ChangeSecretViewController";
    QTest::newRow("意见反馈") << "意见反馈"
                              << "FeedBackViewController";
}

void TestSettings::opens()
{
    QFETCH(QString, row);
    QFETCH(QString, screen);
    QVERIFY(openSettings());
    QVERIFY(harness::tapText(row));
    QVERIFY(harness::waitFor([this] { return m_screen->top() != m_settings; }));
    // The class name read through the meta-object tells the screens apart without depending on
    // their titles.
    QCOMPARE(QString::fromLatin1(m_screen->top()->metaObject()->className()), screen);
    harness::saveScreenshot(QStringLiteral("me_settings"), QStringLiteral("opens ") + screen);
}

void TestSettings::rating_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QList<QUrl>>("opened");
    QTest::newRow("store link set") << "https://store.example/app/karvo"
                                    << QList<QUrl>{QUrl(QStringLiteral("https://store.example/app/karvo"))};
    QTest::newRow("no store link") << QString() << QList<QUrl>();
}

void TestSettings::rating()
{
    QFETCH(QString, setting);
    QFETCH(QList<QUrl>, opened);
    // Records the URLs the screen asks to open instead of opening them. cleanup's Device::reset
    // removes it.
    auto application = std::make_shared<kit::ApplicationDouble>();
    kit::Device::install<kit::Application>(application);
    if (setting.isEmpty())
        qunsetenv("LUMETRA_STORE_URL");
    else
        qputenv("LUMETRA_STORE_URL", setting.toUtf8());
    QVERIFY(openSettings());
    QVERIFY(harness::tapText(QStringLiteral("给我们评分")));
    // The exact list, so an empty setting must open nothing at all.
    QCOMPARE(application->openedURLs(), opened);
    // The missing-link message is logged exactly when nothing is opened.
    QCOMPARE(m_fixture.log().contains(QStringLiteral("LUMETRA_STORE_URL is not set")), opened.isEmpty());
    // Cleared so the setting cannot reach later rows or tests.
    qunsetenv("LUMETRA_STORE_URL");
}

void TestSettings::about()
{
    // About opens from the personal tab itself, without going through settings.
    m_screen = std::make_unique<PersonalTab>(m_fixture);
    QVERIFY(harness::tapText(QStringLiteral("关于我们")));
    auto *about = m_screen->waitForTop<AboutUsViewController>();
    QVERIFY(about);
    // Built from the version set in initTestCase.
    QCOMPARE(about->editionNumber->text(), QStringLiteral("版本号(1.0)"));
    for (const QString &text : {QStringLiteral("Karvo简介"), QStringLiteral("微信公众号"), QStringLiteral("微信服务号"),
                                QStringLiteral("官网"), QStringLiteral("www.karvo.example")})
        QVERIFY2(harness::findByText(text), qPrintable(text));
    QVERIFY(harness::tapText(QStringLiteral("Karvo简介")));
    QVERIFY(settle());
    // Tapping the introduction row leaves About on top.
    QCOMPARE(m_screen->top(), about);
    harness::saveScreenshot(QStringLiteral("me_settings"), QStringLiteral("about"));
}

void TestSettings::feedback()
{
    QVERIFY(openSettings());
    QVERIFY(harness::tapText(QStringLiteral("意见反馈")));
    auto *page = m_screen->waitForTop<FeedBackViewController>();
    QVERIFY(page);
    QVERIFY(page->placehoderLabel->isVisible());
    QVERIFY(harness::typeInto(page->textview, QStringLiteral("希望增加夜间模式")));
    // The placeholder shows only while the text is empty, and feedContentStr follows the text.
    QVERIFY(!page->placehoderLabel->isVisible());
    QCOMPARE(page->feedContentStr, QStringLiteral("希望增加夜间模式"));
    // Emptying the field shows the placeholder again.
    QVERIFY(harness::typeInto(page->textview, QString()));
    QVERIFY(page->placehoderLabel->isVisible());
    harness::saveScreenshot(QStringLiteral("me_settings"), QStringLiteral("feedback"));
    // An empty feedback is confirmed all the same, and nothing is sent.
    QVERIFY(harness::tapText(QStringLiteral("提交")));
    // Submitting pops back to settings.
    QVERIFY(harness::waitFor([this] { return m_screen->top() == m_settings; }));
    QVERIFY(harness::toasts().contains(QStringLiteral("提交成功")));
    QVERIFY(settle());
    // No request reached the service during the row.
    QVERIFY(m_server.journal().isEmpty());
}

LUMETRA_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
