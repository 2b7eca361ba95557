// The payment pads: the check at every text change, a match's loading card and its two timed steps in each
// mode, the mismatch dialog and its buttons, the payment-password setting, one sequence per entry, a pad
// whose opener has gone, and the points pad's pop-in card and payment-way sheet.
#include "WalletTesting.h"
#include "app/AppScenes.h"
#include "common/LoadView.h"
#include "common/LoadingView.h"
#include "common/OverlayEmbedding.h"
#include "common/WrongSecretView.h"
#include "harness/TestMain.h"
#include "kit/core/NotificationCenter.h"
#include "kit/testing/ManualClock.h"
#include "kit/views/Screen.h"
#include "kit/views/TextField.h"
#include "me/wallet/AccountRechargeSecretViewController.h"
#include "me/wallet/PaySecret.h"
#include "me/wallet/PayViewController.h"
#include "me/wallet/PayWayView.h"
#include "me/wallet/PopInCard.h"
#include "me/wallet/SecretDotsView.h"
#include "me/wallet/SetSecretViewController.h"
#include "me/wallet/WithDrawSuccessView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

using kit::Screen;
using wallettest::atBack;
using wallettest::seen;

namespace {

// kRight is the entry every test treats as a match and kWrong the mismatch; both go to
// m_fixture.start with the value that paymentPassword sets, and paymentPassword shows that kRight
// matches only while that setting is unset.
const QString kRight = QStringLiteral("907318");
const QString kWrong = QStringLiteral("135790");

// An opener as the wallet's forms are: opaque content over the pad embedded behind it.
template<class Pad>
class PadHost : public BaseViewController
{
public:
    // The pad is built with its host and held by shared_ptr, so a test can watch it through a
    // weak_ptr and see it outlive the host, as padOfClosedOpener does.
    std::shared_ptr<Pad> pad = std::make_shared<Pad>();

protected:
    // Builds a white view whose only layout child is an opaque grey widget filling it with zero
    // margins, so a pad embedded behind stays covered until its view is raised.
    void loadView() override
    {
        QWidget *view = makeFilledView(Qt::white);
        QWidget *content = makeFilledView(QColor(242, 242, 242));
        content->setObjectName(QStringLiteral("hostContent"));
        auto *layout = new QVBoxLayout(view);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
        setView(view);
    }
    // Embedding waits until the host's view exists; the pad lands behind the host content, which
    // is why atBack(pad.view()) holds before any raise or show.
    void viewDidLoad() override { embedBehind(this, pad); }
};

// Pushes without animation so the host is on top at once, and returns the shared pointer so the
// caller decides how long the host lives.
template<class Pad>
std::shared_ptr<PadHost<Pad>> pushHost(kit::NavigationController &navigation)
{
    auto host = std::make_shared<PadHost<Pad>>();
    navigation.pushViewController(host, false);
    return host;
}

// The dots the pad shows for its entry; a seven-character paste still reads 6, so this counts
// visible dots, not characters.
int dots(PaymentPadViewController &pad) { return pad.secretDots->visibleDots(); }

// The dialogs lying on `parent` itself.
QList<WrongSecretView *> dialogsOn(QWidget *parent)
{
    // Only direct children count, so a dialog nested deeper is not found; callers pass contentview
    // for the wallet pad and the pad's view for the points pad, where each places its dialog.
    return parent->findChildren<WrongSecretView *>(Qt::FindDirectChildrenOnly);
}

// Every loading card of the pad.
int loadViewsOf(PaymentPadViewController &pad)
{
    // Counts loading cards directly on the pad's view; oneSequencePerEntry uses it to prove that
    // repeated checks after a match leave one card, not one per check.
    return int(pad.view()->findChildren<LoadView *>(Qt::FindDirectChildrenOnly).size());
}

// Posts the text-change notification with no text actually changed, which reruns each pad's check
// as if some field had been edited.
void postTextChange()
{
    kit::NotificationCenter::defaultCenter().postNotificationName(kit::TextField::kTextDidChangeNotification);
}

QSize centredCardSize()
{
    // Size the centred loading card and the points pad's dialog must have: 300/414 of the screen
    // width by 5/24 of its height, rounded; a 414×736 screen gives 300×153, since 736·5/24 is
    // 153.33.
    return QSize(qRound(Screen::width() * 300.0 / 414.0), qRound(Screen::height() * 5.0 / 24.0));
}

} // namespace

