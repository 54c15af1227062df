// The conformity-certificate number line: number format by bureau, the limited item without the strike,
// the mark-issue circle.

#include "recordbook/book_fixture.h"
#include "recordbook/certificate_line.h"

#include <gtest/gtest.h>

using namespace lm;
using namespace lm::recordbook;
using lm::test::BookFixture;
using lm::test::Printed;

namespace
{

// Prints the certificate line with Print_HotekiNo and reads the recorded text back at each layout
// item. SetUp writes a layout with both number items, the strike and the two circles, opens it and
// sets issue number 42; the tests then change ctx and print again.
class CertificateLine : public BookFixture
{
protected:
    void SetUp() override
    {
        BookFixture::SetUp();
        settings::paths().PosDir = tmp.path();
        writeLayout(QStringLiteral("cert"), QStringLiteral("保安基準適合証№,10,10,10\r\n"
                                                           "保安基準適合証№(限定),10,10,20\r\n"
                                                           "保安基準適合証№(限定--),10,10,30\r\n"
                                                           "標章交付(有),10,60,10\r\n"
                                                           "標章交付(無),10,70,10\r\n"));
        open(QStringLiteral("cert"));
        ctx.LastIssueNo = 42;
    }
};

TEST_F(CertificateLine, TheNumberIsZeroPaddedOnlyForBureau0AndNeverCut)
{
    // Bureau 0 pads to six full-width digits, so 42 becomes ０００４２ with one more zero in front;
    // seven digits stay whole.
    EXPECT_EQ(issueNumberText(42, 0), QStringLiteral("０００４２"));
    EXPECT_EQ(issueNumberText(42, 3), QStringLiteral("４２"));
    EXPECT_EQ(issueNumberText(42, -1), QStringLiteral("４２"));
    EXPECT_EQ(issueNumberText(1234567, 0), QStringLiteral("１２３４５６７"));
}

TEST_F(CertificateLine, APlainCertificateStrikesTheLimitedLabelAndALimitedOneDoesNot)
{
    ctx.settings.JurisdictionBureau = 0;
    Print_HotekiNo(ctx);
    EXPECT_EQ(textAt(QStringLiteral("保安基準適合証№")), QStringLiteral("０００４２"));
    EXPECT_EQ(textAt(QStringLiteral("標章交付(無)")), QStringLiteral("○"));
    EXPECT_FALSE(textAt(QStringLiteral("保安基準適合証№(限定--)")).isEmpty());

    // Drops the texts recorded so far, so the empty results below belong to the second print.
    rec.abortDoc();
    // This value moves the number to the limited item, and MarkIssued moves the circle from (無) to
    // (有).
    ctx.HokenKeiChuKo = 5;
    ctx.MarkIssued = true;
    Print_HotekiNo(ctx);
    EXPECT_EQ(textAt(QStringLiteral("保安基準適合証№")), QString());
    EXPECT_EQ(textAt(QStringLiteral("保安基準適合証№(限定)")), QStringLiteral("０００４２"));
    EXPECT_EQ(textAt(QStringLiteral("標章交付(有)")), QStringLiteral("○"));
    EXPECT_EQ(textAt(QStringLiteral("保安基準適合証№(限定--)")), QString());

    // No register entry: nothing at all.
    rec.abortDoc();
    // Number 0 suppresses the circle too, although MarkIssued is still set.
    ctx.LastIssueNo = 0;
    Print_HotekiNo(ctx);
    EXPECT_TRUE(rec.texts().isEmpty());
}

} // namespace
