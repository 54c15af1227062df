// The certificate's store judges what the clerk changed against what the screen showed: a box that shows a
// stored value trimmed and that the clerk left alone keeps what another workstation stored meanwhile.

#include "certificate/issue/issue_store.h"
#include "certificate/screen_fixture.h"

#include "store/hoken_table.h"

namespace lm::certificate
{
namespace
{

using test::CarA;

class StoreShownTest : public test::ScreenTest
{
};

TEST_F(StoreShownTest, ARequesterLeftAloneKeepsTheNameAnotherStationStoredOverItsTrimmedForm)
{
    addJob();
    setSteps(0x4000000);
    HokenRec h;
    h.整備依頼者名 = QStringLiteral("  依頼花子 ");
    h.整備依頼者住所 = QStringLiteral("東京都港区4-5-6");
    writeInsurance(h);
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    ASSERT_EQ(f().imText1[11].Text, QStringLiteral("依頼花子")) << "shown trimmed";
    // Meanwhile another workstation stores the requester; the clerk changes the requester's address only.
    exec(dbname::Index, QStringLiteral("F保険"),
         QStringLiteral("UPDATE %T SET 整備依頼者名 = ? WHERE 車両ID = ?"),
         {QStringLiteral("他端末 次郎"), RegNo_Convert(CarA, 1)});
    snap.f.imText1[12].Text = QStringLiteral("東京都港区7-8-9");
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 0)) << messages().join(u'\n').toStdString();
    HokenRec now;
    now.車両ID = CarA;
    int msg = 0;
    ASSERT_EQ(Hoken_Access(ModeRead, now, msg), DbOk);
    AllDB_Close();
    EXPECT_EQ(now.整備依頼者名, QStringLiteral("他端末 次郎"));
    EXPECT_EQ(now.整備依頼者住所, QStringLiteral("東京都港区7-8-9")) << "the clerk's change";
}

} // namespace
} // namespace lm::certificate
