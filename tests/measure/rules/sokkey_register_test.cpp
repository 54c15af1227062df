// 登録 of the measuring-key screen: the key word, the speed-lamp value and the step bits in one
// transaction with bits of other workstations kept; the pad and lining marks of a drum-braked car; a
// locked database that refuses the save, reports it and keeps the screen's entries and the eco file; a
// car-model master that cannot be written; an older-family row that cannot be written, reported once;
// and the questions that stop a registration.
#include "measure/sokkey_fixture.h"
#include "measure/sokkey_panel.h"
#include "measure/sokkey_register.h"
#include "print/eco_import.h"
#include "support/stored_row.h"

namespace lm::test
{
namespace
{

using namespace measure;
namespace p1 = print::prog1;
namespace p2 = print::prog2;

// The tests change an opened state directly, with no form, and compare what the rule returns,
// stores and asks. registerNow passes the settings afresh on every call, so a test that writes
// another settings file first is registered under that file.
class SokkeyRegister : public SokkeyTest
{
protected:
    // Every choice already stands at its item's place in the key word, two bits for each item:
    // item i holds its code shifted left by 2 * i. Here the codes are 3 for items 0 to 3 and 2 for
    // items 4 to 7, which add up to 43775 (0xAAFF). Read as a signed 16-bit number that is -21761,
    // the value the tests look for in 測定キー.
    static void keysOfTheIssue(SokkeyState& s)
    {
        s.screen.choice = {3, 12, 48, 192, 512, 2048, 8192, 32768};
        // The speed lamp is entered as an error but stored as a speed: 40 - 1.5 gives the 38.5
        // found in SMT表示灯[1].
        s.screen.value[6] = 1.5;
        s.screen.noiseTabEnabled = true;
    }
    SokkeyRegistered registerNow(SokkeyState& s) { return Sokkey_Register(s, mes(), ResultOptions{}); }
};

TEST_F(SokkeyRegister, StoresTheKeyWordSpeedLampAndStepBitsKeepingOthers)
{
    addJob(p1::Registered | p1::AcceptVisual);
    SokkeyState s = opened();
    ASSERT_EQ(s.NoiseClassNo, CarClass_Get(s.sharyo, s.model));
    keysOfTheIssue(s);
    // Another workstation records the equipment while the screen is open.
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 進捗状況1 = 進捗状況1 | 2"));
    ASSERT_EQ(registerNow(s), SokkeyRegistered::Saved) << messages().join(u'\n').toStdString();
    const KensaRec k = storedKensa();
    EXPECT_EQ(k.測定キー, -21761);
    EXPECT_FLOAT_EQ(k.SMT表示灯[1], 38.5f);
    // Equipment is the bit the UPDATE above added after the state was read. It survives only if
    // the register merges its own two bits into the stored word and does not write back the word
    // it opened with.
    EXPECT_EQ(flags(1),
              p1::Registered | p1::Equipment | p1::AcceptVisual | p1::CompletionVisual | p1::MeasureKeys);
    // The tyre run-out 否 fails, so the word holds failures and the job is flagged.
    EXPECT_NE(uint32_t(k.合否) & 0xFFFFAAAAu, 0u);
    EXPECT_EQ(flags(2) & p2::KeysFlagged, p2::KeysFlagged);
    EXPECT_EQ(k.合否, s.kensa.合否) << "the screen took the stored copy";

    // All eight items now take code 1, the first choice of each pair (1, 4, 16 and so on up to
    // 16384), so that no item fails.
    s.screen.choice[7] = 16384;
    s.screen.choice[3] = 64;
    s.screen.choice[2] = 16;
    s.screen.choice[4] = 256;
    s.screen.choice[5] = 1024;
    s.screen.choice[6] = 4096;
    s.screen.choice[0] = 1;
    s.screen.choice[1] = 4;
    ASSERT_EQ(registerNow(s), SokkeyRegistered::Saved);
    // A pass is code 1 in an item's pair, so eight passes give 0x5555. The comparison is with the
    // whole word, so the upper sixteen bits must be clear as well.
    EXPECT_EQ(uint32_t(storedKensa().合否), 0x5555u);
    EXPECT_EQ(flags(2) & p2::KeysFlagged, 0u) << "the flag follows 合否";
}

TEST_F(SokkeyRegister, TheRowsKeepWhatAnotherStationStoredWhileTheScreenWasOpen)
{
    addJob(p1::Registered | p1::AcceptVisual);
    // The insurance row has to exist before the screen opens: the UPDATE of F保険 below changes only
    // rows that are there.
    HokenRec insurance;
    insurance.車両ID = CarA;
    int msg = 0;
    ASSERT_EQ(Hoken_Access(ModeWrite, insurance, msg), DbOk);
    AllDB_Close();
    SokkeyState s = opened();
    keysOfTheIssue(s);
    // Meanwhile another workstation issues the certificate, stores an insurance set, the expiry and the
    // vehicle's weight.
    exec(dbname::Index, QStringLiteral("F検査"), QStringLiteral("UPDATE %T SET 適合証交付番号 = 4242"));
    exec(dbname::Index, QStringLiteral("F保険"), QStringLiteral("UPDATE %T SET 証明書番号1 = 'J-4242'"));
    exec(dbname::Index, QStringLiteral("F車両"), QStringLiteral("UPDATE %T SET 車検満了日 = ?"),
         {QDateTime(QDate(2027, 3, 31), QTime())});
    exec(dbname::Index, QStringLiteral("F車種"), QStringLiteral("UPDATE %T SET 車両重量 = 1350"));
    // The state still holds the rows as they were at the opening. If the register wrote whole
    // records from it, the four values stored meanwhile would go back to the old ones.
    ASSERT_EQ(registerNow(s), SokkeyRegistered::Saved) << messages().join(u'\n').toStdString();
    const KensaRec k = storedKensa();
    EXPECT_EQ(k.適合証交付番号, 4242);
    EXPECT_EQ(k.測定キー, -21761) << "the screen's own column";
    const auto h = test::StoredRowOf<HokenRec>(CarA);
    const auto v = test::StoredRowOf<SharyoRec>(CarA);
    const auto m = test::StoredRowOf<ShashuRec>(CarA);
    EXPECT_EQ(h.証明書番号1, QStringLiteral("J-4242"));
    EXPECT_EQ(v.車検満了日.date(), QDate(2027, 3, 31));
    EXPECT_EQ(m.車両重量, 1350);
}

TEST_F(SokkeyRegister, WithoutAcceptanceMarksOnlyTheKeysBitIsSet)
{
    addJob(p1::Registered);
    SokkeyState s = opened();
    keysOfTheIssue(s);
    ASSERT_EQ(registerNow(s), SokkeyRegistered::Saved);
    // CompletionVisual is missing here although the same entries set it in the first test; the
    // difference is AcceptVisual, which this job does not carry.
    EXPECT_EQ(flags(1), p1::Registered | p1::MeasureKeys);
}

TEST_F(SokkeyRegister, DrumBrakesWriteTheSlashAtThePadItemOfBothStrings)
{
    // Marks written by hand: the brake kind the screen chose decides both items.
    addJob(p1::Registered | p1::AcceptVisual);
    SokkeyState s = opened();
    const BrakeKindMarks drum = BrakeKind_Marks(1);
    EXPECT_EQ(drum.caption, QStringLiteral("【 ライニングの残厚 】"));
    EXPECT_EQ(drum.pad, QStringLiteral("／"));
    // The mark handed in is the full-width slash, while the stored strings are expected to hold
    // the half-width one, so one item stays one character in them.
    s.PadMark = drum.pad;
    s.LiningMark = drum.lining;
    keysOfTheIssue(s);
    ASSERT_EQ(registerNow(s), SokkeyRegistered::Saved);
    const KensaRec k = storedKensa();
    // パッド is item 9, ライニング item 10 of the private passenger car's list.
    EXPECT_EQ(k.入検目視.mid(8, 2), QStringLiteral("/ "));
    EXPECT_EQ(k.整備結果.mid(8, 2), QStringLiteral("/ "));
    // The opening fitted the strings to the record book's length; the other marks are kept.
    for (const QString& marks : {k.入検目視, k.整備結果}) {
        EXPECT_EQ(marks.left(8), QString(8, u'ﾚ'));
        // Eight marks, the two brake items and these thirteen make the 23 items of the list. A
        // replacement of the wrong length would shift this tail.
        EXPECT_EQ(marks.mid(10, 13), QString(13, u'ﾚ'));
    }
}

TEST_F(SokkeyRegister, ALockedDatabaseKeepsEverythingAndARepeatSavesOnce)
{
    addJob(p1::Registered | p1::AcceptVisual);
    settings::sysIni().CSVDataDir = path(QStringLiteral("eco"));
    const QString eco = print::ecoGetFile(CarA);
    QDir().mkpath(QFileInfo(eco).path());
    writeFile(eco, QByteArray("1,2,3\r\n"));
    SokkeyState s = opened();
    s.ImportedMarks = s.Marks;
    keysOfTheIssue(s);
    const SokkeyState entered = s;
    // Taken after the opening, so that the comparison sees only what the refused registration does
    // to the files.
    const QByteArray before = databases();
    {
        // The lock lasts to the end of this block. It has to be released before the second
        // registration, which is expected to succeed with the same state and no new entries.
        WriteLock lock(dbFile(dbname::Index));
        EXPECT_EQ(registerNow(s), SokkeyRegistered::Refused);
    }
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("測定キー"));
    EXPECT_EQ(databases(), before) << "every table unchanged";
    EXPECT_TRUE(QFile::exists(eco)) << "the eco file stays while nothing is stored";
    EXPECT_EQ(s.screen.choice, entered.screen.choice) << "the entries stay";
    // The register must not leave its worked-out record in the state when the save is refused, or
    // the repeat would start from values that were never stored.
    EXPECT_EQ(s.kensa, entered.kensa) << "the screen keeps its records";
    EXPECT_EQ(s.index.進捗状況1, entered.index.進捗状況1);

