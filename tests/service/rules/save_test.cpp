// Saving the service data: the diagnosis screen's final and provisional saves and the follow-up screen's
// register, in one transaction that a lock leaves without effect and a retry completes once.
#include "print/marks.h"
#include "service/service_fixture.h"
#include "store/kensa_codec.h"
#include "support/store_files.h"
#include "support/stored_row.h"

namespace lm::test
{
namespace
{

using namespace service;

class SaveTest : public ServiceTest
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        // The engine oil's visual item (position 43 of the list) is marked when the oil is replaced.
        writeFile(settings::paths().DataDir + QStringLiteral("/BUHIN.ini"),
                  cp932::encode(QStringLiteral("[自家用乗用]\r\n登録数=1\r\n部品コード1=S0000001\r\n"
                                               "目視番号1=42\r\n記号1=1\r\n部品名1=エンジン・オイル\r\n")));
        addJob();
    }
    // The job with every condition chosen and the engine oil (row 0, due later) switched to now.
    SkrJob chosenJob()
    {
        SkrJob job = loadJob();
        Condition_Chosen(job, 0, 1);
        Condition_Chosen(job, 1, 0);
        Condition_Chosen(job, 2, 0);
        EXPECT_EQ(job.engine.work.PartRow[0].State, StateLater);
        Grid_DblClick(job, 0, ColName);
        return job;
    }
    // The parts line of a part code, or nothing.
    std::optional<int> lineOf(const BuhinRec& b, const QString& code)
    {
        for (int i = 0; i < LineCount; ++i)
            if (b.コード[size_t(i)].trimmed() == code)
                return i;
        return std::nullopt;
    }
};

