// The kind picked in 区分 is the kind the certificate is stored, counted and printed as: a 構造変更
// certificate goes to F保険 as 継中構区分 6 and into the 構変 column of the monthly count, not as 継続.

#include "certificate/issue/issue_store.h"
#include "certificate/issue_fixture.h"
#include "certificate/screen/entry_rules.h"
#include "certificate/screen/kind_state.h"
#include "store/hoken_table.h"

namespace lm::test
{
namespace
{

using namespace certificate;

class ScreenCertKindTest : public IssueTest
{
protected:
    // The plated vehicle's kinds in 区分, `item` picked by the user.
    void pick(int item)
    {
        ComboField& kinds = snap.f.CSComboBox1[0];
        kinds.Items = {QStringLiteral("継続検査"), QStringLiteral("限定保安基準適合証"),
                       QStringLiteral("構造変更検査")};
        kinds.ListIndex = item;
        CSComboBox1_Click(snap, HotekiSettings_Load(), 0);
    }
};

TEST_F(ScreenCertKindTest, AStructureChangeIsStoredAndCountedInItsColumn)
{
    snap.s.FirstActivate = false;
    pick(2);
    ASSERT_EQ(snap.s.AppKind, kKozoHenko);
    ASSERT_EQ(snap.s.CertKind, kKozoHenko);
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 2));
    EXPECT_EQ(storedInsurance().継中構区分, 6);
    ASSERT_EQ(Hoteki_MarkIssued(snap), MarkResult::Marked);
    EXPECT_EQ(monthCount(0, 2), 1); // 構変
    EXPECT_EQ(monthCount(0, 0), 0); // not 継続
    EXPECT_EQ(monthCount(0, 3), 0) << "no sticker for a structure change";
}

TEST_F(ScreenCertKindTest, PickingAnotherKindBackMovesTheCertificateKindWithIt)
{
    snap.s.FirstActivate = false;
    pick(1);
    EXPECT_EQ(snap.s.CertKind, kGentei);
    pick(0);
    EXPECT_EQ(snap.s.CertKind, kKeizoku);
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 2));
    EXPECT_EQ(storedInsurance().継中構区分, 0);
}

} // namespace
} // namespace lm::test
