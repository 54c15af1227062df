#include "base/ini_access.h"
#include "platform/codepage/codepage.h"
#include "platform/vb/vb.h"
#include "support/test_env.h"
#include "support/vb_error.h"

using namespace lm;
using lm::test::vbErrorOf;

namespace
{

class IniAccessTest : public lm::test::TestEnv
{
protected:
    QString file() const { return path(QStringLiteral("HOTEKI.ini")); }
    void store(const QString& body)
    {
        lm::test::writeFile(file(), cp932::encode(QStringLiteral("[印字]\r\n") + body));
    }
    const QString section = QStringLiteral("印字");
};

TEST_F(IniAccessTest, IntegerFallsBackToTheFullWidthKeyOrTheDefault)
{
    struct Case {
        const char* stored;
        const char* key;
        int expected;
    } cases[] = {
        {"(継続)保限1=7\r\n", "(継続)保限1", 7},
        {"(継続)保限１=3\r\n", "(継続)保限1", 3},
        {"", "(継続)保限1", 42},
        {"(継続)保限1=255\r\n(継続)保限１=3\r\n", "(継続)保限1", 3},
        {"(継続)保限１=255\r\n", "(継続)保限1", 255}, // the second read is returned as it is
        {"(新省)保限２=9\r\n", "(新省)保限2", 9},
        {"(継続)事業者／事業場=5\r\n", "(継続)事業者/事業場", 5},
        {"(継続)交付番号１=4\r\n", "(継続)交付番号1", 42}, // another tail: default at once
        {"保限１=4\r\n", "保限1", 42},                     // four characters or fewer: no second key
        {"ﾗｲﾝCPU=255\r\n", "ﾗｲﾝCPU", 42},                  // a stored 255 counts as missing
        {"ﾗｲﾝCPU=-3\r\n", "ﾗｲﾝCPU", -3},
    };
    for (const Case& c : cases) {
        store(QString::fromUtf8(c.stored));
        EXPECT_EQ(IniInt_Get(section, QString::fromUtf8(c.key), 42, file()), c.expected) << c.stored << c.key;
    }
}

TEST_F(IniAccessTest, IntegerOutside16BitsRaisesOverflow)
{
    store(QStringLiteral("a=40000\r\n"));
    EXPECT_EQ(vbErrorOf([&] { IniInt_Get(section, QStringLiteral("a"), 0, file()); }), vb::ErrOverflow);
    EXPECT_EQ(vbErrorOf([&] { IniInt_Get(section, QStringLiteral("missing"), 70000, file()); }),
              vb::ErrOverflow);
}

TEST_F(IniAccessTest, PrintPositionFallsBackToTheFullWidthKey)
{
    store(QStringLiteral("継続3号上下=-1.5\r\n継続２号左右=2\r\n継続3号左右=255\r\n継続2号上下= x \r\n"));
    EXPECT_EQ(IniDblPos_Get(section, QStringLiteral("継続3号上下"), 9.5, file()), -1.5);
    EXPECT_EQ(IniDblPos_Get(section, QStringLiteral("継続2号左右"), 9.5, file()), 2.0);
    EXPECT_EQ(IniDblPos_Get(section, QStringLiteral("継続3号左右"), 9.5, file()), 9.5);
    EXPECT_EQ(IniDblPos_Get(section, QStringLiteral("車検上下"), -0.25, file()), -0.25);
    EXPECT_EQ(vbErrorOf([&] { IniDblPos_Get(section, QStringLiteral("継続2号上下"), 0, file()); }),
              vb::ErrTypeMismatch);
}

TEST_F(IniAccessTest, DoubleRaisesOnTextThatIsNoNumber)
{
    store(QStringLiteral("a= 2.25 \r\nempty=\r\n"));
    EXPECT_EQ(IniDbl_Get(section, QStringLiteral("a"), 0, file()), 2.25);
    EXPECT_EQ(IniDbl_Get(section, QStringLiteral("missing"), 0.1, file()), 0.1);
    EXPECT_EQ(vbErrorOf([&] { IniDbl_Get(section, QStringLiteral("empty"), 1, file()); }),
              vb::ErrTypeMismatch);
}

// A missing key reads as its default, whole or not.
TEST_F(IniAccessTest, AMissingNumberIsItsDefaultExactly)
{
    store(QStringLiteral("a=1\r\n"));
    for (const double def : {0.0, -0.0, 5.0, -7.0, 255.0, 1e14, 999999999999999.0, -999999999999999.0, 1e15,
                             0.1, -2.5, 123456.75, 1e-5}) {
        const double read = IniDbl_Get(section, QStringLiteral("missing"), def, file());
        EXPECT_EQ(read, def) << def;
        EXPECT_EQ(IniDblPos_Get(section, QStringLiteral("missing"), def, file()), def) << def;
    }
}

TEST_F(IniAccessTest, TextKeepsLeadingBlanksOnlyWhenAsked)
{
    const QString longValue(7999, QLatin1Char('x'));
    store(QStringLiteral("empty=\r\nquoted=\"  値  \"\r\nlong=") + longValue + QStringLiteral("\r\n"));
    EXPECT_EQ(IniStr_Get(section, QStringLiteral("missing"), QStringLiteral("NotFound"), file()),
              QStringLiteral("NotFound"));
    EXPECT_EQ(IniStr_Get(section, QStringLiteral("empty"), QStringLiteral("NotFound"), file()), QString());
    EXPECT_EQ(IniStr_Get(section, QStringLiteral("quoted"), QString(), file(), 0), QStringLiteral("値"));
    EXPECT_EQ(IniStr_Get(section, QStringLiteral("quoted"), QString(), file(), 1), QStringLiteral("  値"));
    EXPECT_EQ(IniStr_Get(section, QStringLiteral("long"), QString(), file()), longValue);
}

TEST_F(IniAccessTest, ColonListFillsFromTheFirstIndex)
{
    KeyArray keys(8);
    keys[7] = QStringLiteral("kept");
    ColonList_Split(QStringLiteral("(継続)保限1:(継続)保限2::EM署名:tail"), keys, 3);
    EXPECT_EQ(keys.toList(), (QStringList{"", "", "", "(継続)保限1", "(継続)保限2", "", "EM署名", "kept"}));
    EXPECT_EQ(vbErrorOf([&] { ColonList_Split(QStringLiteral("no colon"), keys, 0); }), vb::ErrInvalidCall);
    EXPECT_EQ(vbErrorOf([&] { ColonList_Split(QStringLiteral("a:b:"), keys, 7); }), ErrSubscript);
}

} // namespace