TEST_F(SaveTest, FinalSaveStoresTheReplacementsEstimatePartsAndMarks)
{
    SkrJob job = chosenJob();
    EXPECT_EQ(job.engine.work.PartRow[0].State, StateSwitched);
    ASSERT_EQ(job.engine.work.PartRow[kTyreRow].State, StateNow);
    // A part switched to now and then left out keeps its state and only gets its parts line.
    job.engine.work.PartRow[5].State = StateSwitched;
    job.engine.grid.at(ColTick, 5) = 0;
    ASSERT_EQ(Skr_DataSave(job, 0), DbOk);

    const ServiceRec s = storedService();
    EXPECT_EQ(s.処理区分[0], 1) << "switched to now: stored as replaced";
    EXPECT_EQ(s.前回交換日[0].date(), QDate(2024, 6, 1));
    EXPECT_EQ(s.交換距離[0], 40000);
    EXPECT_EQ(s.交換予定日[0].date(), QDate(2024, 12, 1)) << "six months by time from now";
    EXPECT_EQ(s.処理区分[10], 1);
    EXPECT_EQ(s.交換距離[10], 40000);
    EXPECT_EQ(s.処理区分[5], 0) << "a row left out is not stored";
    EXPECT_EQ(s.最終実行日.date(), QDate(2024, 6, 3));
    EXPECT_EQ(s.最終走行距離, 40000);
    EXPECT_EQ(s.平均距離, 9600);
    EXPECT_EQ(s.使用条件, 1);

    const ServiceEstRec e = storedEstimate();
    EXPECT_EQ(e.EstInt[0], 15);
    EXPECT_EQ(e.EstLong1[0], 1500) << "15 minutes at 6000 yen an hour";

    const BuhinRec b = storedParts();
    const QString codes[3] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Z")};
    QSet<QString> seen;
    for (int r = 0; r < job.engine.partCount(); ++r) {
        const SkrPartRow& p = job.engine.work.PartRow[r];
        const auto line = lineOf(b, p.BuhinCode);
        if (p.State == StateNoService) {
            EXPECT_FALSE(line) << r;
            continue;
        }
        ASSERT_TRUE(line) << r << " " << p.BuhinCode.toStdString() << " state " << int(p.State);
        EXPECT_EQ(b.区分[size_t(*line)], codes[p.State - 1]) << r;
        EXPECT_EQ(b.数量[size_t(*line)], 1.0f) << "a count of 0 is stored as one";
        EXPECT_EQ(b.部品名[size_t(*line)], job.engine.grid.at(ColName, r).toString());
        seen.insert(b.区分[size_t(*line)]);
    }
    EXPECT_EQ(seen, (QSet<QString>{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Z")}));

    const KensaRec k = storedKensa();
    EXPECT_EQ(k.整備結果.mid(42, 1), QStringLiteral("i"));
    EXPECT_EQ(k.入検目視.mid(42, 1), QStringLiteral("_")) << "the acceptance marks take the replacement";
    EXPECT_EQ(k.入検目視.mid(41, 1), QStringLiteral("ﾚ"));
    EXPECT_EQ(uint32_t(storedIndex().進捗状況1) & (print::prog1::DiagPrinted | print::prog1::DiagEntered), 0u)
        << "printed only once the sheet has printed";
    EXPECT_EQ(job.engine.work.PartRow[0].LastKm, 40000) << "the screen takes what was stored";
}

TEST_F(SaveTest, ProvisionalSaveKeepsTheStatesAndWritesNoPartsOrInspection)
{
    SkrJob job = chosenJob();
    job.engine.work.PartRow[3].State = StateUserLater;
    job.engine.work.PartRow[3].DueDate = QDate(2025, 1, 1);
    ASSERT_EQ(Skr_DataSave(job, 2), DbOk);
    const ServiceRec s = storedService();
    EXPECT_EQ(s.処理区分[0], 3);
    EXPECT_EQ(s.処理区分[3], 8);
    EXPECT_EQ(s.前回交換日[0].date(), QDate(2024, 1, 1));
    EXPECT_EQ(s.最終実行日.date(), QDate(2024, 1, 15));
    EXPECT_FALSE(lineOf(storedParts(), QStringLiteral("S0000001")));
    EXPECT_EQ(storedKensa().入検目視.mid(42, 1), QStringLiteral("ﾚ"));
    EXPECT_NE(uint32_t(storedIndex().進捗状況1) & print::prog1::DiagEntered, 0u);
}

TEST_F(SaveTest, ALockChangesNoTableAndTheRetryStoresOneSave)
{
    const StoreFiles before = StoreFiles::take(dbDir);
    SkrJob job = chosenJob();
    {
        WriteLock lock(dbFile(dbname::Index));
        const QByteArray digest = databases();
        EXPECT_EQ(Skr_DataSave(job, 0), DbLocked);
        EXPECT_EQ(databases(), digest);
        EXPECT_EQ(job.engine.work.PartRow[0].State, StateSwitched) << "the screen keeps its rows";
        EXPECT_EQ(job.engine.work.PartRow[0].LastDate, QDate(2024, 1, 1));
        EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("使用されている")));
    }
    ASSERT_EQ(Skr_DataSave(job, 0), DbOk);
    const QString retried = storedRows(dbDir);

    before.restore();
    SkrJob once = chosenJob();
    ASSERT_EQ(Skr_DataSave(once, 0), DbOk);
    EXPECT_EQ(storedRows(dbDir), retried);
}

TEST_F(SaveTest, OnlyTheDiagnosisBitsOfTheIndexChange)
{
    SkrJob job = chosenJob();
    job.engine.judgeBit = print::prog1::CompFailed;
    job.engine.stage = 1;
    // Meanwhile another workstation records a step and a pass of the completion inspection.
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 進捗状況1 = ? WHERE 車両ID = ?"),
         QVariantList{qint64(0x4 | print::prog1::CompPassed), RegNo_Convert(CarA, 1)});
    ASSERT_EQ(Skr_DataSave(job, 0), DbOk);
    EXPECT_EQ(uint32_t(storedIndex().進捗状況1), 0x4u | print::prog1::CompFailed);
    ASSERT_EQ(Skr_MarkPrinted(CarA), DbOk);
    EXPECT_EQ(uint32_t(storedIndex().進捗状況1), 0x4u | print::prog1::CompFailed | print::prog1::DiagPrinted);
}

