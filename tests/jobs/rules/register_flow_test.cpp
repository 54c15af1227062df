// The register command's records side end to end: a new plate without a model designation registered
// with the first system code, a known plate typed into a new job, a full board and an empty office.

#include "jobs/intake/doit_read.h"
#include "jobs/intake/doit_write.h"
#include "jobs/intake/intake_fixture.h"
#include "jobs/intake/register_flow.h"

#include <gtest/gtest.h>

namespace lm::test::register_flow_test
{
namespace
{

using namespace lm::intake;

// Runs Register_Run against the fixture's databases and judges it by three things: the result it
// returns, the prompts it raised and the rows it left. Kept means nothing was registered but the
// clerk can go on, as after a reload or a missing entry; Failed is the result on a full board.
class RegisterFlowTest : public IntakeTest
{
protected:
    QVariant indexValue(const QString& column)
    {
        // The column name is put into the text because SQL parameters can stand for values only.
        // The arg call fills %1 and leaves %T for cell to replace with the table.
        return cell(dbname::Index, QStringLiteral("Fインデックス"),
                    QStringLiteral("SELECT %1 FROM %T WHERE 車両ID = ?").arg(column),
                    {RegNo_Convert(CarA, 1)});
    }
};

TEST_F(RegisterFlowTest, NewPlateWithoutDesignationRegistersWithTheFirstSystemCode)
{
    DoitSnapshot snap = typedPlate(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                                   QStringLiteral("1234"));
    snap.s.NewInput = kTrue;
    // With no designation typed, the vehicle depends on a system code, which the checks below
    // expect to be 90000 with class 1000.
    ASSERT_TRUE(Doit_Read(1, snap)); // the serial field left
    IntakeCertificate_Type(snap.f);
    const RegisterResult r = Register_Run(snap, Today, false, ExhaustRelation{});
    // The last prompt is read only if one was raised, since a failure without a prompt has none to
    // show.
    ASSERT_EQ(r.registered, Registered::Written)
        << (prompter.asked.isEmpty() ? "" : prompter.last().text.toStdString());
    EXPECT_EQ(snap.s.sharyoRec.型式指定, QStringLiteral("90000"));
    EXPECT_EQ(snap.s.sharyoRec.類別区分, QStringLiteral("1000"));
    EXPECT_EQ(indexValue(QStringLiteral("レコード")).toInt(), 1);
    EXPECT_EQ(indexValue(QStringLiteral("進捗状況1")).toInt(), 0x1);
    // The whole value is compared, not masked, so a further step bit set by the registration would
    // fail here too.
    EXPECT_EQ(indexValue(QStringLiteral("進捗状況2")).toInt(), 0x11);
    EXPECT_TRUE(prompter.asked.isEmpty());
    // Taking a system code also needs its car-model database in the settings, and the entry must
    // stand at the front of the list.
    EXPECT_TRUE(settings::sysIni().CarModelDbList.startsWith(QStringLiteral("該当なし:")));
}

TEST_F(RegisterFlowTest, KnownPlateTypedIntoANewJobIsLoadedFirstAndRegisteredNext)
{
    // The vehicle is known only through this customer row with one earlier reception date; the job
    // database holds nothing of it yet.
    exec(dbname::Kakushu, QStringLiteral("F顧客"),
         QStringLiteral("INSERT INTO %T (車両ID, 依頼者, 受付日1) VALUES (?, '山田 太郎', '2023-06-01')"),
         {RegNo_Convert(CarA, 1)});
    DoitSnapshot snap;
    snap.s.NewInput = kTrue;
    IntakeCertificate_Type(snap.f);
    // The plate goes straight into the fields without a Doit_Read, so Register_Run itself has to
    // discover that the vehicle is already stored.
    for (int i = 0; i < 4; ++i)
        snap.f.imText1[i].Text = PlateFields_Of(CarA, false)[i];
    // The first run only loads: it answers WriteReloaded, fills the customer name into the screen
    // and writes no job row, which lets the clerk see the stored data before it is registered.
    const RegisterResult first = Register_Run(snap, Today, false, ExhaustRelation{});
    EXPECT_EQ(first.registered, Registered::Kept);
    EXPECT_EQ(first.writeResult, WriteReloaded);
    EXPECT_EQ(snap.f.imText1[14].Text, QStringLiteral("山田 太郎"));
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("F顧客"), CarA), 0);
    EXPECT_EQ(cell(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("SELECT COUNT(*) FROM %T"))
                  .toInt(),
              0);

