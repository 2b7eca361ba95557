// The app's command line before anything starts: the help, refused arguments (an unknown option, a missing or
// wrong value, a screen smaller than the smallest phone), and a start without a display.
#include "app/CommandLine.h"
#include "harness/TestMain.h"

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
    QTest::newRow("the second of two") << QStringList{"lumetra", "--screen", "414x736", "--screen", "10x10"}
                                       << "smaller";
    QTest::newRow("unknown option") << QStringList{"lumetra", "--bogus"} << "unknown option \"--bogus\"";
    QTest::newRow("unknown after a good one")
        << QStringList{"lumetra", "--open", "wallet", "-bogus"} << "unknown option \"-bogus\"";
    QTest::newRow("a value without its option") << QStringList{"lumetra", "320x568"} << "unexpected argument";
    QTest::newRow("--open foo") << QStringList{"lumetra", "--open", "foo"} << "--open takes wallet or points";
    QTest::newRow("--open without a name") << QStringList{"lumetra", "--open"} << "--open needs a value";
    QTest::newRow("--notification without a file") << QStringList{"lumetra", "--notification"} << "--notification";
    QTest::newRow("a Qt option without its value") << QStringList{"lumetra", "-platform"} << "-platform";
}

void TestCommandLine::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, refusal);
    const QString message = commandline::refusedArguments(arguments);
    if (refusal.isEmpty())
        QCOMPARE(message, QString());
    else
        QVERIFY2(message.contains(refusal), qPrintable(message));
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