class TestPaymentPads : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void cleanupTestCase() { m_fixture.stop(); }

    void walletPadSequence_data();
    void walletPadSequence();
    void dialogButtons_data();
    void dialogButtons();
    void fiveDigitsAndPastedSeven();
    void paymentPassword_data();
    void paymentPassword();
    void oneSequencePerEntry_data();
    void oneSequencePerEntry();
    void padOfClosedOpener_data();
    void padOfClosedOpener();
    void withdrawSuccessClosedEarly();
    void pointsPadCard();
    void pointsPayWaySheet();

private:
    harness::ScreenFixture m_fixture;
};

// The pads' texts and modes are Chinese, so a CJK font is required before any screenshot or text
// lookup.
void TestPaymentPads::initTestCase()
{
    HARNESS_REQUIRE_CJK_FONT();
    registerAppScenes();
    m_fixture.start({kRight, kWrong, QStringLiteral("246810")});
}

// Runs after every data row: unsetting the pay-password variable keeps one row's setting out of
// the next, and the empty journal shows no pad path ever calls the server.
void TestPaymentPads::cleanup()
{
    qunsetenv("LUMETRA_PAY_PASSWORD");
    HARNESS_VERIFY_NO_SECRETS(m_fixture.finishTest());
    // Nothing of the pads reaches the service.
    QVERIFY(m_fixture.server.journal().isEmpty());
    m_fixture.setRoot(nullptr);
    harness::settleScreens();
}

// atTwoSeconds names what each row expects at 2000 ms: a tick for top-up and any other mode, a
// success card for withdrawal, the set-secret screen for change, and for every wrong entry a
// dialog that appears at once with no timer.
void TestPaymentPads::walletPadSequence_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("atTwoSeconds");
    QTest::newRow("top-up (充值) right") << "充值" << kRight << "tick";
    QTest::newRow("other mode right") << "转账" << kRight << "tick";
    QTest::newRow("withdrawal (提现) right") << "提现" << kRight << "success card";
    QTest::newRow("change (修改) right") << "修改" << kRight << "set screen";
    QTest::newRow("top-up (充值) wrong") << "充值" << kWrong << "dialog";
    QTest::newRow("withdrawal (提现) wrong") << "提现" << kWrong << "dialog";
    QTest::newRow("change (修改) wrong") << "修改" << kWrong << "dialog";
}

