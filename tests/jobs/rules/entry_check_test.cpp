// The check before registration on the screen's values: required items with the field that takes the
// focus, the completion date without time, items that do not apply, the weights question and the system
// code of a vehicle without a model designation number; and the car-model database list.

#include "jobs/intake/cardb_list.h"
#include "jobs/intake/entry_check.h"
#include "jobs/intake/intake_fixture.h"

#include "platform/ini/ini_file.h"
#include "support/processes.h"

#include <gtest/gtest.h>

namespace lm::test::entry_check_test
{
namespace
{

using namespace lm::intake;

// Each test takes the complete screen, spoils or changes as little as it needs, and runs
// Entry_Check on it. The check works on the snapshot in place: it returns kTrue to go on and 0 to
// stop, corrects values in snap.f, and leaves the help line and the requested focus in snap.s. Its
// messages and questions are recorded by the inherited prompter.
class EntryCheckTest : public IntakeTest
{
protected:
    // Fills an item that carries a code beside its shown text. Both parts are set together so that
    // the text and the code in Tag belong to the same choice.
    static void code(TextField& f, const QString& text, const QString& tag)
    {
        f.Text = text;
        f.Tag = tag;
    }
    // A complete screen of a private passenger car whose weights agree.
    static DoitSnapshot complete()
    {
        // Built anew on each call, so a change made by one test or one table case cannot reach the
        // next.
        DoitSnapshot snap;
        DoitFields& f = snap.f;
        f.imText1[0].Text = QStringLiteral("品川");
        f.imText1[1].Text = QStringLiteral("500");
        f.imText1[2].Text = QStringLiteral("さ");
        f.imText1[3].Text = QStringLiteral("1234");
        code(f.imText1[4], QStringLiteral("普通"), QStringLiteral("00001000"));
        code(f.imText1[5], QStringLiteral("乗用"), QStringLiteral("00001000"));
        code(f.imText1[6], QStringLiteral("自家用"), QStringLiteral("00000000"));
        code(f.imText1[7], QStringLiteral("箱型"), QStringLiteral("00001000"));
        code(f.imText1[8], QStringLiteral("ルメスタ自動車"), QStringLiteral("00001000"));
        f.imText1[9].Text = QStringLiteral("DBA-ZRE142G");
        f.imText1[10].Text = QStringLiteral("ZRE142-0001");
        f.imText1[11].Text = QStringLiteral("2ZR");
        code(f.imText1[12], QStringLiteral("ガソリン"), QStringLiteral("00002000"));
        // A filled designation number keeps the check from assigning a system code; the test for
        // that clears this field and imText1[21].
        f.imText1[13].Text = QStringLiteral("12345");
        f.imText1[21].Text = QStringLiteral("0001");
        f.imText1[20].Text = QStringLiteral("1.79");
        code(f.imText2[3], QStringLiteral("自家用乗用"), QStringLiteral("00000000"));
        code(f.imText2[4], QStringLiteral("継続検査"), QStringLiteral("00000000"));
        f.ImText3.Text = QStringLiteral("5");
        f.ImNumber1[4].Value = 1300;
        f.ImNumber1[5].Value = 1575; // 5 × 55 + 1300
        f.ImNumber1[7].Value = 450;
        f.ImNumber1[8].Value = 170;
        f.ImNumber1[9].Value = 150;
        f.ImNumber1[10].Value = 800;
        // Together with the 800 above this gives 1300, the vehicle weight in ImNumber1[4].
        // Changing one of the three alone brings up the weights question.
        f.ImNumber1[13].Value = 500;
        f.imDate1[1].Value = QDate(2015, 4, 1);
        // ImDate2[1], the completion date, is left alone here, because setting it without a time
        // brings up a warning.
        f.ImDate2[0].Value = QDate(2024, 6, 3);
        return snap;
    }
};

TEST_F(EntryCheckTest, CompleteScreenPassesSilently)
{
    DoitSnapshot snap = complete();
    EXPECT_EQ(Entry_Check(snap, kTrue), kTrue);
    // The return value alone would not prove silence: the completion date warning also ends in
    // kTrue.
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_TRUE(snap.s.HelpLine1.isEmpty());
}

TEST_F(EntryCheckTest, MissingItemIsReportedAndTakesTheFocus)
{
    struct Case {
        const char* name;
        std::function<void(DoitFields&)> change;
        const char* focus;
        const char* item; // named in the message
    } cases[] = {
        {"office", [](DoitFields& f) { f.imText1[0].Text.clear(); }, "imText1(0)", "自動車登録番号(支局名)"},
        {"kind none", [](DoitFields& f) { f.imText1[4].Text = QStringLiteral("該当なし"); }, "imText1(4)",
         "自動車の種別"},
        {"weight", [](DoitFields& f) { f.ImNumber1[4].Value = 0; }, "ImNumber1(4)", "車両重量"},
        {"chassis", [](DoitFields& f) { f.imText1[10].Text.clear(); }, "imText1(10)", "車台番号"},
        {"reception date", [](DoitFields& f) { f.ImDate2[0].Value = QDate(); }, "ImDate2(0)", "受付日"},
        {"class with old plate",
         [](DoitFields& f) {
             // This item is reported like the others but is expected to request no control, hence
             // the empty focus text.
             f.imText1[1].Text.clear();
             f.LvCheck1[7].Value = 1;
         },
         "", "自動車登録番号(分類番号)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The prompter outlives the loop pass. Without clearing it, the second case would find two
        // messages and fail the count of one.
        prompter.asked.clear();
        DoitSnapshot snap = complete();
        c.change(snap.f);
        EXPECT_EQ(Entry_Check(snap, kTrue), 0);
        // ASSERT rather than EXPECT, because last() is read next and needs a recorded message. A
        // failure here ends the whole test, including the cases still to come.
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().title, QStringLiteral("車両諸元ﾃﾞｰﾀ登録"));
        EXPECT_EQ(prompter.last().text,
                  QStringLiteral("未入力のﾃﾞｰﾀがある為ﾃﾞｰﾀﾍﾞｰｽに登録する事が出来ません｡\r\n"
                                 "もう一度確認して下さい｡\r\n\r\n未入力項目：") +
                      QString::fromUtf8(c.item));
        EXPECT_EQ(Control_Text(snap.s.Request.focus), QString::fromUtf8(c.focus));
        EXPECT_EQ(snap.s.HelpLine1, QStringLiteral("未入力のデータがあるため登録できません｡"));
    }
}

TEST_F(EntryCheckTest, CompletionDateWithoutTimeWarnsAlsoWhenOnlyPreviewing)
{
    DoitSnapshot snap = complete();
    snap.f.ImDate2[1].Value = QDate(2024, 6, 5);
    // With 0 as second argument the warning still appears, but it does not stop the caller: the
    // result stays kTrue.
    EXPECT_EQ(Entry_Check(snap, 0), kTrue);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("完成日時無効！"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("時刻が未入力のため完成日時は無効です｡"));
}

TEST_F(EntryCheckTest, TrailerWithEngineDataIsResetAndTheNextCheckPasses)
{
    DoitSnapshot snap = complete();
    // This shape has no engine and no riders, while the complete screen holds 5 riders, an engine
    // model, a fuel and a displacement of 1.79.
    snap.s.ShapeKind = 1;
    EXPECT_EQ(Entry_Check(snap, kTrue), 0);
    EXPECT_EQ(prompter.last().text, QStringLiteral("該当しない項目にﾃﾞｰﾀ入力が行われています｡\r\n"
                                                   "これらの項目はﾃﾞｰﾀﾍﾞｰｽに登録されません｡"));
    EXPECT_EQ(snap.f.ImText3.Text, QStringLiteral("0"));
    EXPECT_EQ(snap.f.imText1[11].Text, QString());
    EXPECT_EQ(snap.f.imText1[12].Tag, QStringLiteral("00009000"));
    EXPECT_EQ(snap.f.imText1[20].Text, QStringLiteral("0.00"));
    // Same snapshot as before, not a new one: the first call has already reset the fields, so
    // nothing is left to object to.
    EXPECT_EQ(Entry_Check(snap, kTrue), kTrue);
}

TEST_F(EntryCheckTest, WeightMismatchAsksAndNoStopsTheRegistration)
{
    DoitSnapshot snap = complete();
    snap.f.ImNumber1[13].Value = 400; // axle weights 1200 against 1300
    // The answer has to be set before the call, since the question is asked inside Entry_Check.
    prompter.answer(AnsNo);
    EXPECT_EQ(Entry_Check(snap, kTrue), 0);
    EXPECT_EQ(prompter.last().title, QStringLiteral("重量計算結果エラー"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("軸重の総和が車両重量と一致していません｡\r\nこのまま登録して構いませんか？"));
    prompter.answer(AnsYes);
    // The weights still disagree here. Only the answer differs, which shows that an earlier No
    // leaves nothing behind that blocks a later registration.
    EXPECT_EQ(Entry_Check(snap, kTrue), kTrue);
}

TEST_F(EntryCheckTest, EmptyDesignationTakesTheNextSystemCode)
{
    DoitSnapshot snap = complete();
    snap.f.imText1[13].Text.clear();
    snap.f.imText1[21].Text.clear();
    // Set beforehand so that the 0 expected at the end can only come from the check, which drops
    // the known model once it assigns a new code.
    snap.s.CarModelKnown = kTrue;
    EXPECT_EQ(Entry_Check(snap, kTrue), kTrue);
    EXPECT_EQ(snap.f.imText1[13].Text, QStringLiteral("90000"));
    EXPECT_EQ(snap.f.imText1[21].Text, QStringLiteral("1000"));
    EXPECT_EQ(snap.s.CarModelKnown, 0);
}

TEST(CarDbListTest, VehiclesDatabaseMovesToTheFront)
{
    // A colon ends each entry rather than separating two. The cases are a move to the front, a
    // missing name added, an empty list, a name already in front, and "A:B:tail", where the
    // unterminated rest is dropped and "B:A:" remains.
    struct Case {
        const char* list;
        const char* result;
    } cases[] = {
        {"A:B:C:", "B:A:C:"}, {"A:C:", "B:A:C:"}, {"", "B:"}, {"B:A:", "B:A:"}, {"A:B:tail", "B:A:"}};
    for (const Case& c : cases)
        EXPECT_EQ(CarDbList_Reordered(QString::fromUtf8(c.list), QStringLiteral("B"), QStringLiteral("B")),
                  QString::fromUtf8(c.result))
            << c.list;
}

TEST_F(EntryCheckTest, CarDbListIsWrittenToTheSettingsFile)
{
    // The update finds SYSINIT.ini through DataDir, so this must point to the test's own folder
    // before CarDB_ListUpdate runs.
    settings::paths().DataDir = path(QString());
    // The list is the one the file holds, not the one read at start.
    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("ﾏｽﾀｰ関係"), QStringLiteral("使用車種DB"),
                                               QStringLiteral("トヨタ:ルメスタ自動車:"),
                                               path(QStringLiteral("SYSINIT.ini"))));
    settings::sysIni().CarModelDbList = QStringLiteral("トヨタ:");
    CarDB_ListUpdate(QStringLiteral("ルメスタ自動車"), QStringLiteral("ルメスタ自動車"));
    // The update has to leave the list in memory and the one in the file equal; both are compared.
    EXPECT_EQ(settings::sysIni().CarModelDbList, QStringLiteral("ルメスタ自動車:トヨタ:"));
    EXPECT_EQ(ini::GetPrivateProfileString(QStringLiteral("ﾏｽﾀｰ関係"), QStringLiteral("使用車種DB"),
                                           QString(), path(QStringLiteral("SYSINIT.ini"))),
              QStringLiteral("ルメスタ自動車:トヨタ:"));

