// Colours from hexadecimal text, the palette, the splitting of contact-phone fields and what is dialled of one.
#include "common/FlatColors.h"
#include "common/Palette.h"
#include "common/PhoneCall.h"
#include "harness/TestMain.h"

// The free helpers are checked mostly table-driven, with rows that differ only in their input
// text.
class TestSharedHelpers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void colorWithHexCode_data();
    void colorWithHexCode();
    void paletteIsOpaque();
    void styleSheetNamesColours();
    void phoneNumbers_data();
    void phoneNumbers();
    void dialTextOf_data();
    void dialTextOf();
};

// The rows pin the parse down. Every '#' anywhere is removed first. Three or six characters that
// are all hex read as opaque RGB, with three digits doubled. Any other text reads its leading hex
// digits as one 0xRRGGBBAA number.
void TestSharedHelpers::colorWithHexCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("#fff") << "#fff" << QColor(255, 255, 255, 255);
    QTest::newRow("fff") << "fff" << QColor(255, 255, 255, 255);
    QTest::newRow("#67a9eb") << "#67a9eb" << QColor(103, 169, 235, 255);
    QTest::newRow("upper case") << "#FE8523" << QColor(0xfe, 0x85, 0x23, 255);
    QTest::newRow("#00000080: half-opaque black") << "#00000080" << QColor(0, 0, 0, 128);
    QTest::newRow("every # removed") << "#6#7a9eb#" << QColor(103, 169, 235, 255);
    QTest::newRow("#abc doubled") << "#abc" << QColor(0xaa, 0xbb, 0xcc, 255);
    // 1234 is 0x00001234, which gives red 0, green 0, blue 0x12 and alpha 0x34.
    QTest::newRow("four digits right-aligned") << "1234" << QColor(0, 0, 0x12, 0x34);
    QTest::newRow("one digit") << "f" << QColor(0, 0, 0, 0x0f);
    QTest::newRow("stops at first non-hex") << "12zz" << QColor(0, 0, 0, 0x12);
    // Six characters count as RGB only when all six are hex. ccccxx reads 0xcccc, giving blue 0xcc
    // and alpha 0xcc.
    QTest::newRow("six with a non-hex tail") << "#ccccxx" << QColor(0, 0, 0xcc, 0xcc);
    // With the space the text is seven characters, so 0x67a9eb reads as RRGGBBAA: green 0x67, blue
    // 0xa9, alpha 0xeb.
    QTest::newRow("trailing space: seven characters") << "#67a9eb " << QColor(0, 0x67, 0xa9, 0xeb);
    // A value beyond 32 bits gives every channel 255.
    QTest::newRow("too large for 32 bits") << "123456789" << QColor(255, 255, 255, 255);
    QTest::newRow("no hex digit") << "#zz" << QColor(0, 0, 0, 0);
    QTest::newRow("empty") << "" << QColor(0, 0, 0, 0);
    // Reading stops at the first character, so the value is zero, as in the rows above.
    QTest::newRow("full-width digits are no hex") << "０ff" << QColor(0, 0, 0, 0);
}

void TestSharedHelpers::colorWithHexCode()
{
    QFETCH(QString, text);
    QFETCH(QColor, expected);
    // The :: picks the free function over this slot of the same name.
    QCOMPARE(::colorWithHexCode(text), expected);
}

void TestSharedHelpers::paletteIsOpaque()
{
    // A QColor built from three channels has alpha 255, so these comparisons also check the
    // colours are opaque.
    QCOMPARE(flatTurquoiseColor(), QColor(0x1a, 0xbc, 0x9c));
    QCOMPARE(flatMidNightColor(), QColor(0x2c, 0x3e, 0x50));
    QCOMPARE(flatAsbestosColor(), QColor(0x7f, 0x8c, 0x8d));
    QCOMPARE(flatAsbestosColor().alpha(), 255);
}

void TestSharedHelpers::styleSheetNamesColours()
{
    // palette::styleSheet replaces each {name} with that palette colour's #rrggbb text.
    QCOMPARE(palette::styleSheet(QStringLiteral("QPushButton { color: {blue}; background: {pageGrey}; }")),
             QStringLiteral("QPushButton { color: #67a9eb; background: #f2f2f2; }"));
    // An unknown name and a %1 are both left as they are.
    QCOMPARE(palette::styleSheet(QStringLiteral("border: 1px solid {ruleGrey}; color: {unknown} %1")),
             QStringLiteral("border: 1px solid #e5e5e5; color: {unknown} %1"));
    QCOMPARE(palette::moneyOrange(), QColor(0xfe, 0x85, 0x23));
    QCOMPARE(palette::styleSheet(QStringLiteral("{rowText} {mutedGrey} {sortBlue} {pointsRed}")),
             QStringLiteral("#333333 #808080 #3f94e4 #fa4a4a"));
}