void TestPaymentPads::walletPadSequence()
{
    QFETCH(QString, mode);
    QFETCH(QString, entry);
    QFETCH(QString, atTwoSeconds);
    kit::ManualClock clock;
    const auto navigation = wallettest::showStack(m_fixture);
    const auto host = pushHost<AccountRechargeSecretViewController>(*navigation);
    AccountRechargeSecretViewController &pad = *host->pad;
    pad.setTypeString(mode);
    // Before beginInputSecret the pad rests behind the host's grey content with its own content
    // view hidden.
    QVERIFY(atBack(pad.view()));
    QVERIFY(!seen(pad.contentview));

    pad.view()->raise();
    pad.beginInputSecret();
    QVERIFY(seen(pad.contentview));
    // Only the first five characters go in here, so the state one digit short of an entry can be
    // checked before the sixth arrives.
    wallettest::typeKeys(pad.secretTextfield, entry.left(5));
    // Five digits: five dots, the keyboard up, nothing else.
    QCOMPARE(dots(pad), 5);
    QVERIFY(pad.secretTextfield->hasFocus());
    QVERIFY(!pad.currentLoadView());
    QVERIFY(dialogsOn(pad.contentview).isEmpty());

    QTest::keyClicks(pad.secretTextfield, entry.mid(5));
    QCOMPARE(dots(pad), 6);
    QVERIFY(!pad.secretTextfield->hasFocus()); // the sixth digit hides the keyboard, right or wrong
    harness::saveScreenshot(QStringLiteral("paymentpads"),
                            QStringLiteral("%1-six-digits").arg(QTest::currentDataTag()));

    // A mismatch shows exactly one dialog filling contentview, with no loading card and no timers
    // pending, so the row ends here.
    if (atTwoSeconds == QLatin1String("dialog")) {
        const QList<WrongSecretView *> dialogs = dialogsOn(pad.contentview);
        QCOMPARE(dialogs.size(), 1);
        QVERIFY(seen(dialogs.first()));
        QCOMPARE(dialogs.first()->geometry(), pad.contentview->rect());
        QCOMPARE(dialogs.first()->secondBtn->text(), QStringLiteral("输入密码"));
        QVERIFY(!pad.currentLoadView());
        QCOMPARE(clock.pendingCount(), 0);
        return;
    }
    // A match swaps the content for a loading card centred on the pad, its success label still
    // hidden.
    LoadView *loading = pad.currentLoadView();
    QVERIFY(loading);
    QVERIFY(seen(loading));
    QCOMPARE(loading->size(), centredCardSize());
    QCOMPARE(loading->geometry().center(), pad.view()->rect().center());
    QVERIFY(pad.contentview->isHidden());
    QVERIFY(!loading->successLabel->isVisible());

    // Advancing 1999 ms and then 1 ms pins the first timed step to exactly 2000 ms: one
    // millisecond early the spinner still runs.
    clock.advance(1999);
    QVERIFY(!loading->successLabel->isVisible());
    QVERIFY(loading->loadingView()->isAnimating());
    clock.advance(1);
    if (atTwoSeconds == QLatin1String("tick")) {
        QVERIFY(seen(pad.currentLoadView()));
        QVERIFY(loading->successLabel->isVisible());
        QVERIFY(!loading->loadingView()->isAnimating());
        // The tick is drawn only after a further kTickMs, and the host stays the top controller in
        // these modes.
        clock.advance(LoadingView::kTickMs);
        QVERIFY(loading->loadingView()->showsTick());
        QCOMPARE(navigation->topViewController(), host.get());
    } else if (atTwoSeconds == QLatin1String("success card")) {
        QVERIFY(!pad.currentLoadView());
        auto *success = pad.contentview->findChild<WithDrawSuccessView *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(success);
        QVERIFY(seen(success));
        QCOMPARE(success->geometry(), pad.contentview->rect());
    } else {
        QVERIFY(qobject_cast<SetSecretViewController *>(navigation->topViewController()));
        QVERIFY(atBack(pad.view()));
        QVERIFY(pad.secretTextfield->text().isEmpty());
        QCOMPARE(dots(pad), 0);
    }
    harness::saveScreenshot(QStringLiteral("paymentpads"),
                            QStringLiteral("%1-two-seconds").arg(QTest::currentDataTag()));

    // At 3000 ms the second step resets every mode the same way, and a pending count of 0 shows no
    // step is left scheduled.
    clock.advance(1000);
    // Back to resting behind the opener, empty, the card ready for the next time.
    QVERIFY(!pad.currentLoadView());
    QVERIFY(pad.secretTextfield->text().isEmpty());
    QCOMPARE(dots(pad), 0);
    QVERIFY(atBack(pad.view()));
    QVERIFY(!pad.contentview->isHidden());
    QVERIFY(!pad.contentview->findChild<WithDrawSuccessView *>(QString(), Qt::FindDirectChildrenOnly));
    QCOMPARE(clock.pendingCount(), 0);
    if (atTwoSeconds == QLatin1String("set screen"))
        QVERIFY(qobject_cast<SetSecretViewController *>(navigation->topViewController()));
}

// Each pad gets all three dialog buttons; only secondBtn, labelled 输入密码, is expected to return the
// user to typing.
void TestPaymentPads::dialogButtons_data()
{
    QTest::addColumn<bool>("pointsPad");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("typingAgain");
    for (const bool points : {false, true}) {
        const char *pad = points ? "points pad" : "wallet pad";
        QTest::addRow("%s, 输入密码", pad) << points << "secondBtn" << true;
        QTest::addRow("%s, cancel", pad) << points << "firstBtn" << false;
        QTest::addRow("%s, close mark", pad) << points << "closeButton" << false;
    }
}