    ASSERT_EQ(registerNow(s), SokkeyRegistered::Saved);
    EXPECT_FALSE(QFile::exists(eco)) << "deleted once its values are stored";
    const KensaRec once = storedKensa();
    const uint32_t f1 = flags(1), f2 = flags(2);
    // A third run with nothing changed has to be idempotent: the same record and the same two step
    // words, with no bit toggled.
    ASSERT_EQ(registerNow(s), SokkeyRegistered::Saved);
    EXPECT_EQ(storedKensa(), once);
    EXPECT_EQ(flags(1), f1);
    EXPECT_EQ(flags(2), f2);
}

TEST_F(SokkeyRegister, AnOlderFamilyRowThatCannotBeWrittenIsReportedOnceAndNothingIsStored)
{
    // The mode is set before the opening because the state takes it over into s.set, as the
    // assertions below confirm.
    settings::prtIni().cond4.I[settings::prtinit::c4::kVintraMode] = 1;
    addJob(p1::Registered | p1::AcceptVisual);
    SokkeyState s = opened();
    ASSERT_EQ(s.set.VintraMode, 1);
    ASSERT_EQ(s.set.SindanLimit, 0) << "the custom row, F後日整備";
    keysOfTheIssue(s);
    // The table goes only after the opening has read its rows, so the failure falls in the save.
    // The snapshot below is taken after the drop, so the drop itself does not count as a change.
    exec(dbname::Index, QStringLiteral("F後日整備"), QStringLiteral("DROP TABLE %T"), {});
    AllDB_Close();
    const QByteArray before = databases();
    prompter.asked.clear();
    EXPECT_EQ(registerNow(s), SokkeyRegistered::Refused);
    EXPECT_EQ(prompter.asked.size(), 1) << "one message for one failure";
    // The other rows of the job must be unchanged too: one row that fails takes the whole
    // transaction back with it.
    EXPECT_EQ(databases(), before);
}

TEST_F(SokkeyRegister, AMasterThatCannotBeWrittenWarnsAndTheJobStaysSaved)
{
    struct Case {
        QString carName;
    };
    // The job is added once, so the second name is registered over the row the first one left.
    // Both runs must give the same key word.
    addJob(p1::Registered);
    const Case cases[] = {{QStringLiteral("ルメスタ")}, {QStringLiteral("..\\x")}};
    for (const Case& c : cases) {
        prompter.asked.clear();
        SokkeyState s = opened();
        // The name is changed only in the state. It reaches the vehicle row through the
        // registration, which is why the row is read back below.
        s.sharyo.車種DB = c.carName;
        keysOfTheIssue(s);
        ASSERT_EQ(registerNow(s), SokkeyRegistered::Saved) << c.carName.toStdString();
        EXPECT_EQ(storedKensa().測定キー, -21761);
        SharyoRec v;
        v.車両ID = CarA;
        int msg = 0;
        ASSERT_EQ(Sharyo_Access(ModeRead, v, msg), DbOk);
        AllDB_Close();
        EXPECT_EQ(v.車種DB, c.carName) << "the job is saved with the vehicle as the screen holds it";
        ASSERT_FALSE(prompter.asked.isEmpty());
        EXPECT_EQ(prompter.last().text,
                  QStringLiteral("車種マスターを更新できませんでした｡\r\n測定キーの登録は完了しています｡"));
        // A name with a step to the parent directory must not lead to a new database file, neither
        // beside the job's databases nor one level above them.
        EXPECT_FALSE(QFileInfo::exists(dbDir + QStringLiteral("/x.mdb")));
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(dbDir).path() + QStringLiteral("/x.mdb")));
    }
}