TEST_F(SaveTest, AReloadedEstimateKeepsItsLabourWithoutAddingTheTaxAgain)
{
    SkrJob job = chosenJob();
    ASSERT_EQ(Skr_DataSave(job, 0), DbOk);
    const int32_t stored = storedEstimate().EstLong1[0];
    ASSERT_EQ(stored, 1500);
    for (int round = 0; round < 2; ++round) {
        SkrJob again = chosenJob();
        EXPECT_EQ(again.engine.grid.number(ColLabour, 0), 1575) << "shown with the tax of 5 %";
        ASSERT_EQ(Skr_DataSave(again, 2), DbOk);
        EXPECT_EQ(storedEstimate().EstLong1[0], stored) << round;
    }
}

TEST_F(SaveTest, AWorkTimeBeyondTheEstimatesColumnIsRefused)
{
    SkrJob job = chosenJob();
    job.engine.grid.at(ColTime, 0) = 40000;
    const QByteArray digest = databases();
    EXPECT_EQ(Skr_DataSave(job, 0), kSaveRefused);
    EXPECT_EQ(databases(), digest);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("32767")));
}

TEST_F(SaveTest, FollowUpRegisterStoresDoneAndSwitchedPartsOnce)
{
    SkrJob job = chosenJob();
    job.screen = SkrScreen::FollowUp;
    SkrJob_SetMarks(job);
    job.engine.visitSlot = 1;
    SkrPartRow& done = job.engine.work.PartRow[0];
    done.State = StateDone;
    ASSERT_EQ(Grid_DblClick(job, 0, ColName).reload, true);
    EXPECT_EQ(done.State, StateDoneSwitched);
    // A done row left out: its parts line takes the code of a replaced part.
    job.engine.work.PartRow[1].State = StateDone;
    job.engine.grid.at(ColTick, 1) = 0;
    ASSERT_EQ(AfterMente_Register(job), DbOk);

    const ServiceRec s = storedService();
    EXPECT_EQ(s.処理区分[0], 1);
    EXPECT_EQ(s.前回交換日[0].date(), QDate(2024, 6, 1)) << "one replacement: the due date of now";
    EXPECT_EQ(s.交換距離[0], 40000);
    EXPECT_EQ(s.処理区分[1], 0) << "left out: the stored state stays";
    const BuhinRec b = storedParts();
    const auto second = lineOf(b, job.engine.work.PartRow[1].BuhinCode);
    ASSERT_TRUE(second);
    EXPECT_EQ(b.区分[size_t(*second)], QStringLiteral("Z"));
    EXPECT_EQ(uint32_t(storedIndex().進捗状況1) & print::prog1::DiagPrinted, 0u) << "no step bit";

    job.engine.condition = -1;
    EXPECT_EQ(AfterMente_Register(job), kSaveRefused);
    EXPECT_EQ(prompter.last().text, QStringLiteral("運転条件を選択して下さい。"));
}

// ---- another workstation's changes made while the screen was open
// -------------------------------------------

class SaveMeanwhileTest : public SaveTest
{
protected:
    // What another workstation stores on its own connection after the screen loaded the job: the
    // certificate number and the third tyre of the visit's inspection row, the requester, a parts line
    // (packed into the first group of F部品1) and the DM mark of a schedule part.
    void otherStationChanges()
    {
        const QString key = RegNo_Convert(CarA, 1);
        std::array<float, 16> tyres{6, 6, 6.5f, 0, 0, 0, 6, 6};
        exec(dbname::Index, QStringLiteral("F検査"),
             QStringLiteral("UPDATE %T SET 適合証交付番号 = ?, タイヤ溝 = ? WHERE 車両ID = ?"),
             {4242, kensa::TenthsDigits_Encode(tyres), key + QStringLiteral("1")});
        exec(dbname::Index, QStringLiteral("F顧客"),
             QStringLiteral("UPDATE %T SET 依頼者 = ? WHERE 車両ID = ?"),
             {QStringLiteral("他端末　次郎"), key});
        exec(dbname::Index, QStringLiteral("Fサービス4300"),
             QStringLiteral("UPDATE %T SET DM発行04 = 1 WHERE 車両ID = ?"), {key});
        BuhinRec line;
        line.コード[0] = QStringLiteral("X9");
        line.部品名[0] = QStringLiteral("他端末の部品");
        line.区分[0] = QStringLiteral("A");
        line.数量[0] = 2.0f;
        storePartsLinesElsewhere(CarA, 1, line);
    }
    void expectTheyStand(bool partsLine)
    {
        const KensaRec k = storedKensa();
        EXPECT_EQ(k.適合証交付番号, 4242);
        EXPECT_FLOAT_EQ(k.タイヤ溝[2], 6.5f);
        const auto c = test::StoredRowOf<KokyakuRec>(CarA);
        EXPECT_EQ(c.依頼者, QStringLiteral("他端末　次郎"));
        EXPECT_EQ(storedService().DM発行[3], 1);
        if (partsLine) {
            EXPECT_TRUE(lineOf(storedParts(), QStringLiteral("X9"))) << "the other station's parts line";
        }
    }
};

