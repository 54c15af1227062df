// The certificate's store judges what the clerk changed against what the screen showed: a box that shows a
// stored value trimmed and that the clerk left alone keeps what another workstation stored meanwhile.

#include "certificate/issue/issue_store.h"
#include "certificate/screen/kind_state.h"
#include "certificate/screen_fixture.h"

#include "platform/env/env.h"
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

// The issue date is today's and the sticker date the insurance row's when the screen opens: proposals the
// store writes to the vehicle, the visit and the certificate rows. Left alone, each keeps what another
// workstation stored in its column meanwhile; the odometer box shows any stored flag but 0 ticked, and left
// alone writes nothing over another's change.
TEST_F(StoreShownTest, TheDateAndOdometerBoxesLeftAloneKeepWhatAnotherStationStoredInTheRowsTheyWrite)
{
    env::setNow(QDateTime(QDate(2024, 6, 20), QTime(9, 0)));
    addJob();
    setSteps(0x4000000);
    vehicle.適合証交付日 = QDateTime(QDate(2023, 6, 1), QTime());
    vehicle.標章交付日 = QDateTime(QDate(2023, 6, 1), QTime());
    writeVehicle();
    // A flag another program stored as 2.
    exec(dbname::Index, QStringLiteral("F車両"),
         QStringLiteral("UPDATE %T SET ODOメーター交換 = '20000' WHERE 車両ID = ?"),
         {RegNo_Convert(CarA, 1)});
    HokenRec h;
    h.整備依頼者住所 = QStringLiteral("東京都港区4-5-6");
    h.標章発行日 = QDateTime(QDate(2024, 6, 18), QTime());
    writeInsurance(h);
    HotekiRec c;
    c.適合証交付日 = QDateTime(QDate(2023, 6, 1), QTime());
    writeCertificate(c);
    hooks.Odo_Click = [](HotekiSnapshot& snap, int) { OdoCheck_Click(snap); };
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    ASSERT_EQ(f().imDate1[0].Value, QDate(2024, 6, 20)) << "the issue date proposed: today";
    ASSERT_EQ(f().SSCheck2.Value, 1) << "the stored 2 shown ticked";
    // Meanwhile another workstation stores its own dates and clears the odometer flag.
    const QString id = RegNo_Convert(CarA, 1);
    exec(dbname::Index, QStringLiteral("F車両"),
         QStringLiteral(
             "UPDATE %T SET 適合証交付日 = ?, 標章交付日 = ?, ODOメーター交換 = '00000' WHERE 車両ID = ?"),
         {QDateTime(QDate(2024, 6, 19), QTime()), QDateTime(QDate(2024, 6, 19), QTime()), id});
    exec(dbname::Index, QStringLiteral("F保適"),
         QStringLiteral("UPDATE %T SET 適合証交付日 = ? WHERE 車両ID = ?"),
         {QDateTime(QDate(2024, 6, 19), QTime()), id});
    exec(dbname::Index, QStringLiteral("F保険"),
         QStringLiteral("UPDATE %T SET 標章発行日 = ? WHERE 車両ID = ?"),
         {QDateTime(QDate(2024, 6, 19), QTime()), id});
    // The clerk changes the requester's address only and registers.
    snap.f.imText1[12].Text = QStringLiteral("東京都港区7-8-9");
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 0)) << messages().join(u'\n').toStdString();
    int msg = 0;
    SharyoRec v;
    v.車両ID = CarA;
    ASSERT_EQ(Sharyo_Access(ModeRead, v, msg), DbOk);
    HokenRec ins;
    ins.車両ID = CarA;
    ASSERT_EQ(Hoken_Access(ModeRead, ins, msg), DbOk);
    HotekiRec cert;
    cert.車両ID = CarA;
    ASSERT_EQ(Hoteki_Access(ModeRead, cert, msg), DbOk);
    AllDB_Close();
    const QDateTime theirs(QDate(2024, 6, 19), QTime());
    EXPECT_EQ(v.適合証交付日, theirs) << "F車両.適合証交付日";
    EXPECT_EQ(v.標章交付日, theirs) << "F車両.標章交付日";
    EXPECT_EQ(v.ODOメーター交換[1], 0) << "F車両.ODOメーター交換1";
    EXPECT_EQ(cert.適合証交付日, theirs) << "F保適.適合証交付日";
    EXPECT_EQ(ins.標章発行日, theirs) << "F保険.標章発行日";
    EXPECT_EQ(ins.整備依頼者住所, QStringLiteral("東京都港区7-8-9")) << "the clerk's change";
}

// Where nothing changed elsewhere, the proposals are the certificate's: today's issue date is written; a
// box the clerk changed is written over another's change of its column.
TEST_F(StoreShownTest, TheProposedIssueDateIsWrittenWhereTheRowStillHoldsWhatItHeldAtOpening)
{
    env::setNow(QDateTime(QDate(2024, 6, 20), QTime(9, 0)));
    addJob();
    setSteps(0x4000000);
    vehicle.適合証交付日 = QDateTime(QDate(2023, 6, 1), QTime());
    writeVehicle();
    HokenRec h;
    h.標章発行日 = QDateTime(QDate(2024, 6, 18), QTime());
    writeInsurance(h);
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    exec(dbname::Index, QStringLiteral("F保険"),
         QStringLiteral("UPDATE %T SET 標章発行日 = ? WHERE 車両ID = ?"),
         {QDateTime(QDate(2024, 6, 19), QTime()), RegNo_Convert(CarA, 1)});
    snap.f.imDate1[8].Value = QDate(2024, 6, 17);
    ASSERT_TRUE(Hoteki_StoreIssued(snap, 0)) << messages().join(u'\n').toStdString();
    int msg = 0;
    SharyoRec v;
    v.車両ID = CarA;
    ASSERT_EQ(Sharyo_Access(ModeRead, v, msg), DbOk);
    HokenRec ins;
    ins.車両ID = CarA;
    ASSERT_EQ(Hoken_Access(ModeRead, ins, msg), DbOk);
    AllDB_Close();
    EXPECT_EQ(v.適合証交付日, QDateTime(QDate(2024, 6, 20), QTime())) << "the proposal taken";
    EXPECT_EQ(ins.標章発行日, QDateTime(QDate(2024, 6, 17), QTime())) << "the clerk's date";
}

} // namespace
} // namespace lm::certificate