// The dialog parent differs by pad: the points pad puts it on its own view, the wallet pad on its
// contentview.
void TestPaymentPads::dialogButtons()
{
    QFETCH(bool, pointsPad);
    QFETCH(QString, button);
    QFETCH(bool, typingAgain);
    kit::ManualClock clock;
    const auto navigation = wallettest::showStack(m_fixture);
    std::shared_ptr<PaymentPadViewController> pad;
    QWidget *dialogParent = nullptr;
    if (pointsPad) {
        auto host = pushHost<PayViewController>(*navigation);
        host->pad->show();
        pad = host->pad;
        dialogParent = pad->view();
    } else {
        auto host = pushHost<AccountRechargeSecretViewController>(*navigation);
        // Withdrawal mode is used here; walletPadSequence shows a wrong entry opens the same
        // dialog at once in every mode.
        host->pad->setTypeString(QStringLiteral("提现"));
        host->pad->view()->raise();
        host->pad->beginInputSecret();
        pad = host->pad;
        dialogParent = host->pad->contentview;
    }
    wallettest::typeKeys(pad->secretTextfield, kWrong);
    QCOMPARE(dialogsOn(dialogParent).size(), 1);
    WrongSecretView *dialog = dialogsOn(dialogParent).first();
    QVERIFY(seen(dialog));
    // On the points pad the dialog replaces the card in the middle; on the wallet pad the card
    // stays visible or holds the dialog.
    if (pointsPad) {
        // Alone in the middle of the pad, the card hidden.
        QCOMPARE(dialog->size(), centredCardSize());
        QCOMPARE(dialog->geometry().center(), pad->view()->rect().center());
        QVERIFY(pad->card()->isHidden());
    } else {
        QVERIFY(seen(pad->card()) || pad->card()->isAncestorOf(dialog));
    }
    harness::saveScreenshot(QStringLiteral("paymentpads"),
                            QStringLiteral("dialog-%1").arg(pointsPad ? "points" : "wallet"));

    // Buttons are found by object name, so the row's button column must match the dialog's child
    // names.
    QVERIFY(harness::tap(dialog->findChild<QPushButton *>(button)));
    // Every button removes the dialog, empties the field and dots, and unhides the card; they
    // differ only in whether focus returns or the pad goes back behind.
    QVERIFY(dialogsOn(dialogParent).isEmpty());
    QVERIFY(pad->secretTextfield->text().isEmpty());
    QCOMPARE(dots(*pad), 0);
    QVERIFY(!pad->card()->isHidden());
    QCOMPARE(pad->secretTextfield->hasFocus(), typingAgain);
    QCOMPARE(atBack(pad->view()), !typingAgain);
    if (typingAgain)
        QVERIFY(seen(pad->card()));
    if (pointsPad) {
        // Left at full size: the next show brings it up without the pop-in.
        QCOMPARE(pad->card()->scale(), 1.0);
        QCOMPARE(pad->card()->opacity(), 1.0);
    }
    // No dialog button schedules a timed step.
    QCOMPARE(clock.pendingCount(), 0);
}

void TestPaymentPads::fiveDigitsAndPastedSeven()
{
    kit::ManualClock clock;
    const auto navigation = wallettest::showStack(m_fixture);
    const auto host = pushHost<AccountRechargeSecretViewController>(*navigation);
    AccountRechargeSecretViewController &pad = *host->pad;
    pad.view()->raise();
    pad.beginInputSecret();
    // Ctrl+V pastes kRight plus one more digit, giving seven characters; the clipboard is cleared
    // at the end so the text cannot reach later tests.
    QGuiApplication::clipboard()->setText(kRight + QLatin1Char('1'));
    QTest::keyClick(pad.secretTextfield, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(pad.secretTextfield->text().size(), 7);
    // Seven characters are no entry: every dot shows and nothing else happens.
    QCOMPARE(dots(pad), 6);
    QVERIFY(pad.secretTextfield->hasFocus());
    QVERIFY(!pad.currentLoadView());
    QVERIFY(dialogsOn(pad.contentview).isEmpty());
    QCOMPARE(clock.pendingCount(), 0);
    QGuiApplication::clipboard()->clear();
}

void TestPaymentPads::paymentPassword_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("matches");
    // An empty setting leaves the variable unset; the last row shows a setting replaces the
    // default rather than adding to it.
    QTest::newRow("default, its value") << QString() << kRight << true;
    QTest::newRow("default, another") << QString() << QStringLiteral("246810") << false;
    QTest::newRow("setting, its value") << QStringLiteral("246810") << QStringLiteral("246810") << true;
    QTest::newRow("setting, the default") << QStringLiteral("246810") << kRight << false;
}