// The field splits on '/' and spaces are dropped. A part with a dash sets the area code, the text
// before the dash, for later parts. A later part without a dash gets that code prefixed if it is
// at most ten characters long.
void TestSharedHelpers::phoneNumbers_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("landline then bare number gets its area code")
        << "0571-88886666/87654321" << QStringList{"0571-88886666", "0571-87654321"};
    QTest::newRow("mobile then landline: both unchanged")
        << "13912345678/0571-88886666" << QStringList{"13912345678", "0571-88886666"};
    QTest::newRow("one bare number") << "87654321" << QStringList{"87654321"};
    QTest::newRow("space inside a landline removed") << "0571-8888 6666" << QStringList{"0571-88886666"};
    // Empty text gives one empty entry, not an empty list.
    QTest::newRow("empty text") << "" << QStringList{""};
    QTest::newRow("area code carried over two parts")
        << "021-66667777/12345678/1234567" << QStringList{"021-66667777", "021-12345678", "021-1234567"};
    QTest::newRow("later area code replaces the earlier")
        << "021-66667777/0571-88886666/12345678" << QStringList{"021-66667777", "0571-88886666", "0571-12345678"};
    // 1234567890 has ten characters and is prefixed; 12345678901 has eleven and is left as it is.
    QTest::newRow("ten characters get the prefix, eleven do not")
        << "010-12345678/1234567890/12345678901" << QStringList{"010-12345678", "010-1234567890", "12345678901"};
    QTest::newRow("mobile after a landline is not prefixed")
        << "0571-88886666/13912345678" << QStringList{"0571-88886666", "13912345678"};
    QTest::newRow("spaces removed before counting")
        << "0571-88886666/8765 4321 " << QStringList{"0571-88886666", "0571-87654321"};
    QTest::newRow("empty part after an area code") << "0571-88886666/" << QStringList{"0571-88886666", "0571-"};
    // The dash at the start makes an empty area code, so 1234 is not prefixed.
    QTest::newRow("leading dash gives no area code") << "-88886666/1234" << QStringList{"-88886666", "1234"};
    QTest::newRow("short part with its own area code keeps it") << "010-1234" << QStringList{"010-1234"};
    QTest::newRow("short landline after another keeps its own code")
        << "021-66667777/0571-5678/1234" << QStringList{"021-66667777", "0571-5678", "0571-1234"};
}

void TestSharedHelpers::phoneNumbers()
{
    QFETCH(QString, field);
    QFETCH(QStringList, numbers);
    QCOMPARE(returnArrayWithPhoneNumbers(field), numbers);
}

// Only the first number of the field is dialled, with its blanks removed. Any extension marker (转,
// ext, EXT., x or 分机) after it becomes ";ext=" with the digits that follow.
void TestSharedHelpers::dialTextOf_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("dialled");
    QTest::newRow("extension 转: the tel: extension, not digits glued on") << "025-8447 1902 转8"
                                                                           << "025-84471902;ext=8";
    QTest::newRow("extension ext with blanks") << "0571-8888 6666 ext 12"
                                               << "0571-88886666;ext=12";
    QTest::newRow("extension EXT. in capitals") << "0571-88886666 EXT.205"
                                                << "0571-88886666;ext=205";
    QTest::newRow("extension x") << "0571-88886666x3"
                                 << "0571-88886666;ext=3";
    QTest::newRow("extension 分机") << "0571-88886666 分机 205"
                                    << "0571-88886666;ext=205";
    QTest::newRow("two numbers by /: the first") << "0571-1/0571-2"
                                                 << "0571-1";
    QTest::newRow("two numbers by a comma") << "0571-86021234,13912345678"
                                            << "0571-86021234";
    QTest::newRow("two numbers by a full-width comma") << "0571-86021234，13912345678"
                                                       << "0571-86021234";
    QTest::newRow("two numbers by 、") << "13912345678、13812345678"
                                       << "13912345678";
    // The rows fix where blank-separated groups stop joining: an eleven-digit mobile, a ten-digit
    // landline, or a lone eight-digit group each end the first number.
    QTest::newRow("two mobiles by blanks, each in groups") << "138 1234 5678 139 1234 5678"
                                                           << "13812345678";
    QTest::newRow("two local numbers by a blank") << "88886666 87654321"
                                                  << "88886666";
    QTest::newRow("landline in groups") << "0571 8888 6666"
                                        << "057188886666";
    QTest::newRow("ten-digit landline in groups, then a mobile") << "0351 765 432 13912345678"
                                                                 << "0351765432";
    QTest::newRow("service number in groups") << "400 820 8820"
                                              << "4008208820";
    // Brackets are dropped, but a dash inside the number stays.
    QTest::newRow("brackets around the area code") << "(0571) 8888-6666"
                                                   << "05718888-6666";
    // The extension follows the second number, so it is dropped along with it.
    QTest::newRow("an extension after a second number is not the first's") << "88886666 87654321 转8"
                                                                           << "88886666";
    QTest::newRow("empty") << ""
                           << "";
    // Text with no digits dials nothing.
    QTest::newRow("no number") << "电话"
                               << "";
}

void TestSharedHelpers::dialTextOf()
{
    QFETCH(QString, field);
    QFETCH(QString, dialled);
    // The :: again picks the free function over the slot of the same name.
    QCOMPARE(::dialTextOf(field), dialled);
}

LUMETRA_TEST_MAIN(TestSharedHelpers)
#include "tst_sharedhelpers.moc"
