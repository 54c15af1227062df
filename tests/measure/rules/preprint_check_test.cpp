// The check before a results print: nothing to say, refusals of the certificate, stops and questions.
#include "measure/preprint_check.h"

#include "base/messages.h"
#include "measure/brake_judgement.h"

#include "measure/measure_fixture.h"

namespace lm::test
{
namespace
{

using namespace measure;

class PrePrintCheckTest : public MeasureTest
{
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        model = ordinaryCar();
        vehicle.初度登録 = QDateTime(QDate(2015, 4, 1), QTime());
        vehicle.識別灯種 = 2; // passing-beam vehicle
        job.進捗状況1 = 0x40;
        kensa.HLT光度[1] = {0, 100, 100, 0};
        kensa.右灯高さ = kensa.左灯高さ = 70;
        // Every item passed, passing beam.
        kensa.判定[1] = int32_t(0x1 | 0x4 | 0x10 | 0x100 | 0x400 | 0x1000 | 0x80000000u);
    }
    int check(const QString& document)
    {
        return Measure_PrePrintCheck(job, kensa, model, model, vehicle, QStringLiteral("記録簿の検査結果欄"),
                                     document, mes(), opt);
    }
    void setSafety(int item, uint32_t code)
    {
        uint32_t w = uint32_t(kensa.判定[1]);
        w = (w & ~(3u << (2 * item))) | (code << (2 * item));
        kensa.判定[1] = int32_t(w);
    }
    IndexRec job;
    KensaRec kensa;
    CarModelRec model;
    SharyoRec vehicle;
    ResultOptions opt;
};

TEST_F(PrePrintCheckTest, EverythingPassedPrintsWithoutABox)
{
    opt.HumanErrorGuard = 1;
    EXPECT_EQ(check(QStringLiteral("適合証")), 6);
    EXPECT_EQ(check(QStringLiteral("記録簿")), 6);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// The headlight question comes at every opening of the record book and the certificate: answered to go
// on, it is not asked again for the job until what it names changes; answered いいえ, it is asked again.
TEST_F(PrePrintCheckTest, TheHeadlightQuestionIsAskedOncePerJobUntilItsFindingChanges)
{
    opt.HumanErrorGuard = 0;
    job.車両ID = QStringLiteral("品川　　 500 さ 1234");
    vehicle.識別灯種 = 1; // a driving-beam vehicle tested with the passing beam
    const auto headlightAsked = [&] {
        int n = 0;
        for (const MessageRequest& r : prompter.asked)
            n += r.text.contains(QStringLiteral("ヘッドライトはすれ違い灯モードで検査されています｡"));
        return n;
    };
    prompter.answer(AnsNo);
    EXPECT_EQ(check(QStringLiteral("記録簿")), 7);
    prompter.answer(AnsYes);
    EXPECT_EQ(check(QStringLiteral("記録簿")), 6);
    EXPECT_EQ(headlightAsked(), 2) << "a いいえ is not kept";
    EXPECT_EQ(check(QStringLiteral("記録簿")), 6);
    EXPECT_EQ(check(QStringLiteral("適合証")), 6);
    EXPECT_EQ(headlightAsked(), 2) << "the kept はい answers again";

    // Another job asks for itself; a changed first registration is another question.
    job.車両ID = QStringLiteral("練馬　　 500 あ   12");
    prompter.answer(AnsYes);
    EXPECT_EQ(check(QStringLiteral("記録簿")), 6);
    EXPECT_EQ(headlightAsked(), 3);
    vehicle.初度登録 = QDateTime(QDate(2016, 4, 1), QTime());
    prompter.answer(AnsYes);
    EXPECT_EQ(check(QStringLiteral("記録簿")), 6);
    EXPECT_EQ(headlightAsked(), 4);
}

// The answer to go on is kept with the job on the board: the program started again (the run's answers
// forgotten, the databases closed) does not ask it again for that job, whatever the other workstations
// kept meanwhile; the job taken off the board and brought back new asks afresh.
TEST_F(PrePrintCheckTest, TheHeadlightAnswerIsKeptWithTheJobAcrossARestart)
{
    opt.HumanErrorGuard = 0;
    vehicle.識別灯種 = 1; // a driving-beam vehicle tested with the passing beam
    const QString carA = RegNo_Convert(CarA, 1);
    addIndexRow(carA, 1);
    addIndexRow(RegNo_Convert(CarB, 1), 2);
    // Another workstation's kept answer for another question of the job.
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET \"確認回答\" = 'ffff:6' WHERE \"車両ID\" = ?"), {carA});
    const auto headlightAsked = [&] {
        int n = 0;
        for (const MessageRequest& r : prompter.asked)
            n += r.text.contains(QStringLiteral("ヘッドライトはすれ違い灯モードで検査されています｡"));
        return n;
    };
    const auto restart = [] {
        AllDB_Close();
        Msg_ForgetAnswers();
    };
    const auto kept = [&] {
        return cell(dbname::Index, QStringLiteral("Fインデックス"),
                    QStringLiteral("SELECT \"確認回答\" FROM %T WHERE \"車両ID\" = ?"), {carA})
            .toString();
    };
    job.車両ID = CarA;
    prompter.answer(AnsYes);
    EXPECT_EQ(check(QStringLiteral("記録簿")), 6);
    EXPECT_EQ(headlightAsked(), 1);
    EXPECT_TRUE(kept().startsWith(QStringLiteral("ffff:6 "))) << qPrintable(kept());
    restart();
    EXPECT_EQ(check(QStringLiteral("適合証")), 6);
    EXPECT_EQ(check(QStringLiteral("記録簿")), 6);
    EXPECT_EQ(headlightAsked(), 1) << "kept with the job across the restart";

