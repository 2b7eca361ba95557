// The app's command line before anything starts: the help, a refused screen size, and a start without a display.
#include "app/CommandLine.h"
#include "harness/TestMain.h"

class TestCommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void help_data();
    void help();
    void screenSize_data();
    void screenSize();
    void display_data();
    void display();
};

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
    for (const char *option : {"--screen", "--notification", "--open", "--help"})
        QVERIFY2(commandline::helpText().contains(QLatin1String(option)), option);
}

void TestCommandLine::screenSize_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("refused");
    QTest::newRow("320x568") << QStringList{"lumetra", "--screen", "320x568"} << false;
    QTest::newRow("no option") << QStringList{"lumetra"} << false;
    QTest::newRow("abc") << QStringList{"lumetra", "--screen", "abc"} << true;
    QTest::newRow("no value") << QStringList{"lumetra", "--screen"} << true;
    QTest::newRow("one number") << QStringList{"lumetra", "--screen", "414"} << true;
    QTest::newRow("too large") << QStringList{"lumetra", "--screen", "41400x736"} << true;
}

void TestCommandLine::screenSize()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, refused);
    const QString message = commandline::refusedArguments(arguments);
    QCOMPARE(!message.isEmpty(), refused);
    if (refused)
        QVERIFY(message.contains(QStringLiteral("--screen")));
}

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
    QProcessEnvironment environment;
    for (const QString &variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    const QString message = commandline::missingDisplay(arguments, environment);
    QCOMPARE(!message.isEmpty(), missing);
    if (missing)
        QVERIFY(message.contains(QStringLiteral("scripts/run")));
}

LUMETRA_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