    // The same snapshot goes in again unchanged. What differs is the state the first run left in
    // it, so a fresh snapshot here would only be reloaded once more.
    const RegisterResult second = Register_Run(snap, Today, false, ExhaustRelation{});
    ASSERT_EQ(second.registered, Registered::Written);
    // The stored reception date counts as the first visit, which makes this one number 2.
    EXPECT_EQ(indexValue(QStringLiteral("入庫回数")).toInt(), 2);
    EXPECT_EQ(
        cell(dbname::Index, QStringLiteral("F顧客"), QStringLiteral("SELECT 依頼者 FROM %T")).toString(),
        QStringLiteral("山田 太郎"));
}

TEST_F(RegisterFlowTest, FullBoardRefusesANewPlateAndWritesNothing)
{
    // Fills the board exactly to BoardLimit, the smallest count at which a new plate has to be
    // refused.
    QList<int> rows;
    for (int n = 1; n <= BoardLimit; ++n)
        rows << n;
    addIndexRows(rows);
    DoitSnapshot snap = typedPlate(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                                   QStringLiteral("1234"));
    IntakeCertificate_Type(snap.f);
    // A typed designation keeps the system codes out of this test, leaving the full board as the
    // reason for the refusal.
    snap.f.imText1[13].Text = QStringLiteral("12345");
    snap.f.imText1[21].Text = QStringLiteral("0001");
    const RegisterResult r = Register_Run(snap, Today, false, ExhaustRelation{});
    EXPECT_EQ(r.registered, Registered::Failed);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));
    // The count is spelled out as 250 here while the rows come from BoardLimit, so the two have to
    // agree. Only the start of the message is fixed; the text after it may vary.
    EXPECT_TRUE(prompter.last().text.startsWith(
        QStringLiteral("車検システムの受付(登録)台数が250台に達しています｡")));
    EXPECT_EQ(cell(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("SELECT COUNT(*) FROM %T"))
                  .toInt(),
              BoardLimit);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("F顧客"), CarA), 0);
    // Both databases are checked because a registration could leave a customer row in either; the
    // refusal must come before the first write.
    EXPECT_EQ(rowsOf(dbname::Kakushu, QStringLiteral("F顧客"), CarA), 0);
}

TEST_F(RegisterFlowTest, EmptyOfficeIsReportedWithTheFocusThere)
{
    DoitSnapshot snap = typedPlate(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                                   QStringLiteral("1234"));
    ASSERT_TRUE(Doit_Read(1, snap));
    IntakeCertificate_Type(snap.f);
    // The office is emptied only after the read has succeeded with the full plate, so the gap is
    // first met by Register_Run.
    snap.f.imText1[0].Text.clear();
    const RegisterResult r = Register_Run(snap, Today, false, ExhaustRelation{});
    EXPECT_EQ(r.registered, Registered::Kept);
    // Exactly one prompt is required before last() is used, which also rules out a second message
    // for the same gap.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("車両諸元ﾃﾞｰﾀ登録"));
    EXPECT_TRUE(prompter.last().text.startsWith(
        QStringLiteral("未入力のﾃﾞｰﾀがある為ﾃﾞｰﾀﾍﾞｰｽに登録する事が出来ません｡")));
    // The focus request has to name index 0, the very field cleared above, so that the clerk lands
    // on the missing entry.
    EXPECT_EQ(Control_Text(snap.s.Request.focus), QStringLiteral("imText1(0)"));
    EXPECT_EQ(cell(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("SELECT COUNT(*) FROM %T"))
                  .toInt(),
              0);
}

} // namespace
} // namespace lm::test::register_flow_test