    // Names that cannot be entries leave the list as the update above left it. "A:B", for one,
    // would read back as two entries because of its colon.
    for (const QString& unsafe : {QStringLiteral("../x"), QStringLiteral("A:B"), QString()}) {
        CarDB_ListUpdate(unsafe, unsafe);
        EXPECT_EQ(settings::sysIni().CarModelDbList, QStringLiteral("ルメスタ自動車:トヨタ:"));
    }
}

// A car-model database another workstation (a process of its own) adds after this one read the settings
// stays in the list when this one's intake puts the vehicle's database first.
TEST_F(EntryCheckTest, CarDbListKeepsADatabaseAnotherWorkstationAdded)
{
    settings::paths().DataDir = path(QString());
    const QString file = path(QStringLiteral("SYSINIT.ini"));
    const QString section = QStringLiteral("ﾏｽﾀｰ関係"), key = QStringLiteral("使用車種DB");
    ASSERT_TRUE(ini::WritePrivateProfileString(section, key, QStringLiteral("トヨタ:ルメスタ自動車:"), file));
    // File and memory start out equal, so the write below is the only source of a difference.
    settings::sysIni().CarModelDbList = QStringLiteral("トヨタ:ルメスタ自動車:");
    // Only the file is written here; the settings held by this process keep the two old entries.
    // The write must have succeeded, or the update would have no third entry to preserve.
    ASSERT_TRUE(Processes_RunAll(1, [&](int) {
        return ini::WritePrivateProfileString(section, key, QStringLiteral("トヨタ:ルメスタ自動車:新車種:"),
                                              file);
    }));
    CarDB_ListUpdate(QStringLiteral("ルメスタ自動車"), QStringLiteral("ルメスタ自動車"));
    EXPECT_EQ(ini::GetPrivateProfileString(section, key, QString(), file),
              QStringLiteral("ルメスタ自動車:トヨタ:新車種:"));
    // The third entry was never put into this process's settings by the test, so finding it here
    // shows that the update read the file and took over its result.
    EXPECT_EQ(settings::sysIni().CarModelDbList, QStringLiteral("ルメスタ自動車:トヨタ:新車種:"));
}

} // namespace
} // namespace lm::test::entry_check_test
