#include "base/era_dates.h"

#include "base/base_options.h"
#include "platform/codepage/codepage.h"
#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "support/qstring_printer.h"
#include "support/test_env.h"

using namespace lm;

namespace
{

class EraDatesTest : public test::TestEnv
{
protected:
    void TearDown() override
    {
        baseOptions().reset();
        test::TestEnv::TearDown();
    }
    void setClock(const QDate& d) { env::setNow(QDateTime(d, QTime(9, 0))); }
};

TEST_F(EraDatesTest, EraFollowsTheDateWhateverTheClock)
{
    for (const QDate& clock : {QDate(2018, 1, 1), QDate(2019, 4, 30), QDate(2024, 6, 3)}) {
        setClock(clock);
        EXPECT_EQ(Wareki_Format(QDate(2019, 4, 30), QStringLiteral("ggg")), QStringLiteral("平成"))
            << clock.year();
        EXPECT_EQ(Wareki_Format(QDate(2019, 5, 1), QStringLiteral("ggg")), QStringLiteral("令和"))
            << clock.year();
        EXPECT_EQ(ImDate_Format(QVariant(QDate(2019, 5, 1)), QStringLiteral("gggee年mm月dd日")),
                  QStringLiteral("令和01年05月01日"))
            << clock.year();
    }
}

TEST_F(EraDatesTest, EraYearParts)
{
    struct Case {
        QDate d;
        const char* part;
        const char* out;
    };
    for (const Case& c : {Case{QDate(2019, 12, 31), "ee", "01"},
                          {QDate(2020, 1, 1), "ee", "02"},
                          {QDate(2020, 1, 1), "e", "2"},
                          {QDate(2019, 4, 30), "ee", "31"},
                          {QDate(1989, 1, 7), "gggee", "昭和64"},
                          {QDate(1989, 1, 8), "g", "H"},
                          {QDate(1926, 12, 25), "gg", "昭"},
                          {QDate(1912, 7, 30), "ggge年", "大正1年"}}) {
        EXPECT_EQ(Wareki_Format(c.d, QString::fromUtf8(c.part)), QString::fromUtf8(c.out)) << c.part;
    }
}

TEST_F(EraDatesTest, ScreenPatterns)
{
    const QVariant v(QDate(2024, 6, 3));
    struct Case {
        const char* pattern;
        const char* out;
    };
    for (const Case& c : {Case{"gggee年mm月dd日", "令和06年06月03日"},
                          {"ggg ee年mm月dd日", "令和 06年06月03日"},
                          {"g ee年mm月", "R 06年06月"},
                          {"ggge年m月d日", "令和6年6月3日"},
                          {"e年m月d日", "6年6月3日"},
                          {"gggee年", "令和06年"},
                          {"yyyy年 mm月", "2024年 06月"},
                          {"yyyy年mm月dd日", "2024年06月03日"}}) {
        EXPECT_EQ(ImDate_Format(v, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.out)) << c.pattern;
    }
    EXPECT_EQ(ImDate_Format(QVariant(), QStringLiteral("gggee年")), QString());
    EXPECT_EQ(ImDate_Format(QVariant(vb::toSerial(QDate(2019, 5, 1))), QStringLiteral("gee")),
              QStringLiteral("R01"));
    EXPECT_EQ(ImDate_Format(QVariant(QStringLiteral("H31.04.30")), QStringLiteral("yyyy/mm/dd")),
              QStringLiteral("2019/04/30"));
}

TEST_F(EraDatesTest, ParsesEraAndWesternTexts)
{
    struct Case {
        const char* text;
        QDate date;
    };
    for (const Case& c : {Case{"令和 01年05月01日", QDate(2019, 5, 1)},
                          {"R01.05.01", QDate(2019, 5, 1)},
                          {"r1/5/1", QDate(2019, 5, 1)},
                          {"H31/04/30", QDate(2019, 4, 30)},
                          {"平成31年4月30日", QDate(2019, 4, 30)},
                          {"令和元年5月1日", QDate(2019, 5, 1)},
                          {"Ｓ６４．０１．０７", QDate(1989, 1, 7)},
                          {"昭64-1-7", QDate(1989, 1, 7)},
                          {"H31.05.01", QDate(2019, 5, 1)},
                          {"R06年06月", QDate(2024, 6, 1)},
                          {"R060401", QDate(2024, 4, 1)},
                          {"H2804", QDate(2016, 4, 1)},
                          {"RH2804", QDate(2016, 4, 1)},
                          {"R S64.01.07", QDate(1989, 1, 7)},
                          {"平成310430", QDate(2019, 4, 30)},
                          {" 2019/05/01 ", QDate(2019, 5, 1)},
                          {"2024年6月3日", QDate(2024, 6, 3)}}) {
        const QVariant v = ImDate_ParseEra(QString::fromUtf8(c.text));
        ASSERT_FALSE(v.isNull()) << c.text;
        EXPECT_EQ(v.toDate(), c.date) << c.text;
    }
    for (const char* bad : {"", "R", "R01", "R01.04.30", "H31.02.30", "X01.01.01", "R00.05.01", "abc",
                            "10:30", "令和", "R010430", "R06041", "R0604011"})
        EXPECT_TRUE(ImDate_ParseEra(QString::fromUtf8(bad)).isNull()) << bad;
}

TEST_F(EraDatesTest, ParsingDoesNotDependOnTheClock)
{
    setClock(QDate(2018, 12, 1));
    EXPECT_EQ(ImDate_ParseEra(QStringLiteral("令和 01年05月01日")).toDate(), QDate(2019, 5, 1));
    EXPECT_EQ(ImDate_TextNormalize(QStringLiteral("r1.5.1"), QStringLiteral("ggg ee年mm月dd日")),
              QStringLiteral("令和 01年05月01日"));
    EXPECT_EQ(ImDate_TextNormalize(QStringLiteral("2019/4/30"), QStringLiteral("gee.mm.dd")),
              QStringLiteral("H31.04.30"));
    EXPECT_EQ(ImDate_TextNormalize(QStringLiteral("not a date"), QStringLiteral("gee")), QString());
}

TEST_F(EraDatesTest, EraTextFollowsThePrintSettings)
{
    EraPrint print;
    print.EraText_Set(QDate(1980, 1, 1));
    EXPECT_EQ(print.EraText, QStringLiteral("S"));
    print.EraText_Set(QDate(1920, 1, 1));
    EXPECT_EQ(print.EraText, QString()) << "大正 has no print text";
    baseOptions().EraPrintMode = 1;
    print.EraText_Set(QDate(1980, 1, 1));
    EXPECT_EQ(print.EraText, QStringLiteral("昭和"));
    print.EraText_SetHoteki(QDate(2019, 5, 1));
    EXPECT_EQ(print.EraText, QStringLiteral("R")) << "the certificate has its own setting";
    baseOptions().HotekiEraPrintMode = 1;
    print.EraText_SetHoteki(QDate(2019, 4, 30));
    EXPECT_EQ(print.EraText, QStringLiteral("平成"));
}

TEST_F(EraDatesTest, KanaKeysBecomeTheLettersAndDigitsOfTheirKeys)
{
    struct Case {
        const char* kana;
        char latin;
    };
    for (const Case& c : {Case{"ｸ", 'H'},
                          {"ﾄ", 'S'},
                          {"ｶ", 'T'},
                          {"ﾜ", '0'},
                          {"ｦ", '0'},
                          {"ﾇ", '1'},
                          {"ﾌ", '2'},
                          {"ｱ", '3'},
                          {"ｧ", '3'},
                          {"ｩ", '4'},
                          {"ｴ", '5'},
                          {"ｫ", '6'},
                          {"ｬ", '7'},
                          {"ﾕ", '8'},
                          {"ｮ", '9'},
                          {"ｽ", 0},
                          {"A", 0}}) {
        const QChar kana = QString::fromUtf8(c.kana)[0];
        EXPECT_EQ(kanaKeyToLatin(kana), c.latin ? QLatin1Char(c.latin) : kana) << c.kana;
    }
    int16_t key = int16_t(cp932::charCode(QChar(u'ｸ')));
    ASSERT_EQ(key, 0xB8);
    KanaKey_ToLatin(key);
    EXPECT_EQ(key, 'H');
    int16_t other = int16_t(cp932::charCode(QChar(u'ｽ')));
    KanaKey_ToLatin(other);
    EXPECT_EQ(other, 0xBD);
}

} // namespace