TEST_F(SokkeyRegister, QuestionsThatStopLeaveEverythingAsItWas)
{
    addJob(p1::Registered);
    writeMesIni(QStringLiteral("[測定キー]\n警音器全車数値入力=1\n"));
    ASSERT_EQ(mes().HornAllNumeric, 1);
    SokkeyState s = opened();
    keysOfTheIssue(s);
    // Code 1 of the horn is the check by ear. With the setting that wants a number for every
    // vehicle, this choice raises the question.
    s.screen.choice[3] = 64;
    const QByteArray before = databases();
    // The answers are the Windows message box results: 7 is No and 6 is Yes. Here No stops the
    // registration and Yes lets it go on.
    prompter.answer(7);
    EXPECT_EQ(registerNow(s), SokkeyRegistered::Stopped);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("警音器全数検査"));
    // 0x300 masks the default-button bits of the message box style; 256 makes the second button
    // the default, which is No in a Yes/No box.
    EXPECT_EQ(prompter.last().buttons & 0x300, 256) << "No is the default";
    EXPECT_EQ(databases(), before);
    prompter.answer(6);
    EXPECT_EQ(registerNow(s), SokkeyRegistered::Saved);

    // A mileage below the previous visit's asks first; Yes goes back to the entries.
    s.PrevMileage = 60000;
    // 59000 is below the previous 60000. In this question Yes means going back, the reverse of the
    // horn question, so the same answer 6 now stops.
    s.screen.mileage = 59000;
    prompter.asked.clear();
    prompter.answer(6);
    EXPECT_EQ(Sokkey_Ask(s, mes()), SokkeyStop::Mileage);
    EXPECT_EQ(prompter.last().title, QStringLiteral("前回走行距離と今回走行距離の整合性確認"));
    s.screen.odoReplaced = true;
    prompter.asked.clear();
    prompter.answer(6);
    EXPECT_EQ(Sokkey_Ask(s, mes()), SokkeyStop::None);
    ASSERT_EQ(prompter.asked.size(), 1) << "a replaced odometer asks no mileage question";
    EXPECT_EQ(prompter.last().title, QStringLiteral("警音器全数検査"));
}

