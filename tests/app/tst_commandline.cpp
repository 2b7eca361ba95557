// The app's command line before anything starts: the help, refused arguments (an unknown option, a missing or
// wrong value, a screen smaller than the smallest phone), a start without a display, and the phone and fonts the
// start-up settles whatever the platform's default font.
#include "app/CommandLine.h"
#include "harness/TestMain.h"
#include "kit/views/Screen.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Calls the command-line helpers directly, with argument lists and environments built in memory,
// so no process is started.
class TestCommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void help_data();
    void help();
    void refused_data();
    void refused();
    void display_data();
    void display();
    void startSetsTheDesignFace_data();
    void startSetsTheDesignFace();
    // Rows resize the screen, so each row ends by restoring the harness's phone size.
    void cleanup() { kit::Screen::setSize(harness::phoneSize()); }
};

// A row asks for help when --help or -h appears anywhere in the list, including after another
// option and its value.
void TestCommandLine::help_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("asks");
    QTest::newRow("--help") << QStringList{"lumetra", "--help"} << true;
    QTest::newRow("-h after another option") << QStringList{"lumetra", "--screen", "320x568", "-h"} << true;
    QTest::newRow("none") << QStringList{"lumetra"} << false;
}

void TestCommandLine::help()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, asks);
    QCOMPARE(commandline::asksForHelp(arguments), asks);
    // Whatever the row, the help text must name each of the four options.
    for (const char *option : {"--screen", "--notification", "--open", "--help"})
        QVERIFY2(commandline::helpText().contains(QLatin1String(option)), option);
}

// The rows mark the accepted range: at least 320x568, no wider than 440, with height over width
// between 16:9 and 20:9. For example, 440x782 gives about 1.78 and passes, while 428x600 gives
// 1.40 and is refused.
void TestCommandLine::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("refusal"); // a part of the message, or empty when the arguments are taken
    QTest::newRow("320x568") << QStringList{"lumetra", "--screen", "320x568"} << "";
    QTest::newRow("no option") << QStringList{"lumetra"} << "";
    QTest::newRow("every option") << QStringList{"lumetra", "--screen", "414x736",   "--notification", "n.json",
                                                 "--open",  "points",   "-platform", "offscreen",      "-reverse"}
                                  << "";
    QTest::newRow("abc") << QStringList{"lumetra", "--screen", "abc"} << "--screen";
    QTest::newRow("no value") << QStringList{"lumetra", "--screen"} << "--screen";
    QTest::newRow("one number") << QStringList{"lumetra", "--screen", "414"} << "--screen";
    QTest::newRow("too large") << QStringList{"lumetra", "--screen", "41400x736"} << "--screen";
    QTest::newRow("10x10") << QStringList{"lumetra", "--screen", "10x10"} << "smaller than the smallest phone";
    QTest::newRow("narrower than 320") << QStringList{"lumetra", "--screen", "319x736"} << "smaller";
    QTest::newRow("lower than 568") << QStringList{"lumetra", "--screen", "414x567"} << "smaller";
    QTest::newRow("a tablet") << QStringList{"lumetra", "--screen", "768x1024"} << "wider than the widest phone";
    QTest::newRow("squatter than 16:9") << QStringList{"lumetra", "--screen", "428x600"} << "not a phone's shape";
    QTest::newRow("taller than 20:9") << QStringList{"lumetra", "--screen", "320x720"} << "not a phone's shape";
    QTest::newRow("the widest, 16:9") << QStringList{"lumetra", "--screen", "440x782"} << "";
    QTest::newRow("the narrowest, 20:9") << QStringList{"lumetra", "--screen", "320x711"} << "";
    QTest::newRow("a common tall phone") << QStringList{"lumetra", "--screen", "390x844"} << "";
    // When --screen is given twice, the second value is the one that is checked.
    QTest::newRow("the second of two") << QStringList{"lumetra", "--screen", "414x736", "--screen", "10x10"}
                                       << "smaller";
    QTest::newRow("unknown option") << QStringList{"lumetra", "--bogus"} << "unknown option \"--bogus\"";
    QTest::newRow("unknown after a good one")
        << QStringList{"lumetra", "--open", "wallet", "-bogus"} << "unknown option \"-bogus\"";
    QTest::newRow("a value without its option") << QStringList{"lumetra", "320x568"} << "unexpected argument";
    QTest::newRow("--open foo") << QStringList{"lumetra", "--open", "foo"} << "--open takes wallet or points";
    QTest::newRow("--open without a name") << QStringList{"lumetra", "--open"} << "--open needs a value";
    QTest::newRow("--notification without a file") << QStringList{"lumetra", "--notification"} << "--notification";
    // Qt's own options such as -platform are accepted, but their value is still required.
    QTest::newRow("a Qt option without its value") << QStringList{"lumetra", "-platform"} << "-platform";
}