void TestPaymentPads::paymentPassword()
{
    QFETCH(QString, setting);
    QFETCH(QString, entry);
    QFETCH(bool, matches);
    if (!setting.isEmpty())
        qputenv("LUMETRA_PAY_PASSWORD", setting.toUtf8());
    // isPaySecret is checked directly first, and a trailing space never matches, so the entry is
    // compared untrimmed.
    QCOMPARE(isPaySecret(entry), matches);
    QCOMPARE(isPaySecret(entry + QLatin1Char(' ')), false);

    kit::ManualClock clock;
    const auto navigation = wallettest::showStack(m_fixture);
    const auto host = pushHost<PayViewController>(*navigation);
    host->pad->show();
    // The same rows through the points pad: a match yields a loading card and a mismatch one
    // dialog on the pad's view.
    wallettest::typeKeys(host->pad->secretTextfield, entry);
    QCOMPARE(host->pad->currentLoadView() != nullptr, matches);
    QCOMPARE(dialogsOn(host->pad->view()).size(), matches ? 0 : 1);
    // Runs both timed steps of a match before cleanup.
    clock.advance(3000);
}

void TestPaymentPads::oneSequencePerEntry_data()
{
    QTest::addColumn<bool>("pointsPad");
    QTest::addColumn<QString>("entry");
    QTest::newRow("wallet pad, match") << false << kRight;
    QTest::newRow("wallet pad, dialog") << false << kWrong;
    QTest::newRow("points pad, match") << true << kRight;
    QTest::newRow("points pad, dialog") << true << kWrong;
}

// Any field's text change reruns every pad's check: while a match plays or the dialog is up, it only
// redraws the dots.
void TestPaymentPads::oneSequencePerEntry()
{
    QFETCH(bool, pointsPad);
    QFETCH(QString, entry);
    kit::ManualClock clock;
    const auto navigation = wallettest::showStack(m_fixture);
    std::shared_ptr<PaymentPadViewController> pad;
    if (pointsPad) {
        pad = pushHost<PayViewController>(*navigation)->pad;
        std::static_pointer_cast<PayViewController>(pad)->show();
    } else {
        pad = pushHost<AccountRechargeSecretViewController>(*navigation)->pad;
        pad->view()->raise();
        pad->beginInputSecret();
    }
    wallettest::typeKeys(pad->secretTextfield, entry);
    // Taken right after typing: 2 pending steps for a match, the ones at 2000 ms and 3000 ms, and
    // 0 for a dialog.
    const int steps = clock.pendingCount();
    // Three checks at once and a fourth 1000 ms later must neither add timers nor add a card or
    // dialog.
    for (int i = 0; i < 3; ++i)
        postTextChange();
    clock.advance(1000);
    postTextChange();
    QCOMPARE(steps, entry == kRight ? 2 : 0);
    QCOMPARE(clock.pendingCount(), steps);
    QCOMPARE(loadViewsOf(*pad), entry == kRight ? 1 : 0);
    const int dialogs = int(pad->view()->findChildren<WrongSecretView *>().size());
    QCOMPARE(dialogs, entry == kRight ? 0 : 1);
    // By 3000 ms after typing, any loading card is gone.
    clock.advance(2000);
    QCOMPARE(loadViewsOf(*pad), 0);
}

void TestPaymentPads::padOfClosedOpener_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("top-up") << "充值";
    QTest::newRow("withdrawal") << "提现";
    QTest::newRow("change") << "修改";
}