    // Another job on the board asks for itself.
    job.車両ID = CarB;
    prompter.answer(AnsYes);
    EXPECT_EQ(check(QStringLiteral("記録簿")), 6);
    EXPECT_EQ(headlightAsked(), 2);

    // The job off the board and taken in again is a new job.
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("DELETE FROM %T WHERE \"車両ID\" = ?"), {carA});
    addIndexRow(carA, 3);
    restart();
    job.車両ID = CarA;
    prompter.answer(AnsYes);
    EXPECT_EQ(check(QStringLiteral("記録簿")), 6);
    EXPECT_EQ(headlightAsked(), 3);
}

TEST_F(PrePrintCheckTest, CertificateWithASideSlipFailIsRefused)
{
    opt.HumanErrorGuard = 0;
    setSafety(0, 2);
    EXPECT_EQ(check(QStringLiteral("適合証")), 7);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().icon, IconCritical);
    EXPECT_TRUE(
        prompter.last().text.contains(QStringLiteral(" ⇒ サイドスリップは保安基準に適合していません！")));
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("この車両の保安基準適合証は印字できません｡")));
    EXPECT_EQ(prompter.last().title,
              QStringLiteral("記録簿の検査結果欄 【重要：必ず表示内容を読んで下さい！】"));
}

TEST_F(PrePrintCheckTest, MainBrakeFailAsksOrStopsByTheGuard)
{
    setSafety(1, 2);
    const QString lockNote =
        QStringLiteral("主ブレーキ総和は前輪がロックした事で基準に達しなかった場合に限り\r\n"
                       "不適合であっても適合として扱う事ができます｡");
    opt.HumanErrorGuard = 0;
    prompter.answer(AnsNo);
    EXPECT_EQ(check(QStringLiteral("記録簿")), 7);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.contains(lockNote));
    EXPECT_EQ(prompter.last().icon, IconQuestion);
    EXPECT_TRUE(
        prompter.last().text.endsWith(QStringLiteral("このまま強制的に記録簿を印字してよろしいですか？")));
    prompter.answer(AnsYes);
    EXPECT_EQ(check(QStringLiteral("記録簿")), 6);

    prompter.asked.clear();
    opt.HumanErrorGuard = 1;
    EXPECT_EQ(check(QStringLiteral("記録簿")), 7);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.contains(lockNote));
    EXPECT_EQ(prompter.last().icon, IconExclamation);
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("処理を中断します！")));
}

TEST_F(PrePrintCheckTest, BrakesNotJudgedOverAnUnknownVehicleWeightAreReportedByBothDocuments)
{
    // The brakes judged again over a car model without a vehicle weight: the stage is not judged, and
    // the record book's and the certificate's check say which brakes have no verdict.
    model.車両重量 = kVehicleWeightUnknown;
    kensa.BT左[1][0] = kensa.BT右[1][0] = 400;
    kensa.BT左[1][3] = kensa.BT右[1][3] = 200;
    kensa.BT駐車[1] = 400;
    job.進捗状況1 |= int32_t(0x40000000u); // the line's result came in as passed
    BrakeVerdicts v{};
    ASSERT_TRUE(Brake_JudgeStore(job, kensa, model, v, 1, {}, 0, mes(), opt));
    EXPECT_EQ(uint32_t(job.進捗状況1) & 0xC0000000u, 0xC0000000u);
    opt.HumanErrorGuard = 1;
    for (const char* document : {"記録簿", "適合証"}) {
        prompter.asked.clear();
        EXPECT_EQ(check(QString::fromUtf8(document)), 7) << document;
        ASSERT_EQ(prompter.asked.size(), 1) << document;
        EXPECT_TRUE(prompter.last().text.contains(QStringLiteral(" ⇒ 主ブレーキは計測が行われていません！")))
            << document;
        EXPECT_TRUE(
            prompter.last().text.contains(QStringLiteral(" ⇒ 駐車ブレーキは計測が行われていません！")))
            << document;
    }
}

TEST_F(PrePrintCheckTest, HeadlightPassedBySightHasNoLine)
{
    opt.HumanErrorGuard = 1;
    setSafety(6, 2);
    kensa.H測定不可 = 1;
    kensa.H測定不可視認チェック = 1;
    EXPECT_EQ(check(QStringLiteral("記録簿")), 6);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(PrePrintCheckTest, MakerSideSlipStandardEmptiesTheLineOnlyWhenEveryAxleFits)
{
    opt.HumanErrorGuard = 0;
    model.SST判定種別 = 1;
    model.・軸操舵 = 1;
    model.SSTフラグ1_保安 = 1; // IN 5.0
    model.SST基準値1_保安 = 5.0f;
    model.SSTフラグ2_保安 = 2; // OUT 3.0
    model.SST基準値2_保安 = 3.0f;
    setSafety(0, 2);
    kensa.SST[1] = {4.0f, -4.0f}; // axle 1 fits, axle 2 does not
    prompter.answer(AnsYes);
    prompter.answer(AnsYes);
    EXPECT_EQ(check(QStringLiteral("記録簿")), 6);
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_TRUE(prompter.asked[0].text.contains(
        QStringLiteral("1軸目のサイドスリップ値は【IN  4.0 mm/m】で【適合】しています｡")));
    EXPECT_TRUE(prompter.asked[0].text.contains(
        QStringLiteral("2軸目のサイドスリップ値は【OUT  4.0 mm/m】で【不適合】です｡")));
    EXPECT_TRUE(
        prompter.asked[1].text.contains(QStringLiteral(" ⇒ サイドスリップは保安基準に適合していません！")))
        << "one failing axle keeps the side-slip line";
}

} // namespace
} // namespace lm::test