void TestCommandLine::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, refusal);
    const QString message = commandline::refusedArguments(arguments);
    // An empty refusal means the arguments must be taken, so the message must be empty; otherwise
    // only a part of the message is matched.
    if (refusal.isEmpty())
        QCOMPARE(message, QString());
    else
        QVERIFY2(message.contains(refusal), qPrintable(message));
}

// The display is missing only when none of DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM or a
// -platform argument gives one; a DISPLAY set to nothing counts as missing.
void TestCommandLine::display_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("missing");
    QTest::newRow("nothing") << QStringList{} << QStringList{"lumetra"} << true;
    QTest::newRow("an empty DISPLAY") << QStringList{"DISPLAY="} << QStringList{"lumetra"} << true;
    QTest::newRow("X display") << QStringList{"DISPLAY=:0"} << QStringList{"lumetra"} << false;
    QTest::newRow("Wayland") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << QStringList{"lumetra"} << false;
    QTest::newRow("a platform") << QStringList{"QT_QPA_PLATFORM=vnc"} << QStringList{"lumetra"} << false;
    QTest::newRow("-platform") << QStringList{} << QStringList{"lumetra", "-platform", "offscreen"} << false;
}

void TestCommandLine::display()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QFETCH(bool, missing);
    // The environment is built from nothing, so the real environment of the test run cannot change
    // the outcome.
    QProcessEnvironment environment;
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    const QString message = commandline::missingDisplay(arguments, environment);
    QCOMPARE(!message.isEmpty(), missing);
    if (missing)
        QVERIFY(message.contains(QStringLiteral("scripts/run")));
}

// The rows fit the design's 12 pixels scaled by width over 414 and rounded: 12×320/414 ≈ 9.3 gives
// 9, 12×375/414 ≈ 10.9 gives 11, and 12×428/414 ≈ 12.4 gives 12.
void TestCommandLine::startSetsTheDesignFace_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("textPixels"); // the design's 12 points on that phone
    QTest::newRow("the design's phone") << QStringList{"lumetra"} << QSize(414, 736) << 12;
    QTest::newRow("--screen 320x568") << QStringList{"lumetra", "--screen", "320x568"} << QSize(320, 568) << 9;
    QTest::newRow("--screen 375x667") << QStringList{"lumetra", "--screen", "375x667"} << QSize(375, 667) << 11;
    QTest::newRow("with Qt's options") << QStringList{"lumetra", "-platform", "offscreen", "--screen", "428x926"}
                                       << QSize(428, 926) << 12;
}

// The app's start-up, as main makes it on a desktop whose font is a bold serif of 23 pixels, its letters spread,
// stretched and in small capitals: every widget that sets no font of its own draws the design's plain face at the
// phone's scale.
void TestCommandLine::startSetsTheDesignFace()
{
    QFETCH(QStringList, arguments);
    QFETCH(QSize, screen);
    QFETCH(int, textPixels);
    kit::Screen::setSize(kit::Screen::kDefaultSize); // as a fresh start finds it
    QFont desktop(QStringLiteral("DejaVu Serif"));
    desktop.setPixelSize(23);
    desktop.setStyleName(QStringLiteral("Bold"));
    desktop.setLetterSpacing(QFont::PercentageSpacing, 120);
    desktop.setStretch(QFont::Expanded);
    desktop.setCapitalization(QFont::SmallCaps);
    // Makes this odd desktop font the platform default, which start-up has to override.
    harness::playPlatformFont(desktop);

    // The same start-up step as main, given this row's arguments.
    kit::Screen::configureFromArguments(arguments);

    QCOMPARE(kit::Screen::size(), screen);
    const QFont design = kit::Screen::pixelFont(textPixels);
    QLabel label(QStringLiteral("运单 TS2026"));
    QPushButton button(QStringLiteral("确认运达"));
    QLineEdit field(QStringLiteral("13800000001"));
    // The label, button and field set no font of their own, so each one shows what start-up left
    // as the application font.
    for (const QWidget *widget : std::initializer_list<const QWidget *>{&label, &button, &field}) {
        const QFontInfo drawn(widget->font());
        QCOMPARE(drawn.pixelSize(), textPixels);
        QCOMPARE(drawn.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(drawn.styleName(), QFontInfo(design).styleName());
        // Comparing the whole font also covers spacing, stretch and small capitals, which the
        // size, family and style checks above do not reach.
        QVERIFY2(widget->font() == design, qPrintable(widget->font().toString()));
    }
}

LUMETRA_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