// The steps hold the pad after its opener went: they run without touching what is gone, and a "修改" pad
// pushes nothing.
void TestPaymentPads::padOfClosedOpener()
{
    QFETCH(QString, mode);
    kit::ManualClock clock;
    const auto navigation = wallettest::showStack(m_fixture);
    auto host = pushHost<AccountRechargeSecretViewController>(*navigation);
    host->pad->setTypeString(mode);
    host->pad->view()->raise();
    host->pad->beginInputSecret();
    wallettest::typeKeys(host->pad->secretTextfield, kRight);
    QVERIFY(host->pad->currentLoadView());
    // Weak pointers watch lifetimes without holding them: dropping the test's host reference and
    // popping the host lets the opener expire while the pending steps keep the pad alive.
    const std::weak_ptr<AccountRechargeSecretViewController> pad = host->pad;
    const std::weak_ptr<kit::ViewController> opener = host;
    host.reset();
    navigation->popViewControllerAnimated(false);
    harness::settleScreens();
    QVERIFY(opener.expired());
    QVERIFY(!pad.expired());

    // At 2000 ms the stack still holds only its root, so a change-mode pad with no opener pushes
    // no set-secret screen.
    clock.advance(2000);
    QCOMPARE(navigation->viewControllers().size(), size_t(1));
    // After the 3000 ms step has run and the screens have settled, nothing holds the pad any more
    // and it expires.
    clock.advance(1000);
    harness::settleScreens();
    QVERIFY(pad.expired());
    QCOMPARE(navigation->viewControllers().size(), size_t(1));
}

// The withdrawal success card is closed by its done button before the 3000 ms step, which must
// then leave the pad at rest.
void TestPaymentPads::withdrawSuccessClosedEarly()
{
    kit::ManualClock clock;
    const auto navigation = wallettest::showStack(m_fixture);
    const auto host = pushHost<AccountRechargeSecretViewController>(*navigation);
    AccountRechargeSecretViewController &pad = *host->pad;
    pad.setTypeString(QStringLiteral("提现"));
    pad.view()->raise();
    pad.beginInputSecret();
    wallettest::typeKeys(pad.secretTextfield, kRight);
    clock.advance(2000);
    auto *success = pad.contentview->findChild<WithDrawSuccessView *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(success);
    QVERIFY(harness::findByText(QStringLiteral("提现申请已提交")));
    // Done removes the card, sends the pad back behind and empties the field straight away; the
    // later step finds it already reset and only keeps the content shown.
    QVERIFY(harness::tap(success->findChild<QPushButton *>(QStringLiteral("doneButton"))));
    QVERIFY(!pad.contentview->findChild<WithDrawSuccessView *>(QString(), Qt::FindDirectChildrenOnly));
    QVERIFY(atBack(pad.view()));
    QVERIFY(pad.secretTextfield->text().isEmpty());
    clock.advance(1000);
    QVERIFY(atBack(pad.view()));
    QVERIFY(!pad.contentview->isHidden());
}

