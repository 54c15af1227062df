// Address codes of the OCR sheets from the sample address master, and the 丁目 split.
#include "print/ocr_address.h"
#include "print_fixture.h"
#include "settings/sysinit_keys.h"
#include "store/address_master.h"
#include "store/job_db.h"
#include "store/master_samples.h"

#include <QDir>

namespace lm::test
{
namespace
{

using namespace print;

// Checks how a house number is split into 丁目 and lot number, and how an address is turned into a
// code with the help of a sample address master. The split is a plain function test. The lookups
// need the fixture, which fills a database directory and sets up the shared store state and
// settings before each test. A lookup returns the code as far as the levels were found, leaves the
// remaining number in rest and reports a missing level through the prompter.
struct ChomeCase {
    const char16_t* number;
    const char16_t* chome;
    const char16_t* lot;
};

TEST(OcrSplitChome, ChomeAndLotNumber)
{
    // One hyphen is not enough for a 丁目: 12-3-4 splits into 12 and 3-4, but 123-4 stays whole. 番
    // becomes a hyphen even before a typed one, which gives 2--3.
    const ChomeCase cases[] = {
        {u"1丁目2番地3号", u"1 ", u"2-3"}, {u"12-3-4", u"12", u"3-4"}, {u"123-4", u"  ", u"123-4"},
        {u"1丁目2番-3", u"1 ", u"2--3"},   {u"ﾋﾞﾙ5", u"  ", u"ﾋﾞﾙ5"},  {u"", u"  ", u""},
    };
    for (const ChomeCase& c : cases) {
        // Starts with a wrong value, so a case without 丁目 passes only if the function really
        // writes the two blanks.
        QString chome = QStringLiteral("x"), lot;
        Ocr_SplitChome(QString::fromUtf16(c.number), 22, chome, lot);
        EXPECT_EQ(chome, QString::fromUtf16(c.chome)) << QString::fromUtf16(c.number).toStdString();
        EXPECT_EQ(lot, QString::fromUtf16(c.lot).leftJustified(22))
            << QString::fromUtf16(c.number).toStdString();
    }
}

class OcrAddressTest : public PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        storeState().reset();
        storeState().DataBaseDir = path(QStringLiteral("db"));
        QDir().mkpath(storeState().DataBaseDir);
        MasterSamples_FillAddresses(storeState().DataBaseDir);
        settings::sysIni().SysIniKey = settings::splitKeys(settings::sysinit::kSysIniKeyList);
        // The values must be sized to the key list before setDigits writes into them by the key's
        // position.
        settings::sysIni().key = settings::SectionValues(int(settings::sysIni().SysIniKey.size()));
        setDigits(3);
    }
    void TearDown() override
    {
        // The store state is shared between tests, so it is reset here to keep this test's
        // directory from reaching the next one.
        storeState().reset();
        PrintFixture::TearDown();
    }
    void setDigits(int d)
    {
        settings::sysIni().key.I[settings::sysIni().SysIniKey.indexOf(QStringLiteral("市区郡コード桁数"))] =
            d;
    }
    QString lookup(QString address, const QString& field = QStringLiteral("所有者"), int cityForm = 0)
    {
        AddressRec rec;
        return Ocr_AddressToCode(address, field, rec, cityForm, rest);
    }
    QString rest;
};

TEST_F(OcrAddressTest, AddressGivesItsCodeAndTheNumberAfterTheTown)
{
    // The code is 13 for the prefecture, 101 for the city and 0002 for the town, padded with
    // blanks to twelve characters. The number after the town comes back in half-width digits.
    EXPECT_EQ(lookup(QStringLiteral("東京都千代田区大手町１丁目２番３号")), QStringLiteral("131010002   "));
    EXPECT_EQ(rest, QStringLiteral("1丁目2番3号"));
    EXPECT_EQ(lookup(QStringLiteral("東京都")), QStringLiteral("13"));
    // The number left by the lookup before must be cleared when nothing follows the prefecture.
    EXPECT_TRUE(rest.isEmpty());
    EXPECT_EQ(lookup(QStringLiteral("東京都千代田区大手町1-2"), QStringLiteral("使用本拠地")),
              QStringLiteral("13"));
    EXPECT_EQ(lookup(QStringLiteral("東京都千代田区")), QStringLiteral("13101"));
    EXPECT_TRUE(prompter.asked.isEmpty());
    setDigits(2);
    // With two digits the city 101 shrinks to 01. Form 2 fills the third place with a zero, form 1
    // with a blank.
    EXPECT_EQ(lookup(QStringLiteral("東京都千代田区"), QStringLiteral("所有者"), 2), QStringLiteral("13001"));
    EXPECT_EQ(lookup(QStringLiteral("東京都千代田区"), QStringLiteral("所有者"), 1), QStringLiteral("13 01"));
}

TEST_F(OcrAddressTest, EachMissingLevelIsReportedWithWhatWasFound)
{
    // The four lookups fail one level further each time, so the result grows from nothing to 13
    // and then to 13101.
    EXPECT_EQ(lookup(QStringLiteral("千代田区大手町1")), QString());
    EXPECT_EQ(prompter.last().text, QStringLiteral("都道府県を識別できません！"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("所有者住所からコードを検索"));
    EXPECT_EQ(lookup(QStringLiteral("大阪府大阪市北区1")), QString());
    EXPECT_EQ(prompter.last().text, QStringLiteral("住所マスターに都道府県が登録されていません！"));
    EXPECT_EQ(lookup(QStringLiteral("東京都港区芝1"), QStringLiteral("使用者")), QStringLiteral("13"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("住所マスターに市区郡が登録されていません！"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("使用者住所からコードを検索"));
    EXPECT_EQ(lookup(QStringLiteral("東京都千代田区霞が関3-1")), QStringLiteral("13101"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("住所マスターに町村小字が登録されていません！"));
    // The number is still split off when the town is not in the master.
    EXPECT_EQ(rest, QStringLiteral("3-1"));
    EXPECT_EQ(prompter.asked.size(), 4);
}

} // namespace
} // namespace lm::test
