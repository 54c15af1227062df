// The record book's certificate column printed from the certificate screen: the number by bureau, the
// limited certificate's item, the fill run alone, the final application date and the end of the document.

#include "certificate/issue/number_items.h"
#include "recordbook/book_fixture.h"
#include "settings/prtinit_keys.h"

namespace lm::test
{
namespace
{

using namespace certificate;

// Runs Hoteki_PrintNumberItems against a small layout written to a temporary folder and reads back
// the text recorded at each layout item. SetUp puts the print switches, bureau, date and check box
// into one known state. Each test then changes the shared settings or the snapshot between two
// prints and checks which items are filled and which stay empty.
class IssueNumberItemsTest : public BookFixture
{
protected:
    void SetUp() override
    {
        BookFixture::SetUp();
        settings::paths().PosDir = tmp.path();
        writeLayout(QStringLiteral("book"), QStringLiteral("保安基準適合証№,10,10,10\r\n"
                                                           "保安基準適合証№(限定),10,10,20\r\n"
                                                           "保安基準適合証№(限定--),10,10,30\r\n"
                                                           "標章交付(有),10,60,10\r\n"
                                                           "標章交付(無),10,70,10\r\n"
                                                           "最終検査申請日,10,10,40\r\n"));
        settings::PrtIniSettings& p = settings::prtIni();
        // The key list must be in place before the first set(), which finds a value's slot by the
        // key's position in it.
        p.PrtIniKey2 = settings::prtinit::kPrtIniKey2List.split(u':', Qt::SkipEmptyParts);
        p.cond2 = settings::SectionValues(69);
        set(QStringLiteral("記録簿保適交付№印字"), 1);
        set(QStringLiteral("記録簿最終検査申請日"), 1);
        settings::sysIni().key.I[settings::sysinit::kKankatsu] = 4;
        snap.f.imDate1[7].Value = QDate(2023, 4, 1);
        // The final application date needs this box as well as its switch and a date; with the box
        // at 0 the item stays empty.
        snap.f.SSCheck1[1].Value = 1;
        open(QStringLiteral("book"));
    }
    void set(const QString& key, int value)
    {
        // A key missing from the list gives index -1, so only listed names may be passed.
        settings::PrtIniSettings& p = settings::prtIni();
        p.cond2.I[p.PrtIniKey2.indexOf(key)] = value;
    }
    void print()
    {
        // Drops the document of an earlier print, because a test's second print expects items
        // empty that its first one filled.
        rec.abortDoc();
        ASSERT_TRUE(Hoteki_PrintNumberItems(snap, QStringLiteral("123")));
    }
    HotekiSnapshot snap;
};

TEST_F(IssueNumberItemsTest, NumberByBureauWithTheDate)
{
    print();
    EXPECT_EQ(textAt(QStringLiteral("保安基準適合証№")), QStringLiteral("１２３"));
    EXPECT_EQ(textAt(QStringLiteral("標章交付(無)")), QStringLiteral("○"));
    // An ordinary certificate puts the fill run where a limited number would stand.
    EXPECT_FALSE(textAt(QStringLiteral("保安基準適合証№(限定--)")).isEmpty());
    EXPECT_EQ(textAt(QStringLiteral("最終検査申請日")), QStringLiteral("最終検査申請日 令和5年4月1日"));
    EXPECT_EQ(rec.endedCount(), 1);

    // Bureau 0 pads the number to five digits, so 123 becomes 00123, while bureau 4 above prints
    // it as it is.
    settings::sysIni().key.I[settings::sysinit::kKankatsu] = 0;
    snap.s.StickerPrinted = kTrue;
    print();
    EXPECT_EQ(textAt(QStringLiteral("保安基準適合証№")), QStringLiteral("００１２３"));
    EXPECT_EQ(textAt(QStringLiteral("標章交付(有)")), QStringLiteral("○"));
}

TEST_F(IssueNumberItemsTest, LimitedCertificateAndTheFillRunAlone)
{
    snap.s.CertKind = kGentei;
    snap.f.SSCheck1[1].Value = 0; // the final application date does not apply
    print();
    EXPECT_EQ(textAt(QStringLiteral("保安基準適合証№(限定)")), QStringLiteral("１２３"));
    EXPECT_TRUE(textAt(QStringLiteral("保安基準適合証№(限定--)")).isEmpty());
    EXPECT_TRUE(textAt(QStringLiteral("最終検査申請日")).isEmpty());

    set(QStringLiteral("記録簿保適交付№印字"), 0);
    set(QStringLiteral("記録簿限定保適横線印字"), 1);
    // With the number switched off, the fill run's own switch still prints it, even for a limited
    // certificate.
    print();
    EXPECT_TRUE(textAt(QStringLiteral("保安基準適合証№(限定)")).isEmpty());
    EXPECT_FALSE(textAt(QStringLiteral("保安基準適合証№(限定--)")).isEmpty());
}

} // namespace
} // namespace lm::test