void TestPaymentPads::pointsPadCard()
{
    kit::ManualClock clock;
    const auto navigation = wallettest::showStack(m_fixture);
    const auto host = pushHost<PayViewController>(*navigation);
    PayViewController &pad = *host->pad;
    // Scale and opacity are compared exactly, so resting must be kRestingScale with opacity 0, and
    // shown must be exactly 1 and 1.
    auto cardIs = [&pad](qreal scale, qreal opacity) {
        return pad.contentView->scale() == scale && pad.contentView->opacity() == opacity;
    };
    // Resting: behind the form, ready to pop in.
    QVERIFY(cardIs(PayViewController::kRestingScale, 0));
    QVERIFY(atBack(pad.view()));

    pad.show();
    QVERIFY(cardIs(1, 1));
    QVERIFY(seen(pad.contentView));
    QVERIFY(pad.secretTextfield->hasFocus());
    harness::saveScreenshot(QStringLiteral("paymentpads"), QStringLiteral("points-pad-shown"));
    // The card's frame is its base frame at scale 1, and grows about its centre.
    QCOMPARE(pad.contentView->geometry(), pad.contentView->baseGeometry());

    // Closing fades it out and sends the pad back, empty.
    wallettest::typeKeys(pad.secretTextfield, QStringLiteral("12"));
    // Typing two digits first shows that closing also empties a partial entry.
    QVERIFY(harness::tap(pad.contentView->findChild<QPushButton *>(QStringLiteral("closeButton"))));
    QVERIFY(cardIs(PayViewController::kRestingScale, 0));
    // About the same centre, to the half pixel a whole-pixel frame can be off it.
    QVERIFY((QRectF(pad.contentView->geometry()).center() - QRectF(pad.contentView->baseGeometry()).center())
                .manhattanLength()
            <= 1);
    QVERIFY(atBack(pad.view()));
    QVERIFY(pad.secretTextfield->text().isEmpty());
    QCOMPARE(dots(pad), 0);

    // A match: at 3.0 s the card is back at its resting state behind the form.
    pad.show();
    wallettest::typeKeys(pad.secretTextfield, kRight);
    // A match hides the card behind the loading card, as on the wallet pad.
    QVERIFY(pad.contentView->isHidden());
    harness::saveScreenshot(QStringLiteral("paymentpads"), QStringLiteral("points-pad-loading"));
    clock.advance(2000);
    // The success label shows at 2000 ms and the pad returns to rest at 3000 ms, card unhidden but
    // at resting scale and opacity.
    QVERIFY(pad.currentLoadView()->successLabel->isVisible());
    clock.advance(1000);
    QVERIFY(!pad.currentLoadView());
    QVERIFY(!pad.contentView->isHidden());
    QVERIFY(cardIs(PayViewController::kRestingScale, 0));
    QVERIFY(atBack(pad.view()));
    QVERIFY(pad.secretTextfield->text().isEmpty());

    // Hiding does the same as closing.
    pad.show();
    // hide leaves the same resting state as the close button.
    pad.hide();
    QVERIFY(cardIs(PayViewController::kRestingScale, 0));
    QVERIFY(atBack(pad.view()));
}

void TestPaymentPads::pointsPayWaySheet()
{
    const auto navigation = wallettest::showStack(m_fixture);
    const auto host = pushHost<PayViewController>(*navigation);
    PayViewController &pad = *host->pad;
    pad.show();
    wallettest::typeKeys(pad.secretTextfield, QStringLiteral("123"));
    // Opening the payment-way sheet empties the partial entry and takes focus away, so no dots or
    // keyboard remain under the sheet.
    QVERIFY(harness::tapName(QStringLiteral("paymentWayButton")));
    QVERIFY(pad.secretTextfield->text().isEmpty());
    QCOMPARE(dots(pad), 0);
    QVERIFY(!pad.secretTextfield->hasFocus());
    auto *sheet = pad.contentView->findChild<PayWayView *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(sheet);
    QVERIFY(seen(sheet));
    QCOMPARE(sheet->geometry(), pad.contentView->rect());
    // The first row starts selected; tapping either row moves the single selection mark to it.
    QVERIFY(!sheet->selectedZFBImageview->isHidden());
    QVERIFY(sheet->selectedWXImageview->isHidden());
    harness::saveScreenshot(QStringLiteral("paymentpads"), QStringLiteral("points-pay-way"));

    QVERIFY(harness::tapName(QStringLiteral("weixinRow")));
    QVERIFY(sheet->selectedZFBImageview->isHidden());
    QVERIFY(!sheet->selectedWXImageview->isHidden());
    QVERIFY(harness::tapName(QStringLiteral("zfbRow")));
    QVERIFY(!sheet->selectedZFBImageview->isHidden());
    QVERIFY(sheet->selectedWXImageview->isHidden());
    // The pay-with-new row leaves the sheet open.
    QVERIFY(harness::tapName(QStringLiteral("payWithNewRow")));
    QVERIFY(seen(sheet));
    // Back removes the sheet and leaves the card showing.
    QVERIFY(harness::tap(sheet->findChild<QPushButton *>(QStringLiteral("backButton"))));
    QVERIFY(!pad.contentView->findChild<PayWayView *>(QString(), Qt::FindDirectChildrenOnly));
    QVERIFY(seen(pad.contentView));
}

LUMETRA_TEST_MAIN(TestPaymentPads)
#include "tst_paymentpads.moc"