TEST_F(SokkeyRegister, RoadTestSetsTheCompletionVerdictFromTheSafetyGroups)
{
    addJob(p1::Registered | p1::CompPassed);
    SokkeyState s = opened();
    // Index 1 is the completion inspection, and a 1 here says that the speedometer was tested on
    // the road. The error 9.1 is then stored as the speed 40 - 9.1 = 30.9.
    s.kensa.SMT走行テスト識別[1] = 1;
    s.screen.speedoError = 9.1;
    s.SpeedoVerdict = Speedo_Judge(s.screen.speedoError, 0, 0, mes()).verdict;
    KensaRec k = s.kensa;
    // Code 3 leaves the exhaust group without a verdict. It stays in k for the next call too,
    // which is how the two calls differ in the speedometer alone.
    Verdict_Set(k.判定[1], VgExhaust, 3, 0);
    uint32_t f1 = p1::CompPassed, f2 = 0;
    Sokkey_RoadTest(s, k, s.model, mes(), f1, f2);
    EXPECT_FLOAT_EQ(k.SMT[1], 30.9f);
    EXPECT_EQ(Verdict_Safety(k.判定[1], VgSpeedometer), 2);
    // A failed group decides the result although another has no verdict: the passed bit is
    // replaced by the failed one, and the missing verdict shows only in the second word.
    EXPECT_EQ(f1, p1::CompFailed);
    EXPECT_EQ(f2, p2::CompUnmeasured);

    // A road test within the limits and an item with no verdict (3): the vehicle is not judged.
    s.screen.speedoError = 1.0;
    s.SpeedoVerdict = Speedo_Judge(s.screen.speedoError, 0, 0, mes()).verdict;
    f1 = p1::CompPassed;
    f2 = 0;
    Sokkey_RoadTest(s, k, s.model, mes(), f1, f2);
    EXPECT_EQ(Verdict_Safety(k.判定[1], VgSpeedometer), 1);
    // Both bits together stand for a vehicle not yet judged: nothing fails, but the exhaust group
    // still has no verdict.
    EXPECT_EQ(f1, p1::CompPassed | p1::CompFailed);
    EXPECT_EQ(f2, p2::CompUnmeasured);

    // Only k is cleared, while s.kensa keeps its 1, so the rule has to go by the record it is
    // handed.
    k.SMT走行テスト識別[1] = 0;
    k.SMT走行テスト内容[1] = QStringLiteral("text");
    f1 = p1::CompPassed;
    Sokkey_RoadTest(s, k, s.model, mes(), f1, f2);
    EXPECT_EQ(k.SMT走行テスト内容[1], QString());
    EXPECT_EQ(f1, p1::CompPassed) << "without a road test the verdict bits stay";
}

} // namespace
} // namespace lm::test