TEST_F(SaveMeanwhileTest, TheDiagnosisSavesKeepWhatAnotherStationStoredMeanwhile)
{
    const StoreFiles loaded = StoreFiles::take(dbDir);
    for (const int button : {0, 2}) {
        SCOPED_TRACE(button);
        loaded.restore();
        SkrJob job = chosenJob();
        job.phoneHome = QStringLiteral("03-5555-5555");
        otherStationChanges();
        ASSERT_EQ(Skr_DataSave(job, button), DbOk);
        expectTheyStand(button == 0);
        const auto c = test::StoredRowOf<KokyakuRec>(CarA);
        EXPECT_EQ(c.依頼者電話, QStringLiteral("03-5555-5555")) << "the screen's own column";
        EXPECT_EQ(job.customer.依頼者, QStringLiteral("他端末　次郎")) << "the screen takes the stored row";
        if (button == 0) {
            EXPECT_TRUE(lineOf(storedParts(), QStringLiteral("S0000001"))) << "the save's own parts line";
            EXPECT_EQ(storedKensa().整備結果.mid(42, 1), QStringLiteral("i"));
        }
        EXPECT_FLOAT_EQ(storedKensa().タイヤ溝[0], 6.0f);
    }
}

// The save's own parts line stored by an earlier save; another workstation gives it another quantity while
// the screen is open again, chosen as before. The save sets that part's line as the screen read it: the
// other's quantity stays.
TEST_F(SaveMeanwhileTest, APartsLineAnotherStationChangedStaysWhenTheSaveLeavesItAsRead)
{
    SkrJob first = chosenJob();
    ASSERT_EQ(Skr_DataSave(first, 0), DbOk);
    const BuhinRec saved = storedParts();
    const auto line = lineOf(saved, QStringLiteral("S0000001"));
    ASSERT_TRUE(line);
    // Opened again and chosen as before: the engine oil's line as the first save wrote it.
    SkrJob job = chosenJob();
    BuhinRec other = saved;
    other.数量[size_t(*line)] = 3.0f;
    storePartsLinesElsewhere(CarA, 1, other);
    ASSERT_EQ(Skr_DataSave(job, 0), DbOk) << messages().join(u' ').toStdString();
    const BuhinRec b = storedParts();
    const auto after = lineOf(b, QStringLiteral("S0000001"));
    ASSERT_TRUE(after);
    EXPECT_FLOAT_EQ(b.数量[size_t(*after)], 3.0f);
}

TEST_F(SaveMeanwhileTest, TheFollowUpRegisterKeepsWhatAnotherStationStoredMeanwhile)
{
    SkrJob job = chosenJob();
    job.screen = SkrScreen::FollowUp;
    SkrJob_SetMarks(job);
    job.engine.visitSlot = 1;
    job.engine.wear[0] = 7.0f;
    otherStationChanges();
    ASSERT_EQ(AfterMente_Register(job), DbOk);
    expectTheyStand(true);
    EXPECT_FLOAT_EQ(storedKensa().タイヤ溝[0], 7.0f) << "the tyre the clerk measured";
}

} // namespace
} // namespace lm::test
